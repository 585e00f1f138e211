// SPDX-License-Identifier: GPL-3.0-or-later
// A title picked by its place in the list, its running time and rate for a
// plan, and the chapters a range names.
#include "core/dvd/chapters.h"
#include "core/dvd/titlelist.h"
#include "core/dvd/titlepick.h"
#include "platform/pathtext.h"
#include "tests/support/tempfolder.h"
#include "tests/support/testhost.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

const std::string kDvd = std::string(KELM_TEST_DATA) + "/dvd/";

TEST(TitlePick, TitlesInTheListsOrderWithTheirPlaceOnTheDisc) {
    for (const char* disc : {"dvd1", "dvd2", "shadok1"}) {
        const std::string folder = kDvd + disc + "/VIDEO_TS/";
        TitleList list;
        list.loadFolder(folder);
        const std::vector<DiscTitle> titles = listedTitles(loadTitlesAt(folder));
        ASSERT_EQ(titles.size(), list.items().size()) << disc;
        for (std::size_t i = 0; i < titles.size(); ++i) {
            EXPECT_EQ(titles[i].text, list.items()[i]) << disc << " " << i;
            EXPECT_EQ(titleFrameRate(titles[i]), list.frameRateOf(titles[i].text)) << disc;
        }
        // A DVD's own folder stands for its VIDEO_TS.
        EXPECT_EQ(listedTitles(loadTitlesAt(kDvd + disc)).size(), titles.size()) << disc;
    }
    // dvd1: two title sets; the 12 s title is the second set's first chain.
    const std::vector<DiscTitle> dvd1 = listedTitles(loadTitlesAt(kDvd + "dvd1/VIDEO_TS"));
    EXPECT_EQ(dvd1[1].text, "0h 00m 12s");
    EXPECT_EQ(dvd1[1].ref, (TitleRef{1, 0}));
    EXPECT_EQ(dvd1[3].ref, (TitleRef{0, 2}));
    EXPECT_TRUE(listedTitles(loadTitlesAt(kDvd + "missing")).empty());
}

TEST(TitlePick, ATitlesTimeCountsTheFramesItsTextLeavesOut) {
    EXPECT_EQ(titleMilliseconds("1h 52m 10s"), (6730 + 1) * 1000);
    EXPECT_EQ(titleMilliseconds("0h 00m 00s"), std::nullopt);
}

TEST(Chapters, RangesAndTheirTimes) {
    EXPECT_EQ(parseChapterRange("2-5")->first, 2);
    EXPECT_EQ(parseChapterRange("2-5")->last, 5);
    EXPECT_EQ(parseChapterRange("3")->last, 3);
    for (const char* text : {"", "0-2", "5-2", "a-b", "2-", "-3", "2--3", "1-2-3", " 2-3"}) {
        EXPECT_FALSE(parseChapterRange(text)) << text;
    }
    const std::vector<double> chapters{312.5, 100.04, 0.5};
    EXPECT_EQ(chapterMilliseconds(chapters, {2, 3}), 100'540);
    EXPECT_EQ(chapterMilliseconds(chapters, {1, 1}), 312'500);
    EXPECT_EQ(chapterMilliseconds(chapters, {2, 4}), std::nullopt);
}

TEST(Chapters, ATitlesChaptersFromItsTitleSet) {
    // shadok1's long title, the last in the list, is the 8th title set's
    // chain: 2h 03m 55.96s in 52 chapters, the first three of 166.32,
    // 128.88 and 135.2 s (lsdvd says the same).
    const std::vector<DiscTitle> titles = listedTitles(loadTitlesAt(kDvd + "shadok1"));
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles.back().ref, (TitleRef{7, 0}));
    const auto chapters = discChapters().chapterSeconds(kDvd + "shadok1", titles.back().ref);
    ASSERT_TRUE(chapters.has_value());
    EXPECT_EQ(chapters->size(), 52u);
    EXPECT_EQ(chapterMilliseconds(*chapters, {1, 3}), 430'400);
    EXPECT_EQ(chapterMilliseconds(*chapters, {1, 52}), 7'435'960);
    // dvd1's 12 s title, from a file of the folder given as a DVD's own.
    EXPECT_EQ(discChapters().chapterSeconds(kDvd + "dvd1", {1, 0}), std::vector<double>{12.0});
    EXPECT_EQ(discChapters().chapterSeconds(kDvd + "dvd1", {1, 1}), std::nullopt);
    EXPECT_EQ(discChapters().chapterSeconds(kDvd + "dvd1", {2, 0}), std::nullopt);

    // A title set cut short cannot be read: no chapters, where its titles
    // list as before (their texts come from the other reader).
    const std::filesystem::path top = test::uniqueTempFolder();
    const std::string folder = test::putDisc(top / "disc", "dvd1");
    std::filesystem::resize_file(top / "disc" / "VTS_02_0.IFO", 0x300);
    EXPECT_EQ(discChapters().chapterSeconds(folder, {1, 0}), std::nullopt);
    EXPECT_TRUE(discChapters().chapterSeconds(folder, {0, 0}).has_value());
    test::removeTestTree(top);
}

} // namespace
} // namespace kelm
