// SPDX-License-Identifier: GPL-3.0-or-later
// The Win32 windows a form table becomes. The main window: a normal
// top-level window of fixed size with a system menu, a minimise box and a
// close box, at its design position on the primary monitor's work area; it
// reports its activation, and closing it hides it and ends the event loop
// (the controls stay for the settings to be read). A dialog: a fixed frame
// owned by the main window, made when it is first needed, centred on the
// work area of the monitor its owner is on, shown modally until the window
// layer ends it (its close box is reported to the layer); its keys are the
// message loop's (messageloop.h). Each window is scaled by its monitor's
// DPI, kept wholly on that monitor's work area, and rescaled when the
// system says its DPI changed (WM_DPICHANGED) or a dialog opens on a
// monitor of another DPI.
#pragma once

#include "win32/toolkit/screen.h"
#include "win32/toolkit/win32formview.h"

#include <windows.h>

#include <memory>

namespace kelm {

class FormWindow {
public:
    // `owner`: the main window, for a dialog; null for the main window.
    // `screen`: where it opens and at which DPI.
    FormWindow(const FormDesign& form, HWND owner, const Screen& screen);
    // `dpi`: the scale of its controls (0: its monitor's).
    FormWindow(const FormDesign& form, HWND owner, int dpi = 0)
        : FormWindow(form, owner, Screen(dpi)) {}
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // The window, made with its controls if it was not yet.
    HWND handle();
    Win32FormView& view() { return *view_; }
    bool isMain() const { return owner_ == nullptr; }

    // Rescales the window and its controls to `dpi`, its frame's top left
    // corner at `where` (screen pixels), the whole kept on the work area.
    void rescale(int dpi, POINT where);

    // Shows the main window and asks for it to be activated.
    void show();
    // Shows a dialog modally until it ends; returns mrOk or mrCancel.
    int runModal();

    // The form window `window` is, or belongs to; null for none of ours.
    static FormWindow* of(HWND window);

    // The form window's own messages.
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    // Makes the window and its controls, at the DPI of the monitor it opens on.
    void build();
    DWORD style() const;
    DWORD exStyle() const;
    // The frame round the form's client area at `dpi`, at 0,0.
    RECT frameAt(int dpi) const;
    // Makes the client area the form's at `dpi`, the frame kept on `workArea`.
    void fitFrame(int dpi, const RECT& workArea);
    // The focus the program asked for, else the one the window had when it
    // was last left, else its first control.
    void takeFocus();

    const FormDesign& form_;
    HWND owner_;
    Screen screen_;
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
