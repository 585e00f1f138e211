// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/calc/tdezaradlg.h"

#include "window/app/captions.h"

namespace kelm {

namespace {
using namespace dezara_controls;
} // namespace

TDezaraDlg::TDezaraDlg(FormView& view, Dialogs& dialogs)
    : view_(view), dialogs_(dialogs), keys_(view, nullptr) {}

int TDezaraDlg::ShowLocalized(const std::filesystem::path& languageFile) {
    if (!languageFile.empty()) {
        applyLanguageFile(view_, languageFile);
    }
    return dialogs_.showModal(view_) == mrOk ? mrOk : mrCancel;
}

DezaraOptions TDezaraDlg::options() const {
    return {view_.itemIndex(FormatScreen), view_.itemIndex(MovIndex), view_.itemIndex(Brightness)};
}

void TDezaraDlg::setOptions(const DezaraOptions& options) {
    view_.setItemIndex(FormatScreen, options.formatScreen);
    view_.setItemIndex(MovIndex, options.movIndex);
    view_.setItemIndex(Brightness, options.brightness);
}

} // namespace kelm
