// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/errormessage.h"

namespace kelm {

std::string errorBoxText(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

} // namespace kelm
