// SPDX-License-Identifier: GPL-3.0-or-later
// What the Win32 window tests share: the real windows and dialogs of the
// program made by the Win32 front end, on the real clipboard and dialogs of
// the system (each test process has a window station and desktop of its
// own, see main.cpp), with temporary folders for its files. Keys go in as a
// person's do, through SendInput to the control with the focus, and the
// message loop of the program delivers them. A dialog is answered by a
// scripted step run when it is activated; an unscripted one fails the test
// and is closed, never left waiting.
#pragma once

#include "platform/pathtext.h"
#include "tests/support/fakeservices.h"
#include "tests/support/tempfolder.h"
#include "tests/support/testhost.h"
#include "tests/support/windowsclipboard.h"
#include "win32/app/win32frontend.h"
#include "win32/toolkit/formwindows.h"
#include "win32/toolkit/hostservices.h"
#include "win32/toolkit/messageloop.h"
#include "win32/toolkit/widetext.h"
#include "window/dialogforms.h"
#include "window/mainform.h"
#include "window/programforms.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kelm::test {

// --- keys, as a person presses them ---

inline INPUT keyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    if (key == VK_PRIOR || key == VK_NEXT || key == VK_LEFT || key == VK_RIGHT || key == VK_UP ||
        key == VK_DOWN || key == VK_HOME || key == VK_END || key == VK_DELETE) {
        input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    }
    return input;
}

// Presses `key` with the modifier keys held (VK_CONTROL, VK_SHIFT, VK_MENU).
inline void sendKey(WORD key, std::initializer_list<WORD> modifiers = {}) {
    std::vector<INPUT> inputs;
    for (const WORD modifier : modifiers) {
        inputs.push_back(keyInput(modifier, false));
    }
    inputs.push_back(keyInput(key, false));
    inputs.push_back(keyInput(key, true));
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it) {
        inputs.push_back(keyInput(*it, true));
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Types `text` (UTF-8) character by character.
inline void sendText(std::string_view text) {
    std::vector<INPUT> inputs;
    for (const wchar_t c : wideText(text)) {
        for (const bool up : {false, true}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = c;
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            inputs.push_back(input);
        }
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Lets the program take every message waiting, the keys sent included.
inline void pump() {
    for (int i = 0; i < 3; ++i) {
        deliverWaiting();
    }
}

inline std::string textOf(HWND window) {
    return utf8Text(windowText(window));
}

// --- scripted answers to dialogs ---

// Answers each dialog as it is activated with the next scripted step; a
// step gets the dialog's window and acts on it as a person would (keys,
// the close box). A dialog with no step left fails the test and is closed.
class DialogScript {
public:
    using Step = std::function<void(HWND dialog)>;

    explicit DialogScript(HWND mainWindow);
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    void then(Step step) { steps_.push_back(std::move(step)); }
    bool done() const { return steps_.empty(); }
    // The captions of the dialogs answered, in order.
    const std::vector<std::string>& shown() const { return shown_; }

private:
    static LRESULT CALLBACK hook(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK runner(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void answer(HWND dialog);

    HWND main_;
    HWND runner_ = nullptr;
    HHOOK hook_ = nullptr;
    std::deque<Step> steps_;
    std::vector<std::string> shown_;
    static DialogScript* current_;
};

// --- the program's windows on temporary folders ---

// The Win32 window's host: temporary folders, the real clipboard and
// dialogs, fakes for the rest.
using Win32Host = TestHost<Win32Clipboard, Win32Dialogs>;

// The program's windows as runProgram makes them, the main window shown and
// active, with the timer running as in the program.
struct Win32Window {
    Win32FrontEnd frontEnd;
    FormView& mainView;
    FormView& chooserView;
    FormView& dezaraView;
    FormView& sheetView;
    FormView& searchView;
    FormView& planView;
    std::unique_ptr<ProgramForms> forms;

    // `dpi`: the scale of its windows (0: the screen's). `beforeForms` runs
    // once the windows exist, before the window layer's forms are made on
    // them (whose start-up may show a dialog to answer).
    explicit Win32Window(const AppContext& context, int dpi = 0,
                         const std::function<void(Win32Window&)>& beforeForms = {})
        : Win32Window(context, Screen(dpi), beforeForms) {}
    // Every window on one monitor: a work area and a DPI.
    Win32Window(const AppContext& context, const Screen& screen,
                const std::function<void(Win32Window&)>& beforeForms = {})
        : frontEnd(screen), mainView(frontEnd.createForm(kMainForm)),
          chooserView(frontEnd.createForm(kChooserForm)),
          dezaraView(frontEnd.createForm(kDezaraForm)), sheetView(frontEnd.createForm(kSheetForm)),
          searchView(frontEnd.createForm(kSearchForm)), planView(frontEnd.createForm(kPlanForm)) {
        if (beforeForms) {
            beforeForms(*this);
        }
        forms = std::make_unique<ProgramForms>(
            FormViews{mainView, chooserView, dezaraView, sheetView, searchView, planView}, context);
    }
    ~Win32Window() { close(); }
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    void show() {
        frontEnd.showMain(mainView);
        pump();
    }
    // Destroys the window layer's forms: the settings are saved.
    void close() { forms.reset(); }
    HWND main() const { return frontEnd.mainWindow(); }
    HWND control(std::string_view name) const {
        return view().hwndOf(kMainForm.idAt(kMainForm.indexOf(name)));
    }
    Win32FormView& view() const { return static_cast<Win32FormView&>(mainView); }
    Win32FormView& dialogView(FormView& view) const { return static_cast<Win32FormView&>(view); }
};

// Where keys typed into a field go: an edit, or an editable list's edit.
inline HWND typingTarget(HWND field) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (GetComboBoxInfo(field, &info) && info.hwndItem != nullptr && info.hwndItem != field) {
        return info.hwndItem;
    }
    return field;
}

// --- what the windows show ---

// What a control shows cut, if anything: its caption needs more room than
// it has, or it reaches outside what it sits on; "" when nothing is.
std::string cutCaption(Win32FormView& view, ControlId id);

// How each control of a window looks, a line each: its place on what it
// sits on, its font, whether its caption wraps, its picture's size. Two
// windows of one form at one scale look the same however they came to it.
std::vector<std::string> looks(Win32FormView& view);

// Replaces a field's text by typing, as a person does: the field focused,
// all of its text selected, key by key.
inline void typeInto(HWND field, std::string_view text) {
    SetFocus(field);
    SendMessageW(typingTarget(field), EM_SETSEL, 0, -1);
    if (text.empty()) {
        sendKey(VK_DELETE);
    } else {
        sendText(text);
    }
    pump();
}

} // namespace kelm::test
