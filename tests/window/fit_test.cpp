// SPDX-License-Identifier: GPL-3.0-or-later
// What the number means, in the window: the warning beside the result when
// the file would not fit the CDs (which changes neither the number nor where
// it goes), the sheet one click away with its Copy button, the frame rate of
// a title loaded, and the bits per pixel on the frame-size page.
#include "tests/window/fakehost.h"

namespace kelm::test {
namespace {

namespace fs = std::filesystem;
using namespace main_controls;
using namespace sheet_controls;

const fs::path kDvd = fs::path(KELM_TEST_DATA) / "dvd";

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class Fit : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        host->registry.existing = {kXvidKey, kDivxKey};
    }
};

TEST_F(Fit, AWarningBesideAResultThatWouldNotFitAndNothingElseChanges) {
    // Dezara, 1h 45m 01s on one 700 MB CD at 128: 858 kbit/s, some 43 MB too big.
    type(Times, "1h 45m 01s");
    type(audio, "128");
    view().pick(Algorithm, 1);
    click(button2);
    EXPECT_EQ(text(res), "858");
    EXPECT_EQ(host->clipboard.text, "858");
    EXPECT_EQ(host->registry.writes.at(0).value, 858000u);
    EXPECT_TRUE(view().visible(FitNote));
    EXPECT_TRUE(contains(view().toolTip(res), "would not fit"));

    // The constant-bitrate result fits: no warning.
    view().pick(Algorithm, 0);
    click(button2);
    EXPECT_EQ(text(res), "760");
    EXPECT_FALSE(view().visible(FitNote));
    EXPECT_TRUE(contains(view().toolTip(res), "fits the CDs"));

    // A field that does not convert: "0", and no verdict.
    type(size, "big");
    click(button2);
    EXPECT_EQ(text(res), "0");
    EXPECT_FALSE(view().visible(FitNote));
    EXPECT_EQ(view().toolTip(res), "");
}

TEST_F(Fit, TheSheetIsOneClickAwayAndCopiesWhatItShows) {
    type(Times, "1h 45m 30s");
    type(audio, "128");
    click(button2);
    std::string shown;
    host->dialogs.answers.push_back([this, &shown](FakeView& sheet) {
        shown = sheet.text(Sheet);
        sheet.click(CopyBtn);
        view().tick(); // the automatic calculation waits while the sheet is open
        EXPECT_EQ(host->clipboard.text, shown);
        return mrCancel;
    });
    click(SheetBtn);
    EXPECT_EQ(host->dialogs.shownDialogs.back(), "Calculation sheet");
    EXPECT_TRUE(contains(shown, "756 kbit/s")) << shown;
    EXPECT_TRUE(contains(shown, "\nfile size: ")) << shown;
    EXPECT_TRUE(contains(shown, "\ncapacity: 737280000 bytes")) << shown;
    EXPECT_TRUE(contains(shown, "\nfits: yes")) << shown;
    EXPECT_EQ(host->clipboard.text, shown);
    view().tick(); // closed: the bitrate goes on the clipboard again
    EXPECT_EQ(host->clipboard.text, "756");
}

TEST_F(Fit, TheSheetSaysWhyThereIsNoBitrate) {
    std::string shown;
    const auto answer = [&shown](FakeView& sheet) {
        shown = sheet.text(Sheet);
        return mrCancel;
    };
    host->dialogs.answers.push_back(answer);
    click(SheetBtn);
    EXPECT_TRUE(contains(shown, "No running time")) << shown;
    type(Times, "1:30");
    type(size, "7 00");
    host->dialogs.answers.push_back(answer);
    click(SheetBtn);
    EXPECT_TRUE(contains(shown, "size")) << shown;
    EXPECT_TRUE(contains(shown, "not a valid integer value")) << shown;
}

TEST_F(Fit, AnNtscTitleIsJudgedAtItsOwnFrameRate) {
    std::string shown;
    const auto answer = [&shown](FakeView& sheet) {
        shown = sheet.text(Sheet);
        return mrCancel;
    };
    form().LoadIfoFile(kDvd / "dvd2/VIDEO_TS/VTS_01_0.IFO", true); // 29.97 frames a second
    host->dialogs.answers.push_back(answer);
    click(SheetBtn);
    EXPECT_TRUE(contains(shown, "29.97")) << shown;
    // A typed time of the same length is no title: 25, as the sheet says.
    type(Times, "0:00:07");
    host->dialogs.answers.push_back(answer);
    click(SheetBtn);
    EXPECT_FALSE(contains(shown, "29.97")) << shown;
}

TEST_F(Fit, BitsPerPixelOfTheOutputSizeAtTheVideoBitrate) {
    type(msx, "720");
    type(msy, "576");
    click(BitBtn1);
    EXPECT_EQ(text(BppNote), ""); // no running time, no video bitrate
    type(Times, "1h 45m 30s");
    type(audio, "128");
    click(BitBtn1); // 600 x 432 at 756 kbit/s and 25 frames: 0.116
    EXPECT_TRUE(contains(text(BppNote), "0.116 bits per pixel")) << text(BppNote);
    EXPECT_TRUE(contains(text(BppNote), "756 kbit/s")) << text(BppNote);
}

} // namespace
} // namespace kelm::test
