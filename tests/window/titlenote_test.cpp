// SPDX-License-Identifier: GPL-3.0-or-later
// The title note under the audio field: what the title in `Times` holds,
// following the item picked and the text typed, while the list keeps its
// texts, order and selection.
#include "tests/support/dvdimages.h"
#include "tests/support/ifofile.h"
#include "tests/support/testdvds.h"
#include "tests/window/fakehost.h"
#include "window/shown.h"

namespace kelm::test {
namespace {

namespace fs = std::filesystem;
using namespace main_controls;

const fs::path kDvd = fs::path(KELM_TEST_DATA) / "dvd";
using Items = std::vector<std::string>;

class TitleNotes : public WindowTest {
protected:
    std::string note() { return text(TitleNote); }
    // A copy of a title-set file below the test's folder, changed by `change`.
    template <typename Change>
    fs::path changedCopy(const fs::path& file, const std::string& name, Change change) {
        std::string bytes = fileBytes(file);
        change(bytes);
        const fs::path copy = host->root / name;
        writeBytes(copy, bytes);
        return copy;
    }
};

TEST_F(TitleNotes, FollowTheItemPicked) {
    if (testDvdFolder().empty()) {
        GTEST_SKIP() << "the build authored no test DVDs";
    }
    const std::string hint = view().toolTip(Times);
    const std::string found = text(DVDFound);
    host->dialogs.fileAnswers.push_back(testDvdFolder() / "pal.iso");
    click(LdButton);
    // The list as ever: its texts in order, the last selected.
    EXPECT_EQ(view().items(Times), (Items{"0h 00m 02s", "0h 00m 03s", "0h 00m 06s"}));
    EXPECT_EQ(text(Times), "0h 00m 06s");
    EXPECT_EQ(note(), "2 chapters, 4:3, 2 audio: en AC3 2.0, de MPEG 2.0");
    view().pick(Times, 0);
    EXPECT_EQ(note(), "2 chapters, 16:9, 2 audio: en AC3 5.1, fr LPCM 2.0");
    view().pick(Times, 1);
    EXPECT_EQ(note(), "3 chapters, 4:3, 2 audio: en AC3 2.0, de MPEG 2.0");
    EXPECT_EQ(view().toolTip(TitleNote), note());
    // Nothing else changes: the list's hint and the found-DVD note.
    EXPECT_EQ(view().toolTip(Times), hint);
    EXPECT_EQ(text(DVDFound), found);
    EXPECT_TRUE(host->dialogs.errors.empty());
}

TEST_F(TitleNotes, FollowTheTextTyped) {
    form().LoadIfoFile(kDvd / "dvd1/VIDEO_TS/VTS_01_0.IFO", true);
    EXPECT_EQ(note(), "1 chapter, 4:3, 1 audio: AC3 2.0");
    type(Times, "1h 30m");
    view().tick();
    EXPECT_EQ(note(), "");
    type(Times, "0h 00m 05s"); // a title's text typed is that title
    view().tick();
    EXPECT_EQ(note(), "1 chapter, 4:3, 1 audio: AC3 2.0");
    form().LoadIfoFile(kDvd / "nothing/VTS_01_0.IFO", true); // an empty list
    EXPECT_EQ(note(), "");
}

// Two titles of the same running time, each with its own details: the item
// picked, not its text, says which.
TEST_F(TitleNotes, EqualTextsKeepTheirOwnDetails) {
    if (testDvdFolder().empty()) {
        GTEST_SKIP() << "the build authored no test DVDs";
    }
    form().LoadIfoFile(testDvdFolder() / "pal/VIDEO_TS/VTS_02_0.IFO", true);
    form().LoadIfoFile(testDvdFolder() / "ntsc/VIDEO_TS/VTS_01_0.IFO", false);
    ASSERT_EQ(view().items(Times), (Items{"0h 00m 02s", "0h 00m 02s"}));
    EXPECT_EQ(note(), "2 chapters, 4:3, 2 audio: es AC3 2.0, LPCM 2.0"); // the last added
    view().pick(Times, 0);
    EXPECT_EQ(note(), "2 chapters, 16:9, 2 audio: en AC3 5.1, fr LPCM 2.0");
    view().tick(); // the text is still the picked item's
    EXPECT_EQ(note(), "2 chapters, 16:9, 2 audio: en AC3 5.1, fr LPCM 2.0");
    view().pick(Times, 1);
    EXPECT_EQ(note(), "2 chapters, 4:3, 2 audio: es AC3 2.0, LPCM 2.0");
}

// A title set whose stream tables are damaged loads its titles as before,
// without details.
TEST_F(TitleNotes, ADamagedTitleSetLoadsWithoutDetails) {
    const fs::path file = changedCopy(kDvd / "dvd1/VIDEO_TS/VTS_01_0.IFO", "VTS_01_0.IFO",
                                      [](std::string& b) { b[0x255] = 40; });
    form().LoadIfoFile(file, true);
    EXPECT_EQ(view().items(Times), (Items{"0h 00m 05s", "0h 01m 05s", "0h 02m 05s"}));
    EXPECT_EQ(text(Times), "0h 02m 05s");
    EXPECT_EQ(note(), "");
    EXPECT_TRUE(host->dialogs.errors.empty());
}

// A line too long for its place is shortened in the middle; the tooltip has
// it whole.
TEST_F(TitleNotes, ALongLineIsShortened) {
    const fs::path file =
        changedCopy(kDvd / "dvd1/VIDEO_TS/VTS_02_0.IFO", "VTS_02_0.IFO", [](std::string& b) {
            b[0x203] = 8; // eight audio streams like the first, all enabled
            for (int i = 1; i < 8; ++i) {
                std::copy_n(b.begin() + 0x204, 8, b.begin() + 0x204 + 8 * i);
            }
            const auto u32 = [&b](std::size_t at) {
                return std::size_t{static_cast<unsigned char>(b[at])} << 24 |
                       std::size_t{static_cast<unsigned char>(b[at + 1])} << 16 |
                       std::size_t{static_cast<unsigned char>(b[at + 2])} << 8 |
                       std::size_t{static_cast<unsigned char>(b[at + 3])};
            };
            const std::size_t table = u32(0xCC) * 2048;
            const std::size_t chain = table + u32(table + 12);
            for (int i = 0; i < 8; ++i) {
                b[chain + 0x0C + 2 * static_cast<std::size_t>(i)] = '\x80';
            }
        });
    form().LoadIfoFile(file, true);
    const std::string whole = "1 chapter, 4:3, 8 audio: AC3 2.0, AC3 2.0, AC3 2.0, AC3 2.0, "
                              "AC3 2.0, AC3 2.0, AC3 2.0, AC3 2.0";
    EXPECT_EQ(view().toolTip(TitleNote), whole);
    EXPECT_NE(note().find(kEllipsis), std::string::npos) << note();
    EXPECT_LE(view().textWidth(TitleNote, note()), view().width(TitleNote));
    EXPECT_EQ(note().substr(0, 10), whole.substr(0, 10));
}

} // namespace
} // namespace kelm::test
