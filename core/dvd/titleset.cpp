// SPDX-License-Identifier: GPL-3.0-or-later
// The layouts are those of the public DVD-Video information-file
// descriptions ("DVD-Video Information", dvd.sourceforge.net/dvdinfo:
// ifo.html for the title set's management table and the stream attributes,
// pgc.html for the program chain and its cell playback table). Offsets below
// are from the start of the file, of the chain table or of one chain.
#include "core/dvd/titleset.h"

#include <array>
#include <string>

namespace kelm {

namespace {

constexpr std::uint64_t kSectorSize = 2048;

// VTSI_MAT (ifo.html, "VTS IFO Contents").
constexpr char kIdentifier[] = "DVDVIDEO-VTS";         // 0x000, 12 bytes
constexpr std::uint64_t kPgciSector = 0x0CC;           // 4 bytes: sector of VTS_PGCI
constexpr std::uint64_t kVideoAttributes = 0x200;      // 2 bytes
constexpr std::uint64_t kAudioCount = 0x202;           // 2 bytes, 0 to 8
constexpr std::uint64_t kAudioAttributes = 0x204;      // 8 bytes a stream
constexpr std::uint64_t kSubpictureCount = 0x254;      // 2 bytes, 0 to 32
constexpr std::uint64_t kSubpictureAttributes = 0x256; // 6 bytes a stream
constexpr std::size_t kMaxAudio = 8;
constexpr std::size_t kMaxSubpictures = 32;
constexpr std::size_t kAudioSize = 8;
constexpr std::size_t kSubpictureSize = 6;
// The management table up to the end of the subpicture attributes.
constexpr std::size_t kManagementSize = kSubpictureAttributes + kMaxSubpictures * kSubpictureSize;

// VTS_PGCI (ifo.html): 2 bytes count, 2 reserved, 4 end address, then one
// 8-byte search pointer a chain whose last 4 bytes are the chain's offset
// from the table's start.
constexpr std::size_t kPgciHeader = 8;
constexpr std::size_t kSearchPointerSize = 8;

// PGC (pgc.html).
constexpr std::size_t kProgramCount = 0x02;       // 1 byte
constexpr std::size_t kCellCount = 0x03;          // 1 byte
constexpr std::size_t kPlaybackTime = 0x04;       // 4 bytes BCD hh mm ss ff
constexpr std::size_t kAudioControl = 0x0C;       // 8 x 2 bytes, bit 15: available
constexpr std::size_t kSubpictureControl = 0x1C;  // 32 x 4 bytes, bit 31: available
constexpr std::size_t kProgramMapOffset = 0xE6;   // 2 bytes, from the chain's start
constexpr std::size_t kCellPlaybackOffset = 0xE8; // 2 bytes, from the chain's start
constexpr std::size_t kChainHeader = 0xEC;        // up to the cell position offset
constexpr std::size_t kCellPlaybackSize = 24;     // per cell
constexpr std::size_t kCellCategory = 0x00;       // bits 7-6 block mode, 5-4 block type
constexpr std::size_t kCellTime = 0x04;           // 4 bytes BCD hh mm ss ff

std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

std::uint16_t be16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

// Reads `count` bytes at `offset`, or fails with what `what` names.
std::vector<std::uint8_t> readOrFail(ByteSource& source, std::uint64_t offset, std::uint64_t count,
                                     const std::string& what) {
    if (offset > source.size() || count > source.size() - offset) {
        throw IfoError(what + " lies outside the file (" + std::to_string(source.size()) +
                       " bytes)");
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
    if (!source.read(offset, bytes.size(), bytes.data())) {
        throw IfoError(what + " cannot be read");
    }
    return bytes;
}

// One BCD byte (two decimal digits), or fails naming `what`.
unsigned fromBcd(std::uint8_t b, const std::string& what) {
    if ((b >> 4) > 9 || (b & 0x0F) > 9) {
        throw IfoError(what + " is no BCD time");
    }
    return (b >> 4) * 10u + (b & 0x0Fu);
}

// hh mm ss ff in BCD; the frames byte keeps the rate in its top two bits.
PlayingTime playingTime(const std::uint8_t* p, const std::string& what) {
    PlayingTime time;
    time.hours = fromBcd(p[0], what);
    time.minutes = fromBcd(p[1], what);
    time.seconds = fromBcd(p[2], what);
    time.frames = fromBcd(static_cast<std::uint8_t>(p[3] & 0x3F), what);
    time.rate = frameRateFromPlaybackFrames(p[3]);
    return time;
}

std::string language(std::uint8_t type, const std::uint8_t* code) {
    const auto letter = [](std::uint8_t c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    // A code is there when the language type says so; anything but two
    // letters names no language.
    if (type != 1 || !letter(code[0]) || !letter(code[1])) {
        return {};
    }
    std::string text{static_cast<char>(code[0] | 0x20), static_cast<char>(code[1] | 0x20)};
    return text;
}

VideoAttributes videoAttributes(const std::uint8_t* p) {
    // Byte 0: bits 7-6 coding mode (0 MPEG-1, 1 MPEG-2), 5-4 standard (0 NTSC,
    // 1 PAL), 3-2 aspect ratio (0 4:3, 3 16:9), 1 automatic pan & scan
    // disallowed, 0 automatic letterbox disallowed. Byte 1: 7 and 6 line-21
    // captions, 5 constant bitrate, 4-3 picture size, 2 source letterboxed,
    // 0 source film (PAL; else camera).
    VideoAttributes v;
    const int coding = p[0] >> 6;
    const int standard = (p[0] >> 4) & 0x3;
    const int aspect = (p[0] >> 2) & 0x3;
    if (coding > 1) {
        throw IfoError("the video attributes name the reserved coding mode " +
                       std::to_string(coding));
    }
    if (standard > 1) {
        throw IfoError("the video attributes name the reserved standard " +
                       std::to_string(standard));
    }
    if (aspect != 0 && aspect != 3) {
        throw IfoError("the video attributes name the reserved aspect ratio " +
                       std::to_string(aspect));
    }
    v.mpegVersion = coding + 1;
    v.standard = standard == 1 ? VideoStandard::Pal : VideoStandard::Ntsc;
    v.aspect = aspect == 3 ? AspectRatio::SixteenNine : AspectRatio::FourThree;
    static constexpr std::array<DisplayModes, 4> kModes{
        DisplayModes::PanScanAndLetterbox, DisplayModes::PanScan, DisplayModes::Letterbox,
        DisplayModes::None};
    v.display = kModes[p[0] & 0x3];
    static constexpr std::array<std::int32_t, 4> kWidths{720, 704, 352, 352};
    const int size = (p[1] >> 3) & 0x3;
    const std::int32_t height = v.standard == VideoStandard::Pal ? 576 : 480;
    v.picture = {kWidths[static_cast<std::size_t>(size)], size == 3 ? height / 2 : height};
    v.letterboxed = (p[1] & 0x04) != 0;
    v.film = (p[1] & 0x01) != 0;
    return v;
}

AudioStream audioStream(const std::uint8_t* p, std::size_t index) {
    // Byte 0: bits 7-5 coding mode, 4 multichannel extension, 3-2 language
    // type (1: code present), 1-0 application mode. Byte 1: bits 7-6
    // quantization (LPCM 16, 20, 24 bits; DRC otherwise), 5-4 sample rate
    // (0 48 kHz, 1 96 kHz), 2-0 channels less one. Bytes 2-3 language code,
    // 4 its extension, 5 code extension.
    const std::string what = "audio stream " + std::to_string(index + 1);
    AudioStream a;
    static constexpr std::array<int, 8> kFormats{0, -1, 1, 2, 3, -1, 4, 5};
    const int format = kFormats[p[0] >> 5];
    if (format < 0) {
        throw IfoError(what + " has the reserved coding mode " + std::to_string(p[0] >> 5));
    }
    a.format = static_cast<AudioFormat>(format);
    const int rate = (p[1] >> 4) & 0x3;
    if (rate > 1) {
        throw IfoError(what + " has the reserved sample rate " + std::to_string(rate));
    }
    a.sampleRate = rate == 0 ? 48000 : 96000;
    a.channels = (p[1] & 0x7) + 1;
    if (a.format == AudioFormat::Lpcm) {
        const int quantization = p[1] >> 6;
        if (quantization > 2) {
            throw IfoError(what + " has the reserved LPCM quantization " +
                           std::to_string(quantization));
        }
        a.lpcmBits = 16 + 4 * quantization;
    }
    a.language = language((p[0] >> 2) & 0x3, p + 2);
    a.kind = p[5] <= 4 ? static_cast<AudioKind>(p[5]) : AudioKind::Reserved;
    return a;
}

SubpictureStream subpictureStream(const std::uint8_t* p) {
    // Byte 0: bits 7-5 coding mode, 1-0 language type (1: code present).
    // Bytes 2-3 language code, 4 its extension, 5 code extension.
    static constexpr std::array<SubtitleKind, 16> kKinds{SubtitleKind::Unspecified,
                                                         SubtitleKind::Normal,
                                                         SubtitleKind::Large,
                                                         SubtitleKind::Children,
                                                         SubtitleKind::Reserved,
                                                         SubtitleKind::NormalCaptions,
                                                         SubtitleKind::LargeCaptions,
                                                         SubtitleKind::ChildrenCaptions,
                                                         SubtitleKind::Reserved,
                                                         SubtitleKind::Forced,
                                                         SubtitleKind::Reserved,
                                                         SubtitleKind::Reserved,
                                                         SubtitleKind::Reserved,
                                                         SubtitleKind::DirectorsComments,
                                                         SubtitleKind::LargeDirectorsComments,
                                                         SubtitleKind::ChildrenDirectorsComments};
    SubpictureStream s;
    s.language = language(p[0] & 0x3, p + 2);
    s.kind = p[5] < kKinds.size() ? kKinds[p[5]] : SubtitleKind::Reserved;
    return s;
}

// Cells that play instead of another (the later angles of an angle block)
// add no time of their own.
bool isAlternateAngle(std::uint8_t category) {
    const int blockMode = category >> 6;
    const int blockType = (category >> 4) & 0x3;
    return blockType == 1 && blockMode != 1;
}

ProgramChain programChain(ByteSource& source, std::uint64_t at, std::size_t index,
                          const TitleSetInfo& set) {
    const std::string what = "chain " + std::to_string(index + 1);
    const std::vector<std::uint8_t> head = readOrFail(source, at, kChainHeader, what);
    ProgramChain chain;
    chain.time = playingTime(&head[kPlaybackTime], "the playing time of " + what);

    for (std::size_t i = 0; i < kMaxAudio; ++i) {
        if ((be16(&head[kAudioControl + 2 * i]) & 0x8000) == 0) {
            continue;
        }
        if (i >= set.audio.size()) {
            throw IfoError(what + " enables audio stream " + std::to_string(i + 1) +
                           "; the title set has " + std::to_string(set.audio.size()));
        }
        chain.audio.push_back(static_cast<int>(i));
    }
    for (std::size_t i = 0; i < kMaxSubpictures; ++i) {
        if ((be32(&head[kSubpictureControl + 4 * i]) & 0x80000000u) == 0) {
            continue;
        }
        if (i >= set.subtitles.size()) {
            throw IfoError(what + " enables subpicture stream " + std::to_string(i + 1) +
                           "; the title set has " + std::to_string(set.subtitles.size()));
        }
        chain.subtitles.push_back(static_cast<int>(i));
    }

    const std::size_t programs = head[kProgramCount];
    const std::size_t cells = head[kCellCount];
    if (programs == 0) {
        return chain; // a chain of commands only: no chapters
    }
    const std::vector<std::uint8_t> map = readOrFail(source, at + be16(&head[kProgramMapOffset]),
                                                     programs, "the program map of " + what);
    const std::vector<std::uint8_t> table =
        readOrFail(source, at + be16(&head[kCellPlaybackOffset]), cells * kCellPlaybackSize,
                   "the cell playback table of " + what);

    for (std::size_t p = 0; p < programs; ++p) {
        const std::string chapter = "chapter " + std::to_string(p + 1) + " of " + what;
        const int first = map[p];
        if (first < 1 || static_cast<std::size_t>(first) > cells) {
            throw IfoError(chapter + " names cell " + std::to_string(first) + "; the chain has " +
                           std::to_string(cells));
        }
        if (p > 0 && first <= chain.chapters.back().firstCell) {
            throw IfoError(chapter + " starts at cell " + std::to_string(first) +
                           ", not after the chapter before it");
        }
        chain.chapters.push_back({first, first, 0});
    }
    for (std::size_t p = 0; p < chain.chapters.size(); ++p) {
        Chapter& c = chain.chapters[p];
        c.lastCell = p + 1 < chain.chapters.size() ? chain.chapters[p + 1].firstCell - 1
                                                   : static_cast<int>(cells);
        for (int cell = c.firstCell; cell <= c.lastCell; ++cell) {
            const std::uint8_t* entry =
                &table[static_cast<std::size_t>(cell - 1) * kCellPlaybackSize];
            if (isAlternateAngle(entry[kCellCategory])) {
                continue;
            }
            c.ticks += playingTime(entry + kCellTime, "the playing time of cell " +
                                                          std::to_string(cell) + " of " + what)
                           .ticks();
        }
    }
    return chain;
}

} // namespace

double ticksToSeconds(std::int64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
}

std::int64_t PlayingTime::ticks() const {
    std::int64_t total = (std::int64_t{hours} * 3600 + minutes * 60 + seconds) * kTicksPerSecond;
    if (rate) {
        total += std::int64_t{frames} * kTicksPerSecond * rate->denominator / rate->numerator;
    }
    return total;
}

TitleSetInfo readTitleSetInfo(ByteSource& source) {
    std::uint8_t id[sizeof kIdentifier - 1];
    if (!source.read(0, sizeof id, id) ||
        std::string(reinterpret_cast<const char*>(id), sizeof id) != kIdentifier) {
        throw IfoError("it is no title-set information file (no " + std::string(kIdentifier) +
                       " at its start)");
    }
    const std::vector<std::uint8_t> mat =
        readOrFail(source, 0, kManagementSize, "its management table (VTSI_MAT)");

    TitleSetInfo set;
    set.video = videoAttributes(&mat[kVideoAttributes]);
    const std::size_t audioCount = be16(&mat[kAudioCount]);
    if (audioCount > kMaxAudio) {
        throw IfoError("its audio stream count " + std::to_string(audioCount) + " is more than " +
                       std::to_string(kMaxAudio));
    }
    for (std::size_t i = 0; i < audioCount; ++i) {
        set.audio.push_back(audioStream(&mat[kAudioAttributes + i * kAudioSize], i));
    }
    const std::size_t subpictureCount = be16(&mat[kSubpictureCount]);
    if (subpictureCount > kMaxSubpictures) {
        throw IfoError("its subpicture stream count " + std::to_string(subpictureCount) +
                       " is more than " + std::to_string(kMaxSubpictures));
    }
    for (std::size_t i = 0; i < subpictureCount; ++i) {
        set.subtitles.push_back(
            subpictureStream(&mat[kSubpictureAttributes + i * kSubpictureSize]));
    }

    const std::uint64_t table = std::uint64_t{be32(&mat[kPgciSector])} * kSectorSize;
    if (table == 0) {
        throw IfoError("it has no chain table (VTS_PGCI)");
    }
    const std::vector<std::uint8_t> header =
        readOrFail(source, table, kPgciHeader, "its chain table (VTS_PGCI)");
    const std::size_t count = be16(&header[0]);
    const std::vector<std::uint8_t> pointers =
        readOrFail(source, table + kPgciHeader, count * kSearchPointerSize,
                   "its table of chain search pointers (VTS_PGCI)");
    set.chains.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t offset = be32(&pointers[i * kSearchPointerSize + 4]);
        set.chains.push_back(programChain(source, table + offset, i, set));
    }
    return set;
}

} // namespace kelm
