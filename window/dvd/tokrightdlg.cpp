// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/dvd/tokrightdlg.h"

#include "window/shown.h"

namespace kelm {

namespace {
using namespace chooser_controls;
} // namespace

TOKRightDlg::TOKRightDlg(FormView& view, Dialogs& dialogs)
    : view_(view), dialogs_(dialogs), keys_(view, this) {}

TOKRightDlg::Choice TOKRightDlg::choose(const std::vector<std::string>& dirs) {
    std::vector<std::string> rows;
    for (const std::string& dir : dirs) {
        rows.push_back(shownName(dir));
    }
    view_.setItems(Directories, rows);
    // Nothing is chosen until the user moves to the list.
    view_.setItemIndex(Directories, -1);
    view_.setFocus(OKBtn);
    Choice choice;
    choice.ok = dialogs_.showModal(view_) == mrOk;
    const int row = view_.itemIndex(Directories);
    if (choice.ok && row >= 0 && static_cast<std::size_t>(row) < dirs.size()) {
        choice.dir = dirs[static_cast<std::size_t>(row)];
    }
    return choice;
}

void TOKRightDlg::DirectoriesDblClick() {
    view_.endModal(mrOk); // as a press of OK
}

void TOKRightDlg::handle(const Event& event) {
    if (event.kind == EventKind::DoubleClick && event.control == Directories) {
        DirectoriesDblClick();
    }
}

} // namespace kelm
