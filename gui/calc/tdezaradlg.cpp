// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/calc/tdezaradlg.h"

#include "core/app/languages.h"
#include "gui/app/controls.h"
#include "gui/app/languagepage.h"

namespace kelm {

// Reuses the base dialog's bevel and buttons, resizing the bevel and moving OK and Cancel to fit
// the 335 by 141 client area.
TDezaraDlg::TDezaraDlg(ModalInteraction& modal, QWidget* parent)
    : TOKBottomDlg(parent), modal_(modal) {
    setObjectName(QStringLiteral("DezaraDlg"));
    setWindowTitle(QStringLiteral("Dezara Options"));
    setClientSize(335, 141);
    Bevel1->resize(321, 105);
    OKBtn->move(86, 116);
    CancelBtn->move(166, 116);

    RLabel1 = makeLabel(this, "RLabel1", QStringLiteral("Screen Format:"), 16, 24);
    RLabel2 =
        makeLabel(this, "RLabel2", QStringLiteral("Movement speed (1 = high; 5 = low)"), 16, 56);
    RLabel3 =
        makeLabel(this, "RLabel3", QStringLiteral("Brightness: (1 = dark; 5 = light)"), 16, 88);

    // A compact arrow leaves "16:9" room in 49 pixels.
    FormatScreen = makeNarrowList(this, "FormatScreen", textList(kScreenFormats), 272, 16, 49, 21);
    MovIndex = makeNarrowList(this, "MovIndex", textList(kFiveSteps), 272, 48, 49, 21);
    Brightness = makeNarrowList(this, "Brightness", textList(kFiveSteps), 272, 80, 49, 21);
    // Selects the indices of a default-constructed DezaraOptions, so options() returns those
    // before the dialog has ever been shown.
    setOptions(DezaraOptions{});

    // Tab goes from OK to Cancel and then down through the three lists.
    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, FormatScreen);
    setTabOrder(FormatScreen, MovIndex);
    setTabOrder(MovIndex, Brightness);
}

// The language file is applied again on every call whose path is non-empty. Only an accepted
// dialog maps to mrOk; any other result maps to mrCancel.
int TDezaraDlg::ShowLocalized(const std::filesystem::path& languageFile) {
    if (!languageFile.empty()) {
        applyLanguageFile(this, languageFile, kDezaraTranslatable);
    }
    return modal_.execDialog(*this) == QDialog::Accepted ? mrOk : mrCancel;
}

DezaraOptions TDezaraDlg::options() const {
    return {FormatScreen->currentIndex(), MovIndex->currentIndex(), Brightness->currentIndex()};
}

void TDezaraDlg::setOptions(const DezaraOptions& options) {
    FormatScreen->setCurrentIndex(options.formatScreen);
    MovIndex->setCurrentIndex(options.movIndex);
    Brightness->setCurrentIndex(options.brightness);
}

} // namespace kelm
