// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt front end: the program's forms as Qt windows, and Qt's event loop.
// How a key press becomes a bitrate on the clipboard is told once, in the
// README ("From a key press to the clipboard").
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
