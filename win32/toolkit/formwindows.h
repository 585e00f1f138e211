// SPDX-License-Identifier: GPL-3.0-or-later
// The Win32 windows a form table becomes. The main window: a normal
// top-level window of fixed size with a system menu, a minimise box and a
// close box, at its design position; it reports its activation, and closing
// it hides it and ends the event loop (the controls stay for the settings to
// be read). A dialog: a fixed frame owned by the main window, centred on the
// screen, shown modally until the window layer ends it (its close box is
// reported to the layer); its keys are the message loop's (messageloop.h).
#pragma once

#include "win32/toolkit/win32formview.h"

#include <windows.h>

#include <memory>

namespace kelm {

class FormWindow {
public:
    // `owner`: the main window, for a dialog; null for the main window.
    // `dpi`: the scale of its controls (0: the system's).
    FormWindow(const FormDesign& form, HWND owner, int dpi = 0);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND handle() const { return hwnd_; }
    Win32FormView& view() { return *view_; }
    bool isMain() const { return owner_ == nullptr; }

    // Shows the main window and asks for it to be activated.
    void show();
    // Shows a dialog modally until it ends; returns mrOk or mrCancel.
    int runModal();

    // The form window `window` is, or belongs to; null for none of ours.
    static FormWindow* of(HWND window);

    // The form window's own messages.
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    // The focus the program asked for, else the one the window had when it
    // was last left, else its first control.
    void takeFocus();

    HWND owner_;
    HWND hwnd_ = nullptr;
    HWND lastFocus_ = nullptr;
    std::unique_ptr<Win32FormView> view_;
    // A dialog's run: ended by the window layer, with its result.
    bool modalEnded_ = true;
    int modalResult_ = mrCancel;
};

// Registers the window classes of forms and pages and the common controls;
// called once before the first form.
void registerWindowClasses();

} // namespace kelm
