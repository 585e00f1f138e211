// SPDX-License-Identifier: GPL-3.0-or-later
// What the program's OK/Cancel dialogs share: a fixed dialog frame, OK as the
// default button (Enter), Cancel rejecting like Esc and the close box, Enter
// or Space pressing whichever button has the focus, and a place in the
// centre of the screen.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QPushButton>

namespace kelm {

struct OkCancelButtons {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

// Sets the dialog's frame and adds its OK and Cancel buttons (75 × 25).
OkCancelButtons addOkCancel(QDialog* dialog, QPoint ok, QPoint cancel);

void centreOnScreen(QWidget* window);

} // namespace kelm
