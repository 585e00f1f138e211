// SPDX-License-Identifier: GPL-3.0-or-later
// The standard error box and the guard every handler runs in: an exception
// that escapes a handler is shown in the box and the program goes on; Qt never
// sees an exception.
#pragma once

#include "gui/app/services.h"

#include <exception>
#include <utility>

namespace kelm {

void showErrorBox(ModalInteraction& modal, const QString& message);

template <typename Handler> void runGuarded(ModalInteraction& modal, Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& e) {
        try {
            showErrorBox(modal, QString::fromStdString(e.what()));
        } catch (...) {
            // The box itself failed; nothing is left to tell the user with.
        }
    } catch (...) {
        try {
            showErrorBox(modal, QStringLiteral("Unknown error"));
        } catch (...) {
        }
    }
}

} // namespace kelm
