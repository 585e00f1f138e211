// SPDX-License-Identifier: GPL-3.0-or-later
// The title list over whole loads: the title sets of a load go in where one
// insertion each would put them; a load of more titles than a list takes
// (one title set linked under hundreds of names) is refused before the list
// changes; a title file or image that cannot be read is named while the
// others load.
#include "core/dvd/titlelist.h"
#include "platform/encoding.h"
#include "platform/pathtext.h"
#include "tests/support/dvdimages.h"
#include "tests/support/ifofile.h"
#include "tests/support/otheruser.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace kelm {
namespace {

namespace fs = std::filesystem;
using Items = std::vector<std::string>;

const fs::path kDvd = fs::path(KELM_TEST_DATA) / "dvd";

class TitleLoads : public test::TempFolderTest {
protected:
    std::string folder(const fs::path& relative) const {
        return withSeparator(pathToBytes(dir / relative));
    }
};

TEST_F(TitleLoads, TitleSetsGoInWhereOneInsertionEachWouldPutThem) {
    // Equal texts across title sets, and against what the list holds.
    const std::vector<std::vector<std::array<int, 3>>> sets{
        {{1, 30, 0}, {0, 3, 0}, {10, 0, 0}},
        {{0, 3, 0}, {1, 30, 0}, {0, 0, 5}},
        {{1, 30, 0}, {2, 0, 0}},
    };
    for (std::size_t i = 0; i < sets.size(); ++i) {
        put("disc/VTS_0" + std::to_string(i + 1) + "_0.IFO", test::makeIfo(sets[i]));
    }
    TitleList list;
    list.loadFile(kDvd / "dvd1/VIDEO_TS/VTS_01_0.IFO", true);
    Items expected = list.items();
    for (const auto& set : sets) {
        std::vector<std::string> texts;
        for (const auto& [h, m, s] : set) {
            texts.push_back(formatTitleTime(h, m, s));
        }
        insertTitles(expected, texts); // as one title set at a time went in
    }
    const TitleList::Loaded loaded = list.loadFolder(folder("disc"));
    EXPECT_EQ(list.items(), expected);
    EXPECT_EQ(list.items().back(), "2h 00m 00s");
    EXPECT_TRUE(loaded.unread.empty());
}

// One title set of 65,535 titles (the most a title set holds) fills a list;
// a second one, even the same file under another name, is refused, and so
// is any file a list holding titles cannot take whole.
TEST_F(TitleLoads, MoreTitlesThanAListTakesAreRefusedBeforeItChanges) {
    if (const std::string why = test::makeLinkedTitleSets(dir / "linked/VIDEO_TS", 2);
        !why.empty()) {
        GTEST_SKIP() << why;
    }
    const fs::path full = dir / "linked/VIDEO_TS/VTS00001.IFO";
    TitleList list;
    EXPECT_EQ(list.loadFile(full, true).unread.size(), 0u);
    EXPECT_EQ(list.items().size(), kMaxLoadTitles);

    list.loadFile(kDvd / "dvd1/VIDEO_TS/VTS_02_0.IFO", true);
    const Items before = list.items();
    using Load = std::function<void()>;
    const std::pair<std::string, Load> loads[] = {
        {folder("linked/VIDEO_TS"), [&] { list.loadFolder(folder("linked/VIDEO_TS")); }},
        {pathToBytes(full), [&] { list.loadFile(full, false); }},
    };
    for (const auto& [source, load] : loads) {
        try {
            load();
            ADD_FAILURE() << source << ": loaded";
        } catch (const TooManyTitlesError& e) {
            EXPECT_EQ(e.source(), source);
            EXPECT_EQ(std::string(e.what()),
                      displayName(source) +
                          " holds more than 65535 titles, more than any DVD; none were loaded");
        }
        EXPECT_EQ(list.items(), before) << source;
    }
}

TEST_F(TitleLoads, AnImageOfOneTitleSetUnderManyNamesIsRefused) {
    if (const std::string why = test::makeLinkedTitleSets(dir / "linked/VIDEO_TS"); !why.empty()) {
        GTEST_SKIP() << why;
    }
#ifdef _WIN32
    GTEST_SKIP() << "genisoimage runs on the build host only";
#endif
    if (!fs::exists(test::kGenisoimage)) {
        GTEST_SKIP() << "genisoimage is not installed";
    }
    for (const bool udf : {false, true}) {
        const fs::path image = dir / (udf ? "udf.iso" : "iso9660.iso");
        ASSERT_TRUE(test::makeImage(dir / "linked", image, udf));
        TitleList list;
        list.loadFile(kDvd / "dvd2/VIDEO_TS/VTS_01_0.IFO", true);
        try {
            list.loadFile(image, true);
            ADD_FAILURE() << image << ": loaded";
        } catch (const TooManyTitlesError& e) {
            EXPECT_EQ(e.source(), pathToBytes(image));
        }
        EXPECT_EQ(list.items(), Items{"0h 00m 07s"});
        EXPECT_THROW(list.loadFolder(pathToBytes(image)), TooManyTitlesError);
    }
}

// A title file that is there but cannot be read is named with the reason;
// what the other title files hold is in the list. So is an image.
TEST_F(TitleLoads, AFileThatCannotBeReadIsNamedAndTheOthersLoad) {
    if (test::testImageFolder().empty()) {
        GTEST_SKIP() << "the build made no test images (genisoimage was not installed)";
    }
    fs::copy(kDvd / "dvd1/VIDEO_TS", dir / "disc");
    const std::string disc = folder("disc");
    const fs::path shut = dir / "disc" / "VTS_01_0.IFO";
    const fs::path image = dir / "disc.iso";
    fs::copy_file(test::testImage("dvd2.iso"), image);
    // What the loads give: the items, then each file not read and why.
    const auto loads = [&] {
        std::string seen;
        TitleList list;
        for (const TitleList::Loaded& loaded :
             {list.loadFolder(disc), list.loadFile(shut, false), list.loadFile(image, false)}) {
            for (const FileReadError& e : loaded.unread) {
                seen += e.file() + ": " + e.reason() + "\n";
            }
        }
        for (const std::string& item : list.items()) {
            seen += item + "\n";
        }
        return seen;
    };
#ifdef _WIN32
    const std::string reason = "another program holds it open";
    std::vector<HANDLE> held;
    for (const fs::path& file : {shut, image}) {
        held.push_back(CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_NE(held.back(), INVALID_HANDLE_VALUE);
    }
    const std::string seen = loads();
    for (const HANDLE h : held) {
        CloseHandle(h);
    }
#else
    const std::string reason = "permission denied";
    test::openTheWay(top, dir / "disc");
    fs::permissions(shut, fs::perms::none);
    fs::permissions(image, fs::perms::none);
    const std::string seen = test::asPlayer(loads);
#endif
    EXPECT_EQ(seen, pathToBytes(shut) + ": " + reason + "\n" + pathToBytes(shut) + ": " + reason +
                        "\n" + pathToBytes(image) + ": " + reason + "\n0h 00m 12s\n");
}

} // namespace
} // namespace kelm
