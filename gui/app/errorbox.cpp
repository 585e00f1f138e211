// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/errorbox.h"

#include "core/app/errormessage.h"

namespace kelm {

// Shows `message` as errorBoxText formats it, under the program's title, in the box the modal
// interaction provides.
void showErrorBox(ModalInteraction& modal, const QString& message) {
    modal.showError(QString::fromUtf8(kApplicationTitle),
                    QString::fromStdString(errorBoxText(message.toStdString())));
}

} // namespace kelm
