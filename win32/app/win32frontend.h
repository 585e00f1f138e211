// SPDX-License-Identifier: GPL-3.0-or-later
// The Win32 front end: the program's forms as native windows, and the
// message loop. How a key press becomes a bitrate on the clipboard is told
// once, in the README ("From a key press to the clipboard").
#pragma once

#include "window/program.h"

#include <windows.h>

#include <memory>
#include <vector>

namespace kelm {

class FormWindow;

class Win32FrontEnd final : public FrontEnd {
public:
    // `dpi`: the scale of every window (0: the screen's).
    explicit Win32FrontEnd(int dpi = 0);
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
    int dpi_ = 0;
};

} // namespace kelm
