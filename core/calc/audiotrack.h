// SPDX-License-Identifier: GPL-3.0-or-later
// The audio tracks of a planned file: each encoded (MP3 at a constant or an
// average bitrate, AAC, Vorbis) or kept as the DVD carries it (AC3, DTS,
// LPCM, MPEG audio), with the packets and bytes it puts into a stretch of
// the film.
//
// DVD audio is sampled at 48 kHz and an encoder keeps that rate, so every
// packet count is taken at 48 kHz (LPCM at its own rate).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelm {

enum class AudioCodec { Mp3, Mp3Vbr, Aac, Vorbis, Ac3, Dts, Lpcm, Mp2 };

struct AudioCodecInfo {
    AudioCodec codec;
    std::string_view name;  // as the command line takes it: "mp3"
    std::string_view label; // as the sheet shows it: "MP3 (constant bitrate)"
    bool keptFromDisc;      // copied as the DVD carries it, not encoded
    // Every packet holds the same number of bytes at a given bitrate, so
    // a container that stores one size for all of them needs no table.
    bool fixedPacketSize;
};

inline constexpr std::array<AudioCodecInfo, 8> kAudioCodecs{{
    {AudioCodec::Mp3, "mp3", "MP3 (constant bitrate)", false, true},
    {AudioCodec::Mp3Vbr, "mp3vbr", "MP3 (variable bitrate, the average)", false, false},
    {AudioCodec::Aac, "aac", "AAC-LC", false, false},
    {AudioCodec::Vorbis, "vorbis", "Vorbis", false, false},
    {AudioCodec::Ac3, "ac3", "AC3 as on the disc", true, true},
    {AudioCodec::Dts, "dts", "DTS as on the disc", true, true},
    {AudioCodec::Lpcm, "lpcm", "LPCM as on the disc", true, true},
    {AudioCodec::Mp2, "mp2", "MPEG audio (MP2) as on the disc", true, true},
}};

const AudioCodecInfo& audioCodecInfo(AudioCodec codec);

// The sample rate every packet count assumes, but LPCM's.
inline constexpr std::int64_t kAudioSampleRate = 48'000;
// AC3's bitrates (ATSC A/52 frame size table), in kbit/s.
inline constexpr std::array<std::int32_t, 19> kAc3Bitrates{
    32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 448, 512, 576, 640};
// MPEG-1 Layer III bitrates, in kbit/s.
inline constexpr std::array<std::int32_t, 14> kMp3Bitrates{32,  40,  48,  56,  64,  80,  96,
                                                           112, 128, 160, 192, 224, 256, 320};
// MPEG-1 Layer II bitrates, in kbit/s: a DVD's MPEG audio (frames of 1152
// samples, as MP3's).
inline constexpr std::array<std::int32_t, 14> kMp2Bitrates{32,  48,  56,  64,  80,  96,  112,
                                                           128, 160, 192, 224, 256, 320, 384};
// A DVD's DTS comes at two rates; its frames of 512 samples hold 1006 and
// 2013 bytes, so "768" and "1536" carry 754.5 and 1509.75 kbit/s.
struct DtsRate {
    std::int32_t nominalKbps;
    std::int64_t frameBytes;
};
inline constexpr std::array<DtsRate, 2> kDtsRates{{{768, 1006}, {1536, 2013}}};

struct LpcmFormat {
    std::int32_t channels = 2;
    std::int32_t sampleRate = 48'000; // 48000 or 96000 on a DVD
    std::int32_t bits = 16;           // 16, 20 or 24
    bool operator==(const LpcmFormat&) const = default;
};

struct AudioTrack {
    AudioCodec codec = AudioCodec::Mp3;
    std::int32_t kbps = 128; // nominal; LPCM's follows from its format
    LpcmFormat lpcm;         // LPCM only
    bool operator==(const AudioTrack&) const = default;
};

// What the track puts into a stretch of the film.
struct AudioLoad {
    std::int64_t packets = 0;
    std::int64_t bytes = 0;
    // The length of one packet, in seconds: periodNumerator / periodDenominator.
    std::int64_t periodNumerator = 1;
    std::int64_t periodDenominator = 1;
};

// Throws CalcError when a count leaves 64 bits.
AudioLoad audioLoad(const AudioTrack& track, std::int64_t milliseconds);

// Bytes a second of LPCM: channels × rate × the whole bytes of a sample
// (20 bits are stored in 3).
std::int64_t lpcmBytesPerSecond(const LpcmFormat& format);
// The bytes of one packet of a codec with a fixed packet size.
std::int64_t audioPacketBytes(const AudioTrack& track);

// An LPCM packet: at most the samples one DVD sector carries (2048 bytes
// less the pack, PES and LPCM headers), so counting one for each 2000
// bytes never counts too few.
inline constexpr std::int64_t kLpcmPacketBytes = 2000;

// Why a track cannot be: nullopt when it can.
std::optional<std::string> audioTrackProblem(const AudioTrack& track);

// "mp3:128", "mp3vbr:160", "aac:96", "vorbis:128", "ac3:448", "dts:1536",
// "mp2:224", "lpcm:2:48000:16" (channels, rate, bits). nullopt when the text is none of
// these; a well-formed text whose values cannot be gives its problem.
struct ParsedAudioTrack {
    std::optional<AudioTrack> track;
    std::string problem;
};
ParsedAudioTrack parseAudioTrack(std::string_view text);

// "MP3 (constant bitrate) at 128 kbit/s", "LPCM as on the disc, 2 channels
// at 48000 Hz, 16 bits (1536 kbit/s)".
std::string audioTrackText(const AudioTrack& track);

} // namespace kelm
