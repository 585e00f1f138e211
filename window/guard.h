// SPDX-License-Identifier: GPL-3.0-or-later
// The standard error box and the guard every handler runs in: an error that
// escapes a handler is shown in the box with the application's title, the
// rest of the handler is skipped and the program goes on. No toolkit ever
// sees an exception.
#pragma once

#include "window/host.h"

#include <exception>
#include <string_view>
#include <utility>

namespace kelm {

// The message with its full stop (see errorBoxText), the title as caption.
void showErrorBox(Dialogs& dialogs, std::string_view message);

template <typename Handler> void runGuarded(Dialogs& dialogs, Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& e) {
        try {
            showErrorBox(dialogs, e.what());
        } catch (...) {
            // The box itself failed; nothing is left to tell the user with.
        }
    } catch (...) {
        try {
            showErrorBox(dialogs, "Unknown error");
        } catch (...) {
        }
    }
}

} // namespace kelm
