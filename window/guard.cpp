// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/guard.h"

#include "core/app/errormessage.h"

#include <string>

namespace kelm {

void showErrorBox(Dialogs& dialogs, std::string_view message) {
    dialogs.showError(kApplicationTitle, errorBoxText(std::string(message)));
}

} // namespace kelm
