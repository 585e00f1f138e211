// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifoparser.h"
#include "platform/vstrip.h"
#include "tests/support/ifofile.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kelm {
namespace {

// The build passes the test data root in KELM_TEST_DATA. Every fixture path below is relative to
// its dvd folder.
const std::filesystem::path kDvd = std::filesystem::path(KELM_TEST_DATA) / "dvd";

using test::bytesOf;

// The titles through the library functions, as "h:mm:ss" texts.
std::vector<std::string> titlesVia(const std::filesystem::path& file, std::uint32_t* handleOut) {
    const std::uint32_t handle = ifoOpen(file.string().c_str(), 0);
    *handleOut = handle;
    std::vector<std::string> texts;
    const std::uint32_t count = ifoGetNumPGCI(handle);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Zeroed because a failed call leaves the buffer untouched (see IfoHandles), so the text
        // is never made from uninitialised bytes.
        std::uint8_t time[4] = {};
        ifoGetPGCIInfo(handle, i, time);
        char text[16];
        std::snprintf(text, sizeof text, "%u:%02u:%02u", time[0], time[1], time[2]);
        texts.emplace_back(text);
    }
    ifoClose(handle);
    return texts;
}

// One fixture file and its expected title times, in title order.
struct FixtureCase {
    const char* file;
    std::vector<std::string> titles;
};

TEST(IfoFixtures, EveryFileGivesItsPlayingTimes) {
    const FixtureCase cases[] = {
        {"dvd1/VIDEO_TS/VTS_01_0.IFO", {"0:00:05", "0:01:05", "0:02:05"}},
        {"dvd1/VIDEO_TS/VTS_02_0.IFO", {"0:00:12"}},
        {"dvd2/VIDEO_TS/VTS_01_0.IFO", {"0:00:07"}},
        {"shadok1/VIDEO_TS/VTS_01_0.IFO", {"0:00:07"}},
        {"shadok1/VIDEO_TS/VTS_02_0.IFO", {"0:00:08"}},
        {"shadok1/VIDEO_TS/VTS_03_0.IFO", {"0:00:06"}},
        {"shadok1/VIDEO_TS/VTS_04_0.IFO", {"0:00:01"}},
        {"shadok1/VIDEO_TS/VTS_05_0.IFO", {"0:00:01"}},
        {"shadok1/VIDEO_TS/VTS_06_0.IFO", {"0:00:01"}},
        {"shadok1/VIDEO_TS/VTS_07_0.IFO", {"0:00:01"}},
        {"shadok1/VIDEO_TS/VTS_08_0.IFO", {"2:03:55"}},
        {"shadok1/VIDEO_TS/VTS_09_0.IFO", {"0:00:04"}},
    };
    // Each file must open with a nonzero handle and list exactly these times in order. The file
    // name goes into any failure message.
    for (const FixtureCase& c : cases) {
        std::uint32_t handle = 0;
        EXPECT_EQ(titlesVia(kDvd / c.file, &handle), c.titles) << c.file;
        EXPECT_NE(handle, 0u) << c.file;
    }
}

// None of these is a readable title set: a folder with a title-set name, a zero-length file, a
// missing path and the disc's menu file. Each must give handle 0 and no titles.
TEST(IfoFiles, ThatTheLibraryCannotOpenGiveHandleZero) {
    const auto temp = test::uniqueTempFolder();
    std::filesystem::create_directories(temp / "VTS_01_0.IFO");
    std::ofstream(temp / "VTS_02_0.IFO").close(); // zero length
    const std::filesystem::path cases[] = {
        temp / "VTS_01_0.IFO", // a folder
        temp / "VTS_02_0.IFO", temp / "missing.IFO",
        kDvd / "dvd1/VIDEO_TS/VIDEO_TS.IFO", // the disc's menu file, not a title set
    };
    for (const auto& file : cases) {
        // Starts at 1, so the check below proves that titlesVia stored a zero and did not just
        // leave the value alone.
        std::uint32_t handle = 1;
        EXPECT_TRUE(titlesVia(file, &handle).empty()) << file;
        EXPECT_EQ(handle, 0u) << file;
    }
    EXPECT_EQ(ifoOpen(nullptr, 0), 0u);
    std::filesystem::remove_all(temp);
}

TEST(IfoHandles, ZeroAndUnknownHandlesAreHarmless) {
    EXPECT_EQ(ifoClose(0), 0u);
    EXPECT_EQ(ifoGetNumPGCI(0), 0u);
    // Filled with 9s as a sentinel: a call that fails must not write into the buffer.
    std::uint8_t time[4] = {9, 9, 9, 9};
    EXPECT_EQ(ifoGetPGCIInfo(12345, 0, time), 0u);
    EXPECT_EQ(time[0], 9);

    const std::string file = (kDvd / "dvd1/VIDEO_TS/VTS_01_0.IFO").string();
    // Two opens of the same file must give distinct handles that can be closed separately.
    const std::uint32_t a = ifoOpen(file.c_str(), 0);
    const std::uint32_t b = ifoOpen(file.c_str(), 0);
    EXPECT_NE(a, b);
    // This file has three titles, so index 3 is one past the end.
    EXPECT_EQ(ifoGetPGCIInfo(a, 3, time), 0u); // index past the last title
    EXPECT_EQ(time[0], 9);
    ifoClose(a);
    // Once closed, the handle acts like an unknown one, while b keeps working.
    EXPECT_EQ(ifoGetNumPGCI(a), 0u);
    EXPECT_EQ(ifoGetNumPGCI(b), 3u); // the other handle stays open
    ifoClose(b);
}

// dvd1/VTS_01_0.IFO: chain table at sector 2 (4096); 3 chains at table offsets
// 0x20, 0x13A and 0x254.
struct Damage {
    // Case label, shown when an expectation fails.
    const char* name;
    // Changes a copy of the intact file in place: it can overwrite bytes or shorten the file.
    std::function<void(std::vector<std::uint8_t>&)> apply;
    std::optional<std::size_t> titles; // nullopt: not an information file
};

// Writes v big-endian. For example, v = 0x1000 at 0xCC stores 00 00 10 00. The table pointer at
// 0xCC counts 2048-byte sectors: 2 is the table at 4096, and 6 is 12288, exactly the end of the
// file.
void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<std::uint8_t>(v >> 24);
    b[at + 1] = static_cast<std::uint8_t>(v >> 16);
    b[at + 2] = static_cast<std::uint8_t>(v >> 8);
    b[at + 3] = static_cast<std::uint8_t>(v);
}

TEST(IfoMalformed, NeverReadsOutsideTheData) {
    const std::vector<std::uint8_t> good = bytesOf(kDvd / "dvd1/VIDEO_TS/VTS_01_0.IFO");
    // The offsets in the cases below assume this exact size.
    ASSERT_EQ(good.size(), 12288u);
    // Makes a damage step that shortens the bytes to size.
    const auto cut = [](std::size_t size) {
        return [size](std::vector<std::uint8_t>& b) { b.resize(size); };
    };
    const Damage cases[] = {
        {"intact", [](auto&) {}, 3},
        {"wrong identifier", [](auto& b) { b[11] = 'M'; }, std::nullopt},
        {"empty", cut(0), std::nullopt},
        {"cut in the identifier", cut(6), std::nullopt},
        {"cut before the table pointer", cut(0xCE), std::nullopt},
        {"table pointer zero", [](auto& b) { put32(b, 0xCC, 0); }, std::nullopt},
        {"table at the end", [](auto& b) { put32(b, 0xCC, 6); }, std::nullopt},
        {"table far beyond", [](auto& b) { put32(b, 0xCC, 0xFFFFFFFF); }, std::nullopt},
        {"cut in the table header", cut(4096 + 5), std::nullopt},
        {"cut in the search pointers", cut(4096 + 8 + 20), std::nullopt},
        {"title count beyond the file",
         [](auto& b) {
             // 0xFFFF titles in the table's count: more than the rest of the file could hold, so
             // the whole parse must fail.
             b[4096] = 0xFF;
             b[4097] = 0xFF;
         },
         std::nullopt},
        {"zero titles",
         [](auto& b) {
             // A count of zero is still a valid file, with an empty title list.
             b[4096] = 0;
             b[4097] = 0;
         },
         0},
        {"cut before every chain", cut(4096 + 0x20 + 6), 0},
        {"cut after the first chain", cut(4096 + 0x13A + 4), 1},
        {"second chain far beyond", [](auto& b) { put32(b, 4096 + 8 + 8 + 4, 0xFFFFFFF0); }, 1},
        {"chain time overlapping the end",
         [](auto& b) { put32(b, 4096 + 8 + 4, 12288 - 4096 - 6); }, 0},
    };
    for (const Damage& c : cases) {
        std::vector<std::uint8_t> bytes = good;
        c.apply(bytes);
        // A copy of exactly the damaged size, so AddressSanitizer sees any overread.
        const auto data = std::make_unique<std::uint8_t[]>(std::max<std::size_t>(bytes.size(), 1));
        std::copy(bytes.begin(), bytes.end(), data.get());
        // The source covers only the damaged length. Anything read past it lands outside the heap
        // block.
        MemorySource source(data.get(), bytes.size());
        const auto titles = parseIfoTitles(source);
        // The cases expect titles to stop at the first chain that does not fit. For example,
        // moving the first chain to 6 bytes before the end gives 0 titles, even though chains two
        // and three are intact.
        if (!c.titles) {
            EXPECT_FALSE(titles) << c.name;
        } else {
            ASSERT_TRUE(titles) << c.name;
            EXPECT_EQ(titles->size(), *c.titles) << c.name;
        }
    }
}

} // namespace
} // namespace kelm
