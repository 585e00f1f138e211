// SPDX-License-Identifier: GPL-3.0-or-later
// The Dezara options dialog and the button that opens it: what OK keeps and
// anything else restores, its start values, its labels' language, and the
// timer that follows the open dialog.
#include "tests/window/fakehost.h"

namespace kelm::test {
namespace {
using namespace main_controls;
using namespace dezara_controls;

bool sameOptions(const DezaraOptions& a, const DezaraOptions& b) {
    return a.formatScreen == b.formatScreen && a.movIndex == b.movIndex &&
           a.brightness == b.brightness;
}

class Dezara : public WindowTest {
protected:
    TDezaraDlg& dialog() { return window->forms->dezara; }
};

TEST_F(Dezara, StartValues) {
    EXPECT_TRUE(sameOptions(dialog().options(), {0, 2, 2}));
    EXPECT_EQ(window->dezaraView.text(FormatScreen), "1:1");
    EXPECT_EQ(window->dezaraView.text(MovIndex), "3");
}

TEST_F(Dezara, AlgorithmChoiceEnablesOptions) {
    EXPECT_FALSE(view().enabled(AlgoOptions));
    view().pick(Algorithm, 1);
    EXPECT_TRUE(view().enabled(AlgoOptions));
    view().pick(Algorithm, 0);
    EXPECT_FALSE(view().enabled(AlgoOptions));
    // Set by the program, not the user: no change handler.
    view().setItemIndex(Algorithm, 1);
    EXPECT_FALSE(view().enabled(AlgoOptions));
}

TEST_F(Dezara, OkKeepsTheChoiceAndEveryOtherEndRestores) {
    for (const int result : {mrOk, mrCancel}) {
        dialog().setOptions({1, 3, 4}); // a choice confirmed earlier
        host->dialogs.answers.push_back([result](FakeView& d) {
            d.pick(FormatScreen, 2);
            d.pick(MovIndex, 0);
            return result;
        });
        view().pick(Algorithm, 1);
        click(AlgoOptions);
        const DezaraOptions expected =
            result == mrOk ? DezaraOptions{2, 0, 4} : DezaraOptions{1, 3, 4};
        EXPECT_TRUE(sameOptions(dialog().options(), expected)) << result;
    }
    EXPECT_EQ(host->dialogs.shownDialogs,
              (std::vector<std::string>{"Dezara Options", "Dezara Options"}));
}

TEST_F(Dezara, ShowLocalizedReturnsTheModalResult) {
    host->dialogs.answers.push_back([](FakeView&) { return mrOk; });
    host->dialogs.answers.push_back([](FakeView&) { return mrCancel; });
    EXPECT_EQ(dialog().ShowLocalized({}), mrOk);
    EXPECT_EQ(dialog().ShowLocalized({}), mrCancel);
}

TEST_F(Dezara, LabelsTranslatedFromTheSelectedLanguageWhenOpened) {
    writeFile(host->exeDir / "Deutsch.lang",
              "[Language]\r\nRLabel1=Bildformat:\r\nRLabel3=\r\nOKBtn=Gut\r\n");
    writeFile(host->currentDir / "Deutsch.lang", "");
    restart(); // lists the language
    std::string shownLabel;
    const auto answer = [&shownLabel](FakeView& d) {
        shownLabel = d.text(RLabel1);
        return mrOk;
    };
    host->dialogs.answers.push_back(answer);
    view().pick(Algorithm, 1); // "Dezara": its options can be opened
    click(AlgoOptions);        // no language selected: untranslated
    EXPECT_EQ(shownLabel, "Screen Format:");

    view().pick(Languages, 1); // under "English"
    host->dialogs.answers.push_back(answer);
    click(AlgoOptions);
    EXPECT_EQ(shownLabel, "Bildformat:");
    EXPECT_EQ(window->dezaraView.text(RLabel3), "Brightness: (1 = dark; 5 = light)");
    EXPECT_EQ(window->dezaraView.text(OKBtn), "OK"); // buttons are not translated
}

TEST_F(Dezara, OkKeepsTheChoiceForLaterCalculations) {
    type(Times, "1h 25m 00s");
    type(size, "800");
    type(audio, "128");
    view().pick(Algorithm, 1);
    host->dialogs.answers.push_back([](FakeView& d) {
        d.pick(FormatScreen, 2); // "16:9"
        d.pick(MovIndex, 0);     // "1"
        d.pick(Brightness, 4);   // "5"
        return mrOk;
    });
    click(AlgoOptions);
    click(button2);
    EXPECT_EQ(text(res), "1489");
    click(button2);
    EXPECT_EQ(text(res), "1489");
}

TEST_F(Dezara, TimerFollowsTheOpenDialogAndCancelRestores) {
    // 1h 45m 30s on 2 x 700 MB at 96: 3076 with the start options; "16:9"
    // adds 1900 to the adjustments.
    type(Times, "1h 45m 30s");
    type(ncd, "2");
    type(size, "700");
    type(audio, "96");
    view().pick(Algorithm, 1);
    std::string whileOpen;
    host->dialogs.answers.push_back([this, &whileOpen](FakeView& d) {
        d.pick(FormatScreen, 2);
        view().tick();
        whileOpen = text(res);
        return mrCancel;
    });
    click(AlgoOptions);
    EXPECT_EQ(whileOpen, "4976");
    view().tick();
    EXPECT_EQ(text(res), "3076");
}

} // namespace
} // namespace kelm::test
