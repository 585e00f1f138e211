#include "gui/dvd/tokrightdlg.h"

#include "gui/app/dialogparts.h"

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
    connect(Directories, &QListWidget::itemDoubleClicked, this, &TOKRightDlg::DirectoriesDblClick);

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
    QDialog::showEvent(event);
}

} // namespace kelm
