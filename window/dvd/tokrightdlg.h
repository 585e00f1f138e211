// SPDX-License-Identifier: GPL-3.0-or-later
// The directory chooser: offered once at start-up when the DVD search found
// several folders. It opens with OK focused and no row chosen; OK (or a
// double click on a row) takes the row selected.
#pragma once

#include "window/dialogforms.h"
#include "window/host.h"
#include "window/rules/dialogkeys.h"

#include <optional>
#include <string>
#include <vector>

namespace kelm {

class TOKRightDlg : public EventHandler {
public:
    TOKRightDlg(FormView& view, Dialogs& dialogs);
    TOKRightDlg(const TOKRightDlg&) = delete;
    TOKRightDlg& operator=(const TOKRightDlg&) = delete;

    struct Choice {
        bool ok = false;                // closed with OK
        std::optional<std::string> dir; // the row selected then, as its bytes
    };
    // Lists `dirs` (bytes) as they are shown and asks the user.
    Choice choose(const std::vector<std::string>& dirs);

    void DirectoriesDblClick();
    void handle(const Event& event) override;

    FormView& view() { return view_; }

private:
    FormView& view_;
    Dialogs& dialogs_;
    DialogKeys keys_;
};

} // namespace kelm
