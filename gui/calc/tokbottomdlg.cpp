// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/calc/tokbottomdlg.h"

#include "gui/app/dialogparts.h"

namespace kelm {

// Lays out a 313 by 214 default with the bevel and both buttons at fixed positions; subclasses
// resize and move them through the public members.
TOKBottomDlg::TOKBottomDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("OKBottomDlg"));
    setWindowTitle(QStringLiteral("Dialog"));

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 297, 161);

    const OkCancelButtons buttons = addOkCancel(this, {79, 180}, {159, 180});
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    setClientSize(313, 214);
}

void TOKBottomDlg::setClientSize(int width, int height) {
    setFixedSize(width, height);
}

// Centres the dialog before the base class handles the event, on every show and not only the
// first.
void TOKBottomDlg::showEvent(QShowEvent* event) {
    centreOnScreen(this);
    QDialog::showEvent(event);
}

} // namespace kelm
