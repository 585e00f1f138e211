// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/calc/sheetdlg.h"

#include "core/common/intconv.h"
#include "window/guard.h"

namespace kelm {

namespace {
using namespace sheet_controls;
} // namespace

SheetDlg::SheetDlg(FormView& view, Dialogs& dialogs, Clipboard& clipboard)
    : view_(view), dialogs_(dialogs), clipboard_(clipboard), keys_(view, this) {}

void SheetDlg::show(const std::string& text) {
    view_.setText(Sheet, text);
    open_ = true;
    dialogs_.showModal(view_);
    open_ = false;
}

void SheetDlg::CopyBtnClick() {
    runGuarded(dialogs_, [this] { clipboard_.setText(view_.text(Sheet)); });
}

void SheetDlg::handle(const Event& event) {
    if (event.kind == EventKind::Click && event.control == CopyBtn) {
        CopyBtnClick();
    }
}

std::string sheetFor(const BitrateInputs& in, const FrameRateChoice& rate) {
    try {
        const std::optional<std::int32_t> bitrate = computeVideoBitrate(in);
        if (!bitrate) {
            return in.algorithm < 0 ? "No method is selected.\n"
                                    : "No running time: type one, or open a title file.\n";
        }
        const std::optional<BitrateSheet> sheet = makeBitrateSheet(in, *bitrate, rate);
        if (!sheet) {
            return "No running time: type one, or open a title file.\n";
        }
        return sheetText(*sheet);
    } catch (const ConvertError& e) {
        return "No bitrate: " + e.field() + ": " + e.what() + ".\n";
    } catch (const std::exception& e) {
        return std::string("No bitrate: ") + e.what() + ".\n";
    }
}

} // namespace kelm
