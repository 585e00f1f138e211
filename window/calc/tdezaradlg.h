// SPDX-License-Identifier: GPL-3.0-or-later
// The Dezara options dialog: screen format, movement and brightness, read by
// every Dezara calculation through their item indices. One for the whole
// run; its choices are not saved.
#pragma once

#include "core/calc/videobitrate.h"
#include "window/dialogforms.h"
#include "window/host.h"
#include "window/rules/dialogkeys.h"

#include <filesystem>

namespace kelm {

class TDezaraDlg {
public:
    TDezaraDlg(FormView& view, Dialogs& dialogs);

    // Applies the language file's captions to the labels (an empty path names
    // no file), shows the dialog modally and returns mrOk or mrCancel (Esc and
    // the close box count as Cancel).
    int ShowLocalized(const std::filesystem::path& languageFile);

    DezaraOptions options() const;
    void setOptions(const DezaraOptions& options);

    FormView& view() { return view_; }

private:
    FormView& view_;
    Dialogs& dialogs_;
    DialogKeys keys_; // its OK and Cancel; nothing else of it is handled
};

} // namespace kelm
