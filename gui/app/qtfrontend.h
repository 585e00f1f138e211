// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt front end: the program's forms as Qt windows, and Qt's event loop.
//
// How a key press becomes a bitrate on the clipboard here: the keys typed
// into `Times` are Qt's own (a QComboBox's edit); a click on "Calculate!",
// or Enter (MainWindow routes it), or the timer, is forwarded by the view
// (gui/toolkit/qtformview.cpp) as an event to the window layer's TForm1
// (window/tform1.cpp), whose calculator reads the fields back through the
// view and puts the result on the clipboard through QtClipboard.
#pragma once

#include "window/program.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace kelm {

class QtFrontEnd final : public FrontEnd {
public:
    QtFrontEnd();
    ~QtFrontEnd() override;
    QtFrontEnd(const QtFrontEnd&) = delete;
    QtFrontEnd& operator=(const QtFrontEnd&) = delete;

    void setApplicationTitle(std::string_view title) override;
    FormView& createForm(const FormDesign& form) override;
    void destroyForm(FormView& view) override;
    void showMain(FormView& view) override;
    int runEventLoop() override;

    // The window a view belongs to.
    QWidget* windowOf(FormView& view) const;

private:
    std::vector<std::unique_ptr<QWidget>> windows_;
};

} // namespace kelm
