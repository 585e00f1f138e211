// SPDX-License-Identifier: GPL-3.0-or-later
// What a title set holds, judged by lsdvd (a reader built on another
// library) on DVDs authored by the build with dvdauthor and on the test
// discs, read from their folders and from their images; picture sizes
// judged by ffprobe; damaged tables giving the reader's error.
#include "core/dvd/streamtexts.h"
#include "core/dvd/titlesetfiles.h"
#include "tests/support/dvdimages.h"
#include "tests/support/ifofile.h"
#include "tests/support/process.h"
#include "tests/support/pyliteral.h"
#include "tests/support/tempfolder.h"
#include "tests/support/testdvds.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace kelm {
namespace {

namespace fs = std::filesystem;
using test::PyValue;

const fs::path kData = fs::path(KELM_TEST_DATA) / "dvd";

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

// lsdvd's words for the code extensions, by their values.
std::string lsdvdAudioContent(AudioKind kind) {
    static constexpr std::array<const char*, 5> kWords{"Undefined", "Normal", "Impaired",
                                                       "Comments1", "Comments2"};
    return kWords.at(static_cast<std::size_t>(kind));
}

std::string lsdvdSubtitleContent(SubtitleKind kind) {
    static constexpr std::array<const char*, 11> kWords{
        "Undefined",   "Normal", "Large",    "Children",       "Normal_CC",        "Large_CC",
        "Children_CC", "Forced", "Director", "Large_Director", "Children_Director"};
    return kWords.at(static_cast<std::size_t>(kind));
}

std::string lsdvdDisplay(DisplayModes modes) {
    static constexpr std::array<const char*, 4> kWords{"P&S + Letter", "Pan&Scan", "Letterbox",
                                                       "?"};
    return kWords.at(static_cast<std::size_t>(modes));
}

// A duration lsdvd prints to the millisecond.
void expectSeconds(double lsdvd, std::int64_t ticks, const std::string& where) {
    EXPECT_NEAR(lsdvd, ticksToSeconds(ticks), 0.0015) << where;
}

// Every title lsdvd lists is the chain its title number names in its title
// set (the discs here keep titles and chains in the same order), with the
// same picture, streams and chapters.
void expectAsLsdvd(const std::vector<TitleSetFile>& sets, const PyValue& lsdvd,
                   const std::string& disc) {
    std::size_t tracks = 0;
    for (const PyValue& track : lsdvd["track"].list) {
        const std::string where = disc + " title " + std::to_string(track["ix"].integer());
        const auto setIndex = static_cast<std::size_t>(track["vts"].integer() - 1);
        const auto chainIndex = static_cast<std::size_t>(track["ttn"].integer() - 1);
        ASSERT_LT(setIndex, sets.size()) << where;
        ASSERT_TRUE(sets[setIndex].info) << where << ": " << sets[setIndex].error;
        const TitleSetInfo& set = *sets[setIndex].info;
        ASSERT_LT(chainIndex, set.chains.size()) << where;
        const ProgramChain& chain = set.chains[chainIndex];
        ++tracks;

        expectSeconds(track["length"].number, chain.time.ticks(), where);
        ASSERT_TRUE(chain.time.rate) << where;
        EXPECT_EQ(frameRateName(*chain.time.rate), track["fps"].number == 25 ? "25" : "29.97")
            << where;
        EXPECT_EQ(standardName(set.video.standard), track["format"].text) << where;
        EXPECT_EQ(set.video.aspect == AspectRatio::SixteenNine ? "16/9" : "4/3",
                  track["aspect"].text)
            << where;
        EXPECT_EQ(lsdvdDisplay(set.video.display), track["df"].text) << where;

        // lsdvd lists the streams the title enables.
        const std::vector<PyValue>& audio = track["audio"].list;
        ASSERT_EQ(audio.size(), chain.audio.size()) << where;
        for (std::size_t i = 0; i < audio.size(); ++i) {
            const AudioStream& a = set.audio[static_cast<std::size_t>(chain.audio[i])];
            const std::string at = where + " audio " + std::to_string(i + 1);
            EXPECT_EQ(a.language.empty() ? "xx" : a.language, audio[i]["langcode"].text) << at;
            EXPECT_EQ(audioFormatToken(a.format), trimmed(audio[i]["format"].text)) << at;
            EXPECT_EQ(a.channels, audio[i]["channels"].integer()) << at;
            EXPECT_EQ(a.sampleRate, audio[i]["frequency"].integer()) << at;
            EXPECT_EQ(lsdvdAudioContent(a.kind), audio[i]["content"].text) << at;
            if (a.format == AudioFormat::Lpcm) {
                EXPECT_EQ(std::to_string(a.lpcmBits) + "bit", audio[i]["quantization"].text) << at;
            }
        }
        const std::vector<PyValue>& subtitles = track["subp"].list;
        ASSERT_EQ(subtitles.size(), chain.subtitles.size()) << where;
        for (std::size_t i = 0; i < subtitles.size(); ++i) {
            const SubpictureStream& s = set.subtitles[static_cast<std::size_t>(chain.subtitles[i])];
            const std::string at = where + " subtitles " + std::to_string(i + 1);
            EXPECT_EQ(s.language.empty() ? "xx" : s.language, subtitles[i]["langcode"].text) << at;
            EXPECT_EQ(lsdvdSubtitleContent(s.kind), subtitles[i]["content"].text) << at;
        }
        const std::vector<PyValue>& chapters = track["chapter"].list;
        ASSERT_EQ(chapters.size(), chain.chapters.size()) << where;
        for (std::size_t i = 0; i < chapters.size(); ++i) {
            const std::string at = where + " chapter " + std::to_string(i + 1);
            EXPECT_EQ(chain.chapters[i].firstCell, chapters[i]["startcell"].integer()) << at;
            expectSeconds(chapters[i]["length"].number, chain.chapters[i].ticks, at);
        }
    }
    std::size_t chains = 0;
    for (const TitleSetFile& set : sets) {
        chains += set.info ? set.info->chains.size() : 0;
    }
    EXPECT_EQ(tracks, chains) << disc << ": a chain lsdvd does not list as a title";
}

struct Disc {
    const char* name;
    fs::path folder;
    fs::path image;
};

std::vector<Disc> discsToCompare() {
    std::vector<Disc> discs;
    const fs::path made = test::testDvdFolder();
    if (made.empty()) {
        return discs;
    }
    for (const char* name : {"pal", "ntsc"}) {
        discs.push_back({name, made / name, made / (std::string(name) + ".iso")});
    }
    for (const char* name : {"dvd1", "dvd2", "shadok1"}) {
        fs::path image;
        if (!test::testImageFolder().empty()) {
            image = test::testImage(std::string(name) + ".iso");
        }
        discs.push_back({name, kData / name, image});
    }
    return discs;
}

TEST(TitleSets, AsLsdvdReadsThemFromFoldersAndImages) {
    const std::vector<Disc> discs = discsToCompare();
    if (discs.empty() || test::lsdvdOutputOf("pal").empty()) {
        GTEST_SKIP() << "the build authored no test DVDs, or had no lsdvd to read them";
    }
    for (const Disc& disc : discs) {
        const PyValue lsdvd = test::parseLsdvdOutput(test::lsdvdOutputOf(disc.name));
        expectAsLsdvd(readTitleSetsAt(disc.folder), lsdvd, disc.name);
        if (!disc.image.empty()) {
            expectAsLsdvd(readTitleSetsAt(disc.image), lsdvd, std::string(disc.name) + ".iso");
        }
    }
}

// lsdvd (libdvdread) reads the picture size from bits 3-2 of the second
// attribute byte, where dvdauthor writes it and the public layout keeps it
// in bits 4-3: for 704 and 352 wide pictures it says other sizes than the
// video has. ffprobe, reading the video itself, judges instead.
TEST(TitleSets, PictureSizesAreTheVideos) {
    const fs::path made = test::testDvdFolder();
    if (made.empty()) {
        GTEST_SKIP() << "the build authored no test DVDs";
    }
    for (const char* disc : {"pal", "ntsc"}) {
        const auto sizes = test::pictureSizesOf(disc);
        const std::vector<TitleSetFile> sets = readTitleSetsAt(made / disc);
        ASSERT_EQ(sizes.size(), sets.size()) << disc;
        for (const TitleSetFile& set : sets) {
            ASSERT_TRUE(set.info) << set.error;
            const auto size = sizes.at(set.name.substr(0, 6));
            EXPECT_EQ(set.info->video.picture, (PictureSize{size.first, size.second}))
                << disc << " " << set.name;
        }
    }
}

std::vector<std::uint8_t> fileBytes(const fs::path& file) {
    return test::bytesOf(file);
}

TitleSetInfo readBytes(const std::vector<std::uint8_t>& bytes) {
    MemorySource source(bytes.data(), bytes.size());
    return readTitleSetInfo(source);
}

std::uint32_t get32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
           (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}
void put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<std::uint8_t>(v >> 8);
    b[at + 1] = static_cast<std::uint8_t>(v);
}
void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    put16(b, at, v >> 16);
    put16(b, at + 2, v);
}

// Where the chain table and chain `chain` start in a title-set file.
std::size_t tableOf(const std::vector<std::uint8_t>& b) {
    return std::size_t{get32(b, 0xCC)} * 2048;
}
std::size_t chainOf(const std::vector<std::uint8_t>& b, std::size_t chain) {
    return tableOf(b) + get32(b, tableOf(b) + 8 + 8 * chain + 4);
}
std::size_t cellTableOf(const std::vector<std::uint8_t>& b, std::size_t chain) {
    const std::size_t pgc = chainOf(b, chain);
    return pgc + ((std::size_t{b[pgc + 0xE8]} << 8) | b[pgc + 0xE9]);
}

// A chain that enables fewer streams than its title set has lists those
// alone, as lsdvd does.
using TitleSetFolders = test::TempFolderTest;

TEST_F(TitleSetFolders, AChainEnablesItsStreams) {
    const fs::path made = test::testDvdFolder();
    if (made.empty()) {
        GTEST_SKIP() << "the build authored no test DVDs";
    }
    fs::copy(made / "pal", dir / "pal", fs::copy_options::recursive);
    const fs::path file = dir / "pal" / "VIDEO_TS" / "VTS_01_0.IFO";
    std::vector<std::uint8_t> bytes = fileBytes(file);
    const std::size_t pgc = chainOf(bytes, 0);
    put16(bytes, pgc + 0x0C + 2, 0); // the first title without audio stream 2
    put32(bytes, pgc + 0x1C, 0);     // ... and without subtitle stream 1
    test::writeBytes(file, std::string(bytes.begin(), bytes.end()));

    const TitleSetInfo set = readBytes(bytes);
    EXPECT_EQ(set.chains[0].audio, (std::vector<int>{0}));
    EXPECT_EQ(set.chains[0].subtitles, (std::vector<int>{1}));
    EXPECT_EQ(set.chains[1].audio, (std::vector<int>{0, 1}));
    EXPECT_EQ(titleDetails(set, 0), "3 chapters, 4:3, 1 audio: en AC3 2.0");

#ifdef _WIN32
    GTEST_SKIP() << "lsdvd, a Linux program, judges this on Linux";
#else
    const fs::path lsdvdProgram = "/usr/bin/lsdvd";
    std::error_code ec;
    if (!fs::exists(lsdvdProgram, ec)) {
        GTEST_SKIP() << "no lsdvd here to judge it";
    }
    const test::ProcessResult lsdvd = test::runProcess(
        lsdvdProgram.string(), {"-a", "-s", "-c", "-v", "-Oy", (dir / "pal").string()});
    ASSERT_EQ(lsdvd.status, 0) << lsdvd.err;
    const PyValue tracks = test::parseLsdvdOutput(lsdvd.out)["track"];
    ASSERT_EQ(tracks.list[0]["audio"].list.size(), 1u);
    EXPECT_EQ(tracks.list[0]["audio"].list[0]["langcode"].text, "en");
    // lsdvd counts the one subtitle stream but shows the wrong one's entry.
    EXPECT_EQ(tracks.list[0]["subp"].list.size(), 1u);
#endif
}

// The later angles of an angle block play instead of the first, not after it.
TEST(TitleSets, AnglesOfABlockCountOnce) {
    std::vector<std::uint8_t> bytes = fileBytes(kData / "dvd1/VIDEO_TS/VTS_01_0.IFO");
    const TitleSetInfo before = readBytes(bytes);
    // Chain 3 as two cells, the second an angle of the first, in one chapter.
    const std::size_t pgc = chainOf(bytes, 2);
    ASSERT_EQ(bytes[pgc + 3], 1) << "the fixture's chain has one cell";
    const std::size_t cells = cellTableOf(bytes, 2);
    // The cell position table follows the playback table; the second entry
    // goes over it, which the reader does not read.
    std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(cells),
              bytes.begin() + static_cast<std::ptrdiff_t>(cells + 24),
              bytes.begin() + static_cast<std::ptrdiff_t>(cells + 24));
    bytes[pgc + 3] = 2;
    bytes[cells] = 0x50;      // first cell of an angle block
    bytes[cells + 24] = 0xD0; // last cell of the block
    const TitleSetInfo after = readBytes(bytes);
    ASSERT_EQ(after.chains[2].chapters.size(), 1u);
    EXPECT_EQ(after.chains[2].chapters[0].lastCell, 2);
    EXPECT_EQ(after.chains[2].chapters[0].ticks, before.chains[2].chapters[0].ticks);
    bytes[cells] = 0x00; // two plain cells play one after the other
    bytes[cells + 24] = 0x00;
    EXPECT_EQ(readBytes(bytes).chains[2].chapters[0].ticks, 2 * before.chains[2].chapters[0].ticks);
}

// Each damage of a title-set file, made to a good one, and the reader's
// error for it: never a partial result.
TEST(TitleSets, DamagedTablesGiveTheError) {
    using Bytes = std::vector<std::uint8_t>;
    struct Case {
        const char* damage;
        void (*apply)(Bytes&);
        const char* error;
    };
    const Case cases[] = {
        {"identifier", [](Bytes& b) { b[0] = 'X'; }, "no title-set information file"},
        {"cut inside the management table", [](Bytes& b) { b.resize(0x300); },
         "its management table (VTSI_MAT) lies outside the file (768 bytes)"},
        {"audio count 9", [](Bytes& b) { put16(b, 0x202, 9); },
         "its audio stream count 9 is more than 8"},
        {"audio count 256", [](Bytes& b) { put16(b, 0x202, 0x100); },
         "its audio stream count 256 is more than 8"},
        {"subpicture count 33", [](Bytes& b) { put16(b, 0x254, 33); },
         "its subpicture stream count 33 is more than 32"},
        {"chain table outside", [](Bytes& b) { put32(b, 0xCC, 0x00FFFFFF); },
         "its chain table (VTS_PGCI) lies outside the file"},
        {"no chain table", [](Bytes& b) { put32(b, 0xCC, 0); }, "it has no chain table"},
        {"search pointers outside", [](Bytes& b) { put16(b, tableOf(b), 0xFFFF); },
         "its table of chain search pointers (VTS_PGCI) lies outside"},
        {"chain outside", [](Bytes& b) { put32(b, tableOf(b) + 12, 0x7FFFFFFF); },
         "chain 1 lies outside the file"},
        {"program map outside", [](Bytes& b) { put16(b, chainOf(b, 1) + 0xE6, 0xFFFF); },
         "the program map of chain 2 lies outside the file"},
        {"cell table outside", [](Bytes& b) { put16(b, chainOf(b, 2) + 0xE8, 0xFFFF); },
         "the cell playback table of chain 3 lies outside the file"},
        {"chapter names a cell the chain lacks",
         [](Bytes& b) {
             const std::size_t pgc = chainOf(b, 0);
             b[pgc + ((std::size_t{b[pgc + 0xE6]} << 8) | b[pgc + 0xE7])] = 2;
         },
         "chapter 1 of chain 1 names cell 2; the chain has 1"},
        {"chapter names cell 0",
         [](Bytes& b) {
             const std::size_t pgc = chainOf(b, 0);
             b[pgc + ((std::size_t{b[pgc + 0xE6]} << 8) | b[pgc + 0xE7])] = 0;
         },
         "chapter 1 of chain 1 names cell 0; the chain has 1"},
        {"chapters out of order",
         [](Bytes& b) {
             const std::size_t pgc = chainOf(b, 0);
             const std::size_t map = pgc + ((std::size_t{b[pgc + 0xE6]} << 8) | b[pgc + 0xE7]);
             b[pgc + 2] = 2; // two chapters, both at cell 1
             b[map] = 1;
             b[map + 1] = 1;
         },
         "chapter 2 of chain 1 starts at cell 1, not after the chapter before it"},
        {"a stream the title set lacks", [](Bytes& b) { put16(b, 0x202, 0); },
         "chain 1 enables audio stream 1; the title set has 0"},
        {"playing time not BCD", [](Bytes& b) { b[chainOf(b, 0) + 6] = 0x5A; },
         "the playing time of chain 1 is no BCD time"},
        {"cell time not BCD", [](Bytes& b) { b[cellTableOf(b, 1) + 4 + 2] = 0xA0; },
         "the playing time of cell 1 of chain 2 is no BCD time"},
        {"reserved audio coding", [](Bytes& b) { b[0x204] = 0x20; },
         "audio stream 1 has the reserved coding mode 1"},
        {"reserved standard", [](Bytes& b) { b[0x200] = 0x60; },
         "the video attributes name the reserved standard 2"},
    };
    const Bytes good = fileBytes(kData / "dvd1/VIDEO_TS/VTS_01_0.IFO");
    ASSERT_NO_THROW(readBytes(good));
    for (const Case& c : cases) {
        Bytes bytes = good;
        c.apply(bytes);
        try {
            readBytes(bytes);
            ADD_FAILURE() << c.damage << ": no error";
        } catch (const IfoError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos)
                << c.damage << ": " << e.what();
        }
    }
}

// Through a folder, one damaged file is told with its name, the others read.
TEST_F(TitleSetFolders, ADamagedFileOfAFolderIsNamed) {
    fs::copy(kData / "dvd1", dir / "dvd1", fs::copy_options::recursive);
    const fs::path file = dir / "dvd1/VIDEO_TS/VTS_02_0.IFO";
    std::vector<std::uint8_t> bytes = fileBytes(file);
    put16(bytes, 0x254, 40);
    test::writeBytes(file, std::string(bytes.begin(), bytes.end()));
    // A DVD's own folder stands for its VIDEO_TS folder.
    const std::vector<TitleSetFile> sets = readTitleSetsAt(dir / "dvd1");
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_TRUE(sets[0].info);
    EXPECT_EQ(sets[1].name, "VTS_02_0.IFO");
    EXPECT_FALSE(sets[1].info);
    EXPECT_EQ(sets[1].error, "its subpicture stream count 40 is more than 32");
}

TEST_F(TitleSetFolders, FilesThatAreNoTitleSets) {
    put("VTS_01_0.IFO", "");
    put("vts_02_0.ifo", "DVDVIDEO-VTS but nothing more");
    put("VIDEO_TS.IFO", "not a title set, and not read");
    const std::vector<TitleSetFile> sets = readTitleSetsAt(dir);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_NE(sets[0].error.find("no title-set information file"), std::string::npos);
    EXPECT_NE(sets[1].error.find("management table (VTSI_MAT) lies outside"), std::string::npos);
}

} // namespace
} // namespace kelm
