// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dvd/titleloader.h"
#include "core/dvd/titles.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace kelm {
namespace {

const std::filesystem::path kDvd = std::filesystem::path(KELM_TEST_DATA) / "dvd";

// The list control's own insertion of one item: after every item that does
// not sort after it. The reference the batch insertion is held to.
std::size_t insertTitle(std::vector<std::string>& items, const std::string& text) {
    const auto at = std::upper_bound(items.begin(), items.end(), text,
                                     [](const std::string& t, const std::string& item) {
                                         return titleTextLess(t, item);
                                     });
    const auto position = static_cast<std::size_t>(at - items.begin());
    items.insert(at, text);
    return position;
}

TEST(TitleText, FormatsHoursMinutesSeconds) {
    EXPECT_EQ(formatTitleTime(1, 5, 7), "1h 05m 07s");
    EXPECT_EQ(formatTitleTime(0, 0, 9), "0h 00m 09s");
    EXPECT_EQ(formatTitleTime(12, 30, 0), "12h 30m 00s");
    EXPECT_EQ(formatTitleTime(0, 123, 4), "0h 123m 04s");
    EXPECT_EQ(formatTitleTime(255, 255, 255), "255h 255m 255s");
}

TEST(TitleOrder, SortedAsTheListKeepsIt) {
    std::vector<std::string> items;
    for (const char* text : {"1h 52m 10s", "0h 00m 05s", "10h 00m 00s", "0h 03m 00s", "1h 30m 00s",
                             "0h 03m 00s", "Abc", "abd", "ABC"}) {
        insertTitle(items, text);
    }
    EXPECT_EQ(items,
              (std::vector<std::string>{"0h 00m 05s", "0h 03m 00s", "0h 03m 00s", "10h 00m 00s",
                                        "1h 30m 00s", "1h 52m 10s", "Abc", "ABC", "abd"}));
    // Equal texts: a new one goes after the existing ones.
    EXPECT_EQ(insertTitle(items, "abc"), 8u);
}

TEST(TitleOrder, ABatchGoesWhereOneByOneWould) {
    const std::vector<std::string> existing{"0h 00m 05s", "0h 03m 00s", "1h 30m 00s"};
    const std::vector<std::vector<std::string>> batches{
        {},
        {"0h 03m 00s", "0h 03m 00s", "ABC", "abc", "Abc"},
        {"2h 00m 00s", "0h 00m 01s", "10h 00m 00s", "0h 00m 05s", "1h 30m 00s"},
    };
    for (const auto& batch : batches) {
        std::vector<std::string> oneByOne = existing;
        for (const std::string& text : batch) {
            insertTitle(oneByOne, text);
        }
        std::vector<std::string> together = existing;
        insertTitles(together, batch);
        EXPECT_EQ(together, oneByOne);
    }
    // "ABC", "abc", "Abc" are equal: they keep the order they came in.
    std::vector<std::string> items;
    insertTitles(items, {"b", "ABC", "abc", "Abc"});
    EXPECT_EQ(items, (std::vector<std::string>{"ABC", "abc", "Abc", "b"}));
}

TEST(PictureSize, FromTheTitleVideoAttributes) {
    struct Case {
        std::uint8_t first, second;
        std::optional<PictureSize> size;
    };
    const Case cases[] = {
        {0x53, 0x00, PictureSize{720, 576}}, {0x53, 0x08, PictureSize{704, 576}},
        {0x53, 0x10, PictureSize{352, 576}}, {0x53, 0x18, PictureSize{352, 288}},
        {0x43, 0x00, PictureSize{720, 480}}, {0x43, 0x18, PictureSize{352, 240}},
        {0x53, 0x20, std::nullopt},          {0x53, 0x38, std::nullopt},
        {0x63, 0x00, std::nullopt}, // neither NTSC nor PAL
        {0x00, 0x00, PictureSize{720, 480}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pictureSizeFromAttributes(c.first, c.second), c.size)
            << int(c.first) << " " << int(c.second);
    }
}

TEST(IfoLoad, FixturesGiveTitlesAndPictureSize) {
    struct Case {
        const char* file;
        std::vector<std::string> texts;
        std::optional<PictureSize> picture;
    };
    const Case cases[] = {
        {"dvd1/VIDEO_TS/VTS_01_0.IFO",
         {"0h 00m 05s", "0h 01m 05s", "0h 02m 05s"},
         PictureSize{720, 576}},
        {"dvd1/VIDEO_TS/VTS_02_0.IFO", {"0h 00m 12s"}, PictureSize{352, 288}},
        {"dvd2/VIDEO_TS/VTS_01_0.IFO", {"0h 00m 07s"}, PictureSize{720, 480}},
        {"shadok1/VIDEO_TS/VTS_08_0.IFO", {"2h 03m 55s"}, PictureSize{720, 576}},
        {"missing/VTS_01_0.IFO", {}, std::nullopt},
    };
    TitleStore store;
    for (const Case& c : cases) {
        const IfoTitles titles = loadIfoTitles(kDvd / c.file, store);
        EXPECT_EQ(titles.texts, c.texts) << c.file;
        EXPECT_EQ(titles.picture, c.picture) << c.file;
        EXPECT_EQ(store.TitleCount, static_cast<std::int32_t>(c.texts.size())) << c.file;
        EXPECT_EQ(store.TitleInfos.size(), c.texts.size()) << c.file;
    }
}

TEST(IfoLoad, PictureBytesNeedTheWholeAttributes) {
    const auto folder = test::uniqueTempFolder();
    const auto file = folder / "short.ifo";
    std::ofstream(file, std::ios::binary) << std::string(0x201, '\x53');
    EXPECT_EQ(readTitleVideoAttributes(file), std::nullopt);
    std::ofstream(file, std::ios::binary) << std::string(0x202, '\x18');
    EXPECT_EQ(readTitleVideoAttributes(file), (std::array<std::uint8_t, 2>{0x18, 0x18}));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace kelm
