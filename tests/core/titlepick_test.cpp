// SPDX-License-Identifier: GPL-3.0-or-later
// A title picked by its place in the list, its running time and rate for a
// plan, and the chapters a range names.
#include "core/dvd/chapters.h"
#include "core/dvd/titlelist.h"
#include "core/dvd/titlepick.h"
#include "platform/pathtext.h"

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
    // No reader of chapters yet: the disc's source has none.
    EXPECT_EQ(discChapters().chapterSeconds(kDvd + "dvd1", {0, 0}), std::nullopt);
}

} // namespace
} // namespace kelm
