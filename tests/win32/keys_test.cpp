// SPDX-License-Identifier: GPL-3.0-or-later
// Keys pressed in the real Win32 controls: the page keys from every kind of
// control on every page, every way of ending the Dezara dialog and the
// directory chooser (the dialog keys of the system: Enter, Space, Escape,
// Alt+letter, the close box), and Escape stopping a long start-up search.
#include "tests/support/heldsearch.h"
#include "tests/win32/support.h"

#include <commctrl.h>

using namespace kelm;
using namespace kelm::test;

namespace {

using namespace main_controls;

// Each test starts from a freshly made and shown main window, because SetUp calls start.
class Win32KeysTest : public testing::Test {
protected:
    void SetUp() override { start(); }
    // The script is released before the window it watches, so its hook and runner window are gone
    // before the window is destroyed.
    void TearDown() override {
        script.reset();
        window.reset();
    }
    // The script is made before show, so a dialog that the window opens while showing is already
    // caught by the hook and answered.
    void start() {
        script.reset();
        window.reset();
        window = std::make_unique<Win32Window>(host.context());
        script = std::make_unique<DialogScript>(window->main());
        window->show();
    }
    // Handle of a main-form control, looked up by its table name.
    HWND the(std::string_view name) const { return window->control(name); }
    // Zero-based index of the selected tab, which the tests compare against page numbers 0 to 5.
    int page() const { return TabCtrl_GetCurSel(the("PageControl1")); }

    Win32Host host;
    std::unique_ptr<Win32Window> window;
    std::unique_ptr<DialogScript> script;
};

// Each control is listed with the page it sits on, and each key with the page step it should make.
TEST_F(Win32KeysTest, PageKeysTurnThePageFromEveryKindOfControl) {
    // An editable list, a fixed list, an edit, a check box, a button and a
    // list box, on every page.
    const std::pair<const char*, int> where[] = {
        {"Times", 0},    {"Algorithm", 0}, {"button2", 0},   {"msx", 1},
        {"pg", 1},       {"algo", 1},      {"BitBtn1", 1},   {"ComboBox1", 2},
        {"AutoCalc", 3}, {"DirLevel", 3},  {"SelDirBtn", 3}, {"Languages", 5},
    };
    // One page key: the key, the modifiers held with it, and +1 or -1 for the page it should move
    // to.
    const struct {
        WORD key;
        std::initializer_list<WORD> modifiers;
        int step;
    } keys[] = {{VK_TAB, {VK_CONTROL}, 1},
                {VK_NEXT, {VK_CONTROL}, 1},
                {VK_TAB, {VK_CONTROL, VK_SHIFT}, -1},
                {VK_PRIOR, {VK_CONTROL}, -1}};
    Win32FormView& view = window->view();
    for (const auto& [name, on] : where) {
        // The control's id comes from its position in the main form's table.
        const ControlId id = kMainForm.idAt(kMainForm.indexOf(name));
        for (const auto& key : keys) {
            SCOPED_TRACE(std::string(name) + " step " + std::to_string(key.step));
            // Every key starts again from the control's own page, found as the table parent of the
            // control, so each step is measured from a known page.
            view.setCurrentPage(PageControl1,
                                kMainForm.idAt(kMainForm.indexOf(kMainForm[id].parent)));
            ASSERT_EQ(page(), on);
            // Focus is set and pumped before the snapshot, so focus messages cannot change the
            // text, item or check that are recorded next.
            SetFocus(view.hwndOf(id));
            pump();
            // The control's state is recorded here and checked after the key, so a page key that
            // also typed, moved a list or toggled a box fails.
            const std::string text = view.text(id);
            const int item = view.itemIndex(id);
            const bool checked = view.checked(id);
            sendKey(key.key, key.modifiers);
            pump();
            // Adding 6 keeps the sum non-negative before the modulo: button2 on page 0 with step
            // -1 gives (0-1+6)%6 = 5, and Languages on page 5 with +1 gives 0.
            EXPECT_EQ(page(), (on + key.step + 6) % 6);
            EXPECT_EQ(view.text(id), text);
            EXPECT_EQ(view.itemIndex(id), item);
            EXPECT_EQ(view.checked(id), checked);
        }
    }
    EXPECT_EQ(textOf(the("audio")), "96"); // the audio picker never ran
}

TEST_F(Win32KeysTest, PageKeysWrapAroundBothEnds) {
    // Focus goes to the edit inside the Times list, which is where typing lands.
    SetFocus(typingTarget(the("Times")));
    // Six Ctrl+PageDown presses from page 0 visit 1 to 5 and then, at i = 6, page 0 again;
    // Ctrl+PageUp from there wraps back to 5.
    for (int i = 1; i <= 6; ++i) {
        sendKey(VK_NEXT, {VK_CONTROL});
        pump();
        EXPECT_EQ(page(), i % 6);
    }
    sendKey(VK_PRIOR, {VK_CONTROL});
    pump();
    EXPECT_EQ(page(), 5);
}

// How a user can end a dialog; every way but OK counts as Cancel.
enum class Close {
    EnterOnOk,
    SpaceOnOk,
    AltO,
    // The test below expects Enter in a list to keep the choice, as OK does.
    EnterInAList,
    EnterOnCancel,
    SpaceOnCancel,
    AltC,
    Escape,
    CloseBox
};

// Finds the dialog's OK and Cancel buttons and its Brightness list by id, which is kFirstControlId
// plus the control's index in the Dezara table, then ends the dialog the chosen way.
void closeBy(HWND dialog, Close how) {
    HWND ok = GetDlgItem(dialog, kFirstControlId + static_cast<int>(kDezaraForm.indexOf("OKBtn")));
    HWND cancel =
        GetDlgItem(dialog, kFirstControlId + static_cast<int>(kDezaraForm.indexOf("CancelBtn")));
    HWND list =
        GetDlgItem(dialog, kFirstControlId + static_cast<int>(kDezaraForm.indexOf("Brightness")));
    switch (how) {
    case Close::EnterOnOk:
        SetFocus(ok);
        sendKey(VK_RETURN);
        break;
    case Close::SpaceOnOk:
        SetFocus(ok);
        sendKey(VK_SPACE);
        break;
    // No focus is set: Alt+O has to work through the button's access key from wherever the focus
    // is.
    case Close::AltO:
        sendKey('O', {VK_MENU});
        break;
    case Close::EnterInAList:
        SetFocus(list);
        sendKey(VK_RETURN);
        break;
    case Close::EnterOnCancel:
        SetFocus(cancel);
        sendKey(VK_RETURN);
        break;
    case Close::SpaceOnCancel:
        SetFocus(cancel);
        sendKey(VK_SPACE);
        break;
    case Close::AltC:
        sendKey('C', {VK_MENU});
        break;
    case Close::Escape:
        sendKey(VK_ESCAPE);
        break;
    case Close::CloseBox:
        // The close box is reached by posting the system close command, not by a key.
        PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    }
}

// Each case says how the dialog is ended and whether the edited choice must survive.
TEST_F(Win32KeysTest, EveryWayOfEndingTheDezaraDialog) {
    const struct {
        Close how;
        const char* name;
        bool kept;
    } cases[] = {
        {Close::EnterOnOk, "Enter on OK", true},
        {Close::SpaceOnOk, "Space on OK", true},
        {Close::AltO, "Alt+O", true},
        {Close::EnterInAList, "Enter in a list", true},
        {Close::EnterOnCancel, "Enter on Cancel", false},
        {Close::SpaceOnCancel, "Space on Cancel", false},
        {Close::AltC, "Alt+C", false},
        {Close::Escape, "Escape", false},
        {Close::CloseBox, "close box", false},
    };
    // One Down from the current algorithm selects Dezara, and the options button has to be enabled
    // before any case can open the dialog.
    SetFocus(the("Algorithm"));
    sendKey(VK_DOWN); // "Dezara": the options button is enabled
    pump();
    ASSERT_TRUE(IsWindowEnabled(the("AlgoOptions")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This is reset for every case, so a choice kept by the previous case cannot make a Cancel
        // look like a keep.
        window->forms->dezara.setOptions({1, 3, 4}); // a choice confirmed earlier
        bool okFocused = false;
        // The step runs once the dialog is active. It first records whether OK starts with the
        // focus, then edits two lists and ends the dialog.
        script->then([&okFocused, how = c.how](HWND d) {
            okFocused =
                GetFocus() ==
                GetDlgItem(d, kFirstControlId + static_cast<int>(kDezaraForm.indexOf("OKBtn")));
            // Tab order is the table's: OK, Cancel, then the three lists.
            sendKey(VK_TAB);
            // The second Tab passes Cancel and lands on FormatScreen.
            sendKey(VK_TAB);
            sendKey(VK_DOWN); // FormatScreen: 1 -> 2
            sendKey(VK_TAB);
            sendKey(VK_HOME); // MovIndex: 3 -> 0
            // The list changes are processed before the dialog is closed, so closing sees the new
            // indexes.
            pump();
            closeBy(d, how);
        });
        SetFocus(the("AlgoOptions"));
        sendKey(VK_RETURN); // Enter on a focused button presses it
        pump();
        EXPECT_TRUE(okFocused);
        const DezaraOptions now = window->forms->dezara.options();
        // Kept means FormatScreen 2 and MovIndex 0, with Brightness still at its untouched 4;
        // anything else must leave the earlier {1, 3, 4}.
        const DezaraOptions expected = c.kept ? DezaraOptions{2, 0, 4} : DezaraOptions{1, 3, 4};
        EXPECT_EQ(now.formatScreen, expected.formatScreen);
        EXPECT_EQ(now.movIndex, expected.movIndex);
        EXPECT_EQ(now.brightness, expected.brightness);
        EXPECT_FALSE(IsWindowVisible(window->dialogView(window->dezaraView).window()));
    }
    // One dialog was shown per case, and every scripted step was consumed.
    EXPECT_TRUE(script->done());
    EXPECT_EQ(script->shown().size(), std::size(cases));
    EXPECT_EQ(script->shown().front(), "Dezara Options");
}

// A row of -1 chooses nothing. A loaded value of 0 expects one title of 7 s, 1 expects four titles
// showing 2 min 5 s, and -1 expects an empty list.
TEST_F(Win32KeysTest, TheChooserAnsweredWithKeys) {
    const struct {
        int row; // -1: none chosen
        Close how;
        int loaded; // -1: nothing
    } cases[] = {
        {1, Close::EnterInAList, 1},   {0, Close::EnterInAList, 0}, {1, Close::SpaceOnOk, 1},
        {1, Close::EnterOnCancel, -1}, {1, Close::Escape, -1},      {-1, Close::EnterOnOk, -1},
    };
    const std::filesystem::path saved = host.root / "saved";
    putDisc(saved / "a", "dvd2");
    putDisc(saved / "b", "dvd1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        bool okFocused = false;
        script.reset();
        window.reset(); // its settings saved first, then the start folder's
        // This is written after the old window is gone, so the new window reads this StartDir.
        writeFile(host.settingsPath(), "[Settings]\r\nStartDir=" + pathToBytes(saved) + "\r\n");
        window = std::make_unique<Win32Window>(host.context());
        script = std::make_unique<DialogScript>(window->main());
        script->then([&okFocused, c](HWND d) {
            const auto item = [d](const char* name) {
                return GetDlgItem(d,
                                  kFirstControlId + static_cast<int>(kChooserForm.indexOf(name)));
            };
            // Besides the focus on OK, the directory list must start with no selection.
            okFocused = GetFocus() == item("OKBtn") &&
                        SendMessageW(item("Directories"), LB_GETCURSEL, 0, 0) == LB_ERR;
            if (c.row >= 0) {
                sendKey(VK_TAB, {VK_SHIFT}); // back to the list
                // Since nothing starts selected, the first Down picks row 0, so row 1 takes two
                // presses: i runs from 0 to row inclusive.
                for (int i = 0; i <= c.row; ++i) {
                    sendKey(VK_DOWN);
                }
                pump();
            }
            switch (c.how) {
            case Close::EnterInAList:
                sendKey(VK_RETURN);
                break;
            case Close::SpaceOnOk:
                SetFocus(item("OKBtn"));
                sendKey(VK_SPACE);
                break;
            case Close::EnterOnCancel:
                SetFocus(item("CancelBtn"));
                sendKey(VK_RETURN);
                break;
            case Close::Escape:
                sendKey(VK_ESCAPE);
                break;
            // This covers EnterOnOk, which here is Enter with the focus still on OK.
            default:
                sendKey(VK_RETURN);
                break;
            }
        });
        window->show();
        // The chooser opens during show. This waits up to 20 rounds of 10 ms for its step to run.
        for (int i = 0; i < 20 && !script->done(); ++i) {
            pump();
            Sleep(10);
        }
        pump();
        EXPECT_TRUE(okFocused);
        const std::vector<std::string> titles = window->view().items(Times);
        // Cancel, Escape and OK with no row all leave nothing loaded.
        if (c.loaded < 0) {
            EXPECT_TRUE(titles.empty());
        } else {
            EXPECT_EQ(titles.size(), c.loaded == 0 ? 1u : 4u);
            EXPECT_EQ(textOf(the("Times")), c.loaded == 0 ? "0h 00m 07s" : "0h 02m 05s");
        }
    }
}

TEST_F(Win32KeysTest, EscapeInItsProgressStopsALongStartUpSearch) {
    // Searched in the order saved, a, b, c: held in b, one disc found.
    const std::filesystem::path saved = host.root / "saved";
    putDisc(saved / "a", "dvd2");
    putDisc(saved / "b", "dvd1");
    putDisc(saved / "c", "dvd1");
    script.reset();
    window.reset(); // its settings saved first, then the start folder's
    writeFile(host.settingsPath(), "[Settings]\r\nStartDir=" + pathToBytes(saved) + "\r\n");
    // The search is made to stop and hold inside folder b, given as bytes with a trailing
    // separator.
    HeldSearch held(withSeparator(pathToBytes(saved / "b")));
    AppContext context = host.context();
    context.discover = held.discover();
    context.searchDlgDelay = std::chrono::milliseconds(0);
    const auto item = [](HWND d, const char* name) {
        return GetDlgItem(d, kFirstControlId + static_cast<int>(kSearchForm.indexOf(name)));
    };
    std::string count;
    std::string folder;
    bool cancelFocused = false;
    // The script is made in this callback, which receives the window before the constructor
    // returns. The search and its progress dialog run during construction, as the done() check
    // right after it shows.
    window = std::make_unique<Win32Window>(context, 0, [&](Win32Window& w) {
        script = std::make_unique<DialogScript>(w.main());
        script->then([&](HWND d) {
            // Nothing on the progress dialog is read until the search is held in b.
            EXPECT_TRUE(held.waitUntilHeld());
            // Its timer shows where the search is.
            for (int i = 0; i < 500 && textOf(item(d, "FolderCount")) != "Folders searched: 3";
                 ++i) {
                pump();
                Sleep(2);
            }
            count = textOf(item(d, "FolderCount"));
            folder = textOf(item(d, "SearchedFolder"));
            cancelFocused = GetFocus() == item(d, "CancelBtn");
            // Escape with Cancel focused must stop the search.
            sendKey(VK_ESCAPE);
        });
    });
    EXPECT_TRUE(script->done());
    EXPECT_EQ(script->shown(), std::vector<std::string>{"Searching for DVDs..."});
    EXPECT_EQ(count, "Folders searched: 3");
    EXPECT_TRUE(folder.ends_with("b\\")) << folder;
    EXPECT_TRUE(cancelFocused);
    // Nothing is searched after the stop.
    EXPECT_TRUE(held.afterStop().empty());
    EXPECT_FALSE(IsWindowVisible(window->dialogView(window->searchView).window()));
    // What it found so far, one disc, is loaded.
    window->show();
    EXPECT_EQ(window->view().items(Times), std::vector<std::string>{"0h 00m 07s"});
    EXPECT_EQ(textOf(the("Times")), "0h 00m 07s");
}

} // namespace

// The selection of an editable list's field shows while the field has the
// focus, as in any other field: Tab away and it goes, Tab back and the whole
// text is selected again, so typing replaces it; an item the program picks
// while the focus is elsewhere leaves nothing selected there either.
TEST_F(Win32KeysTest, AnEditableListShowsItsSelectionOnlyWhileFocused) {
    // Reads the start and end of the selection in the control's edit.
    const auto selection = [this](const char* name) {
        DWORD from = 0;
        DWORD to = 0;
        SendMessageW(typingTarget(the(name)), EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                     reinterpret_cast<LPARAM>(&to));
        return std::pair{from, to};
    };
    Win32FormView& view = window->view();
    for (const char* name : {"Times", "ncd", "size", "audio", "pg", "DirLevel"}) {
        SCOPED_TRACE(name);
        const ControlId id = kMainForm.idAt(kMainForm.indexOf(name));
        view.setCurrentPage(PageControl1, kMainForm.idAt(kMainForm.indexOf(kMainForm[id].parent)));
        typeInto(the(name), "12");
        // Selects the whole text: 0 to -1 means everything.
        SendMessageW(typingTarget(the(name)), EM_SETSEL, 0, -1);
        sendKey(VK_TAB);
        pump();
        ASSERT_NE(GetFocus(), typingTarget(the(name)));
        // Once the focus has left, start equals end, so nothing is shown selected.
        EXPECT_EQ(selection(name).first, selection(name).second);
        // An item picked by the program while the field is unfocused must not create a selection
        // either.
        view.setItemIndex(id, 0);
        EXPECT_EQ(selection(name).first, selection(name).second);
        sendKey(VK_TAB, {VK_SHIFT});
        pump();
        ASSERT_EQ(GetFocus(), typingTarget(the(name)));
        const auto [from, to] = selection(name);
        // Coming back with Shift+Tab selects from 0 to the full text length, so typing replaces
        // it.
        EXPECT_EQ(from, 0u);
        EXPECT_EQ(to, static_cast<DWORD>(textOf(the(name)).size()));
    }
}
