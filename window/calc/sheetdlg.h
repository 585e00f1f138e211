// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation sheet, one click from the result: every step from the
// running time to the bitrate and on to the predicted file, read-only, with
// a Copy button. While it is open the automatic calculation waits, so what
// Copy puts on the clipboard stays there to be pasted.
#pragma once

#include "core/calc/bitratesheet.h"
#include "window/dialogforms.h"
#include "window/host.h"
#include "window/rules/dialogkeys.h"

#include <string>

namespace kelm {

class SheetDlg : public EventHandler {
public:
    SheetDlg(FormView& view, Dialogs& dialogs, Clipboard& clipboard);
    SheetDlg(const SheetDlg&) = delete;
    SheetDlg& operator=(const SheetDlg&) = delete;

    // Shows `text` modally until it is closed.
    void show(const std::string& text);
    bool isOpen() const { return open_; }

    void CopyBtnClick();
    void handle(const Event& event) override;

    FormView& view() { return view_; }

private:
    FormView& view_;
    Dialogs& dialogs_;
    Clipboard& clipboard_;
    bool open_ = false;
    DialogKeys keys_;
};

// The sheet's text for the calculator's inputs, with the bitrate they give
// judged at `rate`; what stands in the way (no running time, a field that
// does not convert) otherwise.
std::string sheetFor(const BitrateInputs& in, const FrameRateChoice& rate);

} // namespace kelm
