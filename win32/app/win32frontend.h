// SPDX-License-Identifier: GPL-3.0-or-later
// The Win32 front end: the program's forms as native windows, and the
// message loop. How a key press becomes a bitrate on the clipboard is told
// once, in the README ("From a key press to the clipboard").
#pragma once

#include "win32/toolkit/screen.h"
#include "window/program.h"

#include <windows.h>

#include <memory>
#include <vector>

namespace kelm {

class FormWindow;

class Win32FrontEnd final : public FrontEnd {
public:
    // `screen`: where the windows open, and at which DPI.
    explicit Win32FrontEnd(const Screen& screen);
    // `dpi`: the scale of every window (0: its monitor's).
    explicit Win32FrontEnd(int dpi = 0) : Win32FrontEnd(Screen(dpi)) {}
    ~Win32FrontEnd() override;
    Win32FrontEnd(const Win32FrontEnd&) = delete;
    Win32FrontEnd& operator=(const Win32FrontEnd&) = delete;

    void setApplicationTitle(std::string_view title) override;
    FormView& createForm(const FormDesign& form) override;
    void destroyForm(FormView& view) override;
    void showMain(FormView& view) override;
    int runEventLoop() override;

    // The window a view belongs to.
    FormWindow* windowOf(FormView& view) const;
    // The main window, once made; null before.
    HWND mainWindow() const { return main_; }

private:
    std::vector<std::unique_ptr<FormWindow>> windows_;
    HWND main_ = nullptr;
    Screen screen_;
};

} // namespace kelm
