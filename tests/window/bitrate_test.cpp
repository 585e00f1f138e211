// SPDX-License-Identifier: GPL-3.0-or-later
// The bitrate calculation through the window, with the fields typed as a
// person types them, and the delivery of its result: `res`, the clipboard,
// the notice and the codec settings; the timer and the Enter key.
#include "tests/data/bitratecases.h"
#include "tests/window/fakehost.h"

namespace kelm::test {
namespace {
using namespace main_controls;
using namespace dezara_controls;

class Bitrate : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        host->registry.existing = {kXvidKey, kDivxKey};
    }
    void typeInputs(std::string_view time, std::string_view cds, std::string_view size_,
                    std::string_view audio_) {
        type(Times, time);
        type(ncd, cds);
        type(size, size_);
        type(audio, audio_);
    }
    // Opens the Dezara options, picks them and presses OK.
    void chooseDezaraOptions(const DezaraOptions& options) {
        host->dialogs.answers.push_back([options](FakeView& dialog) {
            dialog.pick(FormatScreen, options.formatScreen);
            dialog.pick(MovIndex, options.movIndex);
            dialog.pick(Brightness, options.brightness);
            return mrOk;
        });
        click(AlgoOptions);
    }
    bool noticeShown() { return view().visible(Label17); }
};

TEST_F(Bitrate, WorkedExamples) {
    for (const BitrateCase& c : kBitrateCases) {
        typeInputs(c.time, c.cds, c.size, c.audio);
        view().pick(Algorithm, c.dezara ? 1 : 0);
        if (c.dezara) {
            chooseDezaraOptions({c.format, c.movement, c.brightness});
        }
        click(button2);
        EXPECT_EQ(text(res), std::to_string(c.result)) << c.name;
        EXPECT_EQ(host->clipboard.text, std::to_string(c.result)) << c.name;
        EXPECT_TRUE(noticeShown());
    }
    EXPECT_TRUE(host->dialogs.errors.empty());
}

TEST_F(Bitrate, WhatIsTypedIsWhatIsCalculated) {
    // Each typed text begins an item of its list; the item is not used.
    // 1h on 1 x 700 MB at 96: 1459; 6 MB: -83; 7 MB: -81; audio 12: 1543.
    struct Case {
        ControlId field;
        const char* typed;
        const char* result;
    };
    for (const Case& c : {Case{size, "6", "-83"}, Case{size, "7", "-81"}, Case{audio, "12", "1543"},
                          Case{ncd, "1", "1459"}}) {
        typeInputs("1:00:00", "1", "700", "96");
        type(c.field, c.typed);
        view().tick();
        EXPECT_EQ(text(res), c.result) << c.typed;
    }
}

TEST_F(Bitrate, NoRunningTimeChangesNothing) {
    for (const char* time : {"", "abc", "0h 00m 00s"}) {
        view().setText(res, "1234");
        typeInputs(time, "x", "x", "x"); // never read without a running time
        click(button2);
        EXPECT_EQ(text(res), "1234") << time;
        EXPECT_EQ(host->clipboard.sets, 0);
        EXPECT_FALSE(noticeShown());
        EXPECT_TRUE(host->registry.writes.empty());
    }
}

TEST_F(Bitrate, BadFieldShowsZeroNeverAnErrorBox) {
    struct Case {
        const char* name;
        const char* time;
        const char* cds;
    };
    for (const Case& c :
         {Case{"trailing blank", "1:00:00", "2 "}, Case{"fraction", "1:00:00", "2.5"},
          Case{"empty", "1:00:00", ""}, Case{"time beyond 32 bits", "99999999999", "1"}}) {
        view().setText(res, "");
        typeInputs(c.time, c.cds, "700", "96");
        click(button2);
        EXPECT_EQ(text(res), "0") << c.name;
    }
    EXPECT_EQ(host->clipboard.sets, 0);
    EXPECT_TRUE(host->dialogs.errors.empty());
}

TEST_F(Bitrate, NoMethodSelectedChangesNothing) {
    typeInputs("1:00:00", "1", "700", "96");
    view().setItemIndex(Algorithm, -1); // only a settings file does this
    click(button2);
    EXPECT_EQ(text(res), "");
    EXPECT_EQ(host->clipboard.sets, 0);
}

TEST_F(Bitrate, CodecsGetBitsPerSecondOncePerNewResult) {
    // 1h 45m 30s on 700 MB with audio 128 gives 756.
    typeInputs("1h 45m 30s", "1", "700", "128");
    click(button2);
    // bit/s for XviD before 1.0 and DivX 4, then kbit/s for XviD 1.x.
    const std::vector<FakeRegistry::Write> first{{kXvidKey, "rc_bitrate", 756000},
                                                 {kDivxKey, "Bitrate", 756000},
                                                 {kXvidKey, "bitrate", 756}};
    EXPECT_EQ(host->registry.writes, first);
    EXPECT_EQ(form().LastInsertedBitrate(), 756);

    click(button2); // the same result is not written again
    EXPECT_EQ(host->registry.writes.size(), 3u);
    EXPECT_EQ(host->clipboard.sets, 2);

    type(audio, "96");
    click(button2);
    EXPECT_EQ(text(res), "788");
    EXPECT_EQ(host->registry.writes.size(), 6u);
    EXPECT_EQ(host->registry.writes.at(3).value, 788000u);
    EXPECT_EQ(host->registry.writes.back().value, 788u);
    EXPECT_EQ(host->registry.openKeys, 0);
}

TEST_F(Bitrate, NegativeResultWrittenAsTwosComplement) {
    typeInputs("90", "1", "700", "128");
    click(button2);
    EXPECT_EQ(text(res), "-111");
    EXPECT_EQ(host->registry.writes.at(0).value, static_cast<std::uint32_t>(-111000));
}

TEST_F(Bitrate, AutoInsertOffWritesNothingAndKeepsTheLastValue) {
    typeInputs("1h 45m 30s", "1", "700", "128");
    click(button2);
    click(AutoInsert);
    EXPECT_FALSE(view().checked(AutoInsert));
    type(audio, "96");
    click(button2);
    EXPECT_EQ(text(res), "788");
    EXPECT_EQ(host->registry.writes.size(), 3u);
    EXPECT_EQ(form().LastInsertedBitrate(), 756);

    // Back on: a result equal to the last written one stays unwritten.
    click(AutoInsert);
    type(audio, "128");
    click(button2);
    EXPECT_EQ(host->registry.writes.size(), 3u);
}

TEST_F(Bitrate, MissingKeysAreNoError) {
    host->registry.existing.clear();
    typeInputs("1h 45m 30s", "1", "700", "128");
    click(button2);
    EXPECT_EQ(text(res), "756");
    EXPECT_EQ(host->clipboard.text, "756");
    EXPECT_TRUE(host->registry.writes.empty());
    EXPECT_TRUE(host->dialogs.errors.empty());
}

TEST_F(Bitrate, OnlyTheDivxKeyPresent) {
    host->registry.existing = {kDivxKey};
    typeInputs("1h 45m 30s", "1", "700", "128");
    click(button2);
    const std::vector<FakeRegistry::Write> expected{{kDivxKey, "Bitrate", 756000}};
    EXPECT_EQ(host->registry.writes, expected);
}

TEST_F(Bitrate, FailingClipboardShowsZeroAndStopsThere) {
    host->clipboard.fail = true;
    typeInputs("1h 45m 30s", "1", "700", "128");
    click(button2);
    EXPECT_EQ(text(res), "0");
    EXPECT_FALSE(noticeShown());
    EXPECT_TRUE(host->registry.writes.empty());
    EXPECT_EQ(form().LastInsertedBitrate(), 0);
    EXPECT_TRUE(host->dialogs.errors.empty());
}

TEST_F(Bitrate, RefusedXvidWriteSkipsDivxAndIsNotRetried) {
    host->registry.refused = {"rc_bitrate"};
    typeInputs("1h 45m 30s", "1", "700", "128");
    click(button2);
    EXPECT_EQ(text(res), "0");
    EXPECT_EQ(host->clipboard.text, "756"); // copied before the failure
    EXPECT_TRUE(host->registry.writes.empty());
    EXPECT_EQ(form().LastInsertedBitrate(), 756);
    EXPECT_EQ(host->registry.openKeys, 0); // closed after the error too

    host->registry.refused.clear();
    click(button2);
    EXPECT_EQ(text(res), "756");
    EXPECT_TRUE(host->registry.writes.empty());
}

TEST_F(Bitrate, ResultZeroIsNotWrittenAtFirst) {
    // 10 MB over one hour is 22.2 kbit/s, truncated to 22: minus 22 is 0.
    typeInputs("1:00:00", "1", "10", "22");
    click(button2);
    EXPECT_EQ(text(res), "0");
    EXPECT_EQ(host->clipboard.text, "0");
    EXPECT_TRUE(host->registry.writes.empty());
}

TEST_F(Bitrate, TimerCalculatesOnlyWhileAutoCalcIsTicked) {
    EXPECT_EQ(view().timerInterval, 600);
    typeInputs("1h 45m 30s", "1", "700", "128");
    click(AutoCalc);
    view().tick();
    EXPECT_EQ(text(res), "");
    EXPECT_EQ(host->clipboard.sets, 0);

    click(AutoCalc);
    host->clipboard.text = "copied elsewhere";
    view().tick();
    EXPECT_EQ(text(res), "756");
    EXPECT_EQ(host->clipboard.text, "756");

    type(ncd, "two");
    view().tick();
    EXPECT_EQ(text(res), "0");
}

TEST_F(Bitrate, EnterOnTheFirstPageCalculates) {
    typeInputs("1h 45m 30s", "1", "700", "128");
    view().setFocus(ncd);
    view().pressEnter();
    EXPECT_EQ(text(res), "756");
    type(audio, "96");
    type(Times, "1h 45m 30s");
    view().pressEnter();
    EXPECT_EQ(text(res), "788");
    EXPECT_TRUE(view().items(Times).empty()); // Enter adds nothing to the list
}

TEST_F(Bitrate, EnterPressesAFocusedButtonInstead) {
    typeInputs("1h 45m 30s", "1", "700", "128");
    host->dialogs.fileAnswers.push_back(std::nullopt); // the open dialog is cancelled
    view().setFocus(LdButton);
    view().pressEnter();
    EXPECT_EQ(host->dialogs.shownDialogs,
              std::vector<std::string>{"open: VTS IFO File (vts*.ifo) DVD image (*.iso)"});
    EXPECT_EQ(text(res), "");
    // A disabled button takes no Enter, and neither does "Calculate!" then.
    view().setFocus(AlgoOptions);
    view().pressEnter();
    EXPECT_EQ(text(res), "");
}

TEST_F(Bitrate, EnterOnAnotherPageDoesNotCalculate) {
    typeInputs("1h 45m 30s", "1", "700", "128");
    view().showPage(TabSheet2);
    type(msx, "720");
    view().pressEnter();
    EXPECT_EQ(text(res), "");
    view().showPage(TabSheet1);
    view().pressEnter();
    EXPECT_EQ(text(res), "756");
}

} // namespace
} // namespace kelm::test
