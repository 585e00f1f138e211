// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's rules as every front end applies them, on the fake views:
// every way of ending the two dialogs (Enter on a focused Cancel cancels),
// Tab going round each page and each dialog, Enter on the main window, and
// the dialogs' Alt+letters.
#include "tests/window/fakehost.h"
#include "window/rules/keys.h"

namespace kelm::test {
namespace {
using namespace main_controls;

std::vector<std::string> names(const FormDesign& form, const std::vector<ControlId>& ids) {
    std::vector<std::string> out;
    for (const ControlId id : ids) {
        out.emplace_back(form[id].name);
    }
    return out;
}

// The stops Tab visits from `start` until it comes back (at most 100).
std::vector<ControlId> tabCycle(FakeView& view, ControlId start, bool forward) {
    view.setFocus(start);
    std::vector<ControlId> visited{start};
    for (int i = 0; i < 100; ++i) {
        view.pressTab(forward);
        if (*view.focus() == start) {
            return visited;
        }
        visited.push_back(*view.focus());
    }
    ADD_FAILURE() << "Tab never came back";
    return visited;
}

// What a user does in a dialog before ending it: keys on the fake view.
using Keys = std::function<void(FakeView&)>;

struct Ending {
    const char* how;
    Keys keys;
    bool kept; // ended as OK
};

// Focus on `name`, as the mouse or Tab puts it there.
Keys focusOn(const FormDesign& form, std::string_view name, Keys then) {
    return [&form, name, then](FakeView& d) {
        d.setFocus(form.idAt(form.indexOf(name)));
        then(d);
    };
}

class Keyboard : public WindowTest {};

TEST_F(Keyboard, EveryWayOfEndingTheDezaraDialog) {
    using namespace dezara_controls;
    const Keys enter = [](FakeView& d) { d.pressEnter(); };
    const Keys space = [](FakeView& d) { d.pressSpace(); };
    const Ending endings[] = {
        {"Enter on OK", focusOn(kDezaraForm, "OKBtn", enter), true},
        {"Space on OK", focusOn(kDezaraForm, "OKBtn", space), true},
        {"Enter in a list", focusOn(kDezaraForm, "Brightness", enter), true},
        {"Enter on Cancel", focusOn(kDezaraForm, "CancelBtn", enter), false},
        {"Space on Cancel", focusOn(kDezaraForm, "CancelBtn", space), false},
        // Back from the lists to Cancel with Shift+Tab: Enter cancels.
        {"Shift+Tab to Cancel, Enter",
         [](FakeView& d) {
             d.pressTab(false);
             d.pressEnter();
         },
         false},
        {"Escape", [](FakeView& d) { d.pressEscape(); }, false},
        {"close box", [](FakeView& d) { d.closeBox(); }, false},
    };
    view().pick(Algorithm, 1);
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.how);
        window->forms->dezara.setOptions({1, 3, 4}); // a choice confirmed earlier
        host->dialogs.answers.push_back([&ending](FakeView& d) {
            d.setFocus(OKBtn); // where it opens
            d.pressTab();      // Cancel
            d.pressTab();      // the screen format
            d.pressArrow(1);   // 1 -> 2
            ending.keys(d);
            return mrNone;
        });
        click(AlgoOptions);
        const DezaraOptions now = window->forms->dezara.options();
        EXPECT_EQ(now.formatScreen, ending.kept ? 2 : 1);
        EXPECT_EQ(now.movIndex, 3);
    }
}

TEST_F(Keyboard, TheChooserEndsAsTheFocusedButtonSays) {
    using namespace chooser_controls;
    const std::filesystem::path saved = host->root / "saved";
    putDisc(saved / "a", "dvd2");
    putDisc(saved / "b", "dvd1");
    const Ending endings[] = {
        {"Enter in the list", [](FakeView& d) { d.pressEnter(); }, true},
        {"Shift+Tab to Cancel, Enter",
         [](FakeView& d) {
             d.pressTab(false);
             d.pressEnter();
         },
         false},
        {"Tab to OK, Space",
         [](FakeView& d) {
             d.pressTab();
             d.pressSpace();
         },
         true},
        {"Escape", [](FakeView& d) { d.pressEscape(); }, false},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.how);
        host->dialogs.answers.push_back([&ending](FakeView& d) {
            EXPECT_EQ(d.focus(), OKBtn);
            d.pressTab();    // Cancel
            d.pressTab();    // the list
            d.pressArrow(1); // the first row
            ending.keys(d);
            return mrNone;
        });
        startWith("StartDir=" + pathToBytes(saved) + "\r\n");
        view().activate();
        EXPECT_EQ(view().items(Times).empty(), !ending.kept);
    }
}

TEST_F(Keyboard, TabGoesRoundEachPageWithTheTabStripOneStop) {
    // The first page as the user meets it: Dezara off, so its options are
    // disabled and skipped.
    EXPECT_EQ(names(kMainForm, tabCycle(view(), PageControl1, true)),
              (std::vector<std::string>{"PageControl1", "Times", "LdButton", "ncd", "size", "audio",
                                        "Algorithm", "button2", "SheetBtn", "PlanBtn"}));
    view().pick(Algorithm, 1);
    const std::vector<ControlId> forward = tabCycle(view(), Times, true);
    EXPECT_EQ(forward.size(), 11u);
    std::vector<ControlId> backward = tabCycle(view(), Times, false);
    std::reverse(backward.begin() + 1, backward.end());
    EXPECT_EQ(backward, forward);

    // Every page: the tab strip and that page's controls, nothing else.
    for (const ControlId page : pagesOf(kMainForm, PageControl1)) {
        SCOPED_TRACE(kMainForm[page].name);
        view().showPage(page);
        for (const ControlId stop : tabCycle(view(), PageControl1, true)) {
            EXPECT_TRUE(stop == PageControl1 || kMainForm[stop].parent == kMainForm[page].name)
                << kMainForm[stop].name;
        }
    }
    // A hidden control is no stop: the drive list goes with AutoDVD.
    view().showPage(TabSheet6);
    view().setFocus(AutoDVD);
    view().pressSpace();
    view().pressTab();
    EXPECT_EQ(view().focus(), AutoDir);
}

TEST_F(Keyboard, TabGoesRoundEachDialog) {
    for (FakeView* dialog : {&window->dezaraView, &window->chooserView, &window->sheetView}) {
        const FormDesign& form = dialog->design();
        SCOPED_TRACE(form.name);
        // Every control but the bevel and the labels, in the table's order.
        std::vector<std::string> expected;
        for (const ControlDesign& c : form.controls) {
            if (c.kind != ControlKind::Label && c.kind != ControlKind::Bevel) {
                expected.emplace_back(c.name);
            }
        }
        const ControlId first = form.idAt(form.indexOf(expected.front()));
        EXPECT_EQ(names(form, tabCycle(*dialog, first, true)), expected);
    }
}

TEST_F(Keyboard, EnterOnTheMainWindowPressesTheFocusedButtonElseThePagesDefault) {
    type(Times, "1h 45m 30s");
    type(audio, "128");
    view().setFocus(size);
    view().pressEnter(); // the first page's default: "Calculate!"
    EXPECT_EQ(text(res), "756");

    host->dialogs.answers.push_back([](FakeView& sheet) {
        sheet.pressEnter(); // its Close
        return mrNone;
    });
    view().setFocus(SheetBtn);
    view().pressEnter();
    EXPECT_EQ(host->dialogs.shownDialogs, std::vector<std::string>{"Calculation sheet"});

    // The frame-size page has no default button: Enter in a field does nothing.
    view().showPage(TabSheet2);
    type(msx, "720");
    type(msy, "576");
    view().pressEnter();
    EXPECT_EQ(text(Res2), "");
    view().setFocus(BitBtn1);
    view().pressEnter();
    EXPECT_EQ(text(Res2), "600 x 432");
}

TEST_F(Keyboard, ThePageKeysTakeTheFocusToTheNewPage) {
    view().setFocus(Times);
    std::vector<std::string> focused;
    for (int i = 0; i < 6; ++i) {
        view().raise({EventKind::NextPage, {}});
        focused.emplace_back(kMainForm[*view().focus()].name);
    }
    // The About page has no control: the tab strip, and on from there.
    EXPECT_EQ(focused, (std::vector<std::string>{"msx", "ComboBox1", "AutoCalc", "PageControl1",
                                                 "Languages", "Times"}));
}

TEST_F(Keyboard, TheDefaultFrameFollowsTheFocus) {
    using namespace dezara_controls;
    const FakeView& d = window->dezaraView;
    const ControlId cancel = kDezaraForm.idAt(kDezaraForm.indexOf("CancelBtn"));
    EXPECT_EQ(defaultFrameButton(d, std::nullopt), OKBtn);
    EXPECT_EQ(defaultFrameButton(d, cancel), cancel);
    EXPECT_EQ(defaultFrameButton(d, FormatScreen), OKBtn);
    EXPECT_EQ(defaultFrameButton(view(), Times), button2);
    view().showPage(TabSheet2);
    EXPECT_EQ(defaultFrameButton(view(), msx), std::nullopt);
}

TEST(Mnemonics, EachButtonOfADialogItsOwnLetterAndNoneOnTheMainWindow) {
    const auto letters = [](const FormDesign& form) {
        std::map<std::string, char> out;
        for (const auto& [id, letter] : mnemonicsOf(form)) {
            out.emplace(form[id].name, letter);
        }
        return out;
    };
    EXPECT_EQ(letters(kDezaraForm),
              (std::map<std::string, char>{{"OKBtn", 'O'}, {"CancelBtn", 'C'}}));
    EXPECT_EQ(letters(kChooserForm),
              (std::map<std::string, char>{{"OKBtn", 'O'}, {"CancelBtn", 'C'}}));
    // "Close" after "Copy": its first letter is taken, its second is free.
    EXPECT_EQ(letters(kSheetForm),
              (std::map<std::string, char>{{"CopyBtn", 'C'}, {"CloseBtn", 'L'}}));
    EXPECT_EQ(letters(kPlanForm), (std::map<std::string, char>{{"AudioKeep", 'K'},
                                                               {"SubtitleKeep", 'E'},
                                                               {"CopyBtn", 'C'},
                                                               {"CopySheetBtn", 'O'},
                                                               {"UseBtn", 'U'},
                                                               {"CloseBtn", 'L'}}));
    EXPECT_TRUE(letters(kMainForm).empty());

    EXPECT_EQ(markedCaption("Close", 'L'), "C&lose");
    EXPECT_EQ(markedCaption("R&D", 'R'), "&R&&D"); // an '&' of the caption shows as it is
    EXPECT_EQ(markedCaption("Über", std::nullopt), "Über");
}

} // namespace
} // namespace kelm::test
