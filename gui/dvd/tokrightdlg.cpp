// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dvd/tokrightdlg.h"

#include "gui/app/dialogparts.h"

#include <QItemSelectionModel>

namespace kelm {

TOKRightDlg::TOKRightDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("OKRightDlg"));
    setWindowTitle(QStringLiteral("Please select a directory..."));
    setFixedSize(384, 175);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 281, 161);

    Directories = new QListWidget(this);
    Directories->setObjectName(QStringLiteral("Directories"));
    Directories->setSelectionMode(QAbstractItemView::SingleSelection);
    Directories->setGeometry(16, 16, 265, 145);
    // Folders differ at their ends: a long one is shortened in the middle
    // to the list's width (a row as wide as its text would only be cut).
    Directories->setTextElideMode(Qt::ElideMiddle);
    Directories->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(Directories, &QListWidget::itemDoubleClicked, this, &TOKRightDlg::DirectoriesDblClick);
    // The row the keyboard makes current is the one chosen, so what looks
    // chosen is what OK loads.
    connect(Directories->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && !Directories->selectionModel()->hasSelection()) {
                    Directories->selectionModel()->select(current,
                                                          QItemSelectionModel::ClearAndSelect);
                }
            });

    const OkCancelButtons buttons = addOkCancel(this, {300, 8}, {300, 38});
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    setTabOrder(CancelBtn, Directories);
}

void TOKRightDlg::DirectoriesDblClick() {
    OKBtn->click();
}

void TOKRightDlg::showEvent(QShowEvent* event) {
    centreOnScreen(this);
    // Nothing is chosen until the user moves to the list; OK has the focus.
    Directories->setCurrentIndex(QModelIndex());
    Directories->clearSelection();
    OKBtn->setFocus();
    QDialog::showEvent(event);
}

} // namespace kelm
