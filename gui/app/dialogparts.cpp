// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/dialogparts.h"

#include <QGuiApplication>
#include <QScreen>

namespace kelm {

// Builds both buttons as children of the dialog, so the dialog owns and deletes them. Their object
// names OKBtn and CancelBtn let findControl and language files reach them.
OkCancelButtons addOkCancel(QDialog* dialog, QPoint ok, QPoint cancel) {
    // With CustomizeWindowHint only the listed hints apply, so the frame shows a title, a system
    // menu and a close box but no minimise or maximise buttons.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    OkCancelButtons buttons;
    buttons.ok = new QPushButton(QStringLiteral("OK"), dialog);
    buttons.ok->setObjectName(QStringLiteral("OKBtn"));
    buttons.ok->setGeometry(ok.x(), ok.y(), 75, 25);
    buttons.ok->setDefault(true);
    QObject::connect(buttons.ok, &QPushButton::clicked, dialog, &QDialog::accept);

    // QDialog already maps Esc and the close box to reject().
    buttons.cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
    buttons.cancel->setObjectName(QStringLiteral("CancelBtn"));
    buttons.cancel->setGeometry(cancel.x(), cancel.y(), 75, 25);
    QObject::connect(buttons.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    // Both press on Enter while they have the focus; elsewhere Enter is OK's.
    buttons.ok->setAutoDefault(true);
    buttons.cancel->setAutoDefault(true);
    QWidget::setTabOrder(buttons.ok, buttons.cancel);
    return buttons;
}

void centreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        // The available geometry leaves out task bars; with no primary screen the window keeps its
        // place.
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

} // namespace kelm
