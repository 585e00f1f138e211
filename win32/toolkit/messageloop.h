// SPDX-License-Identifier: GPL-3.0-or-later
// The one way a message reaches our windows, used by the event loop, by
// every modal dialog's loop and by the tests' pumps. Before any control sees
// a key, the window layer and its key rules (window/rules/keys.h) take: the
// main window's page keys (Ctrl+Tab and Ctrl+PageDown for the next page,
// Ctrl+Shift+Tab and Ctrl+PageUp for the previous one, from any control, so
// a list never takes Ctrl+PageDown as "next item"), Enter in any of our
// windows and Escape in a dialog (an open drop-down list keeps both to close
// itself), and Tab and Shift+Tab anywhere. Then the system's dialog keys
// (IsDialogMessageW: Alt+letter) for the form the message is for; then the
// control itself.
#pragma once

#include <windows.h>

#include <functional>

namespace kelm {

// Hands one message to the windows as described above.
void deliver(MSG& message);

// Runs messages until `done` says so; false when WM_QUIT came first (it is
// posted again, so the outer loop ends too).
bool runLoop(const std::function<bool()>& done);

// Delivers every message already waiting; returns at once when none is.
void deliverWaiting();

} // namespace kelm
