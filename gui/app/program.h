// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up and shutdown order: the DVD library's drive layer
// starts before any window and stops after the settings are written.
#pragma once

#include "gui/app/appcontext.h"

#include <cstdint>
#include <functional>

namespace kelm {

struct LibraryCalls {
    std::uint8_t (*init)() = nullptr;
    void (*done)() = nullptr;
};

// Runs the whole program: library start, title, main window and its dialogs,
// the event loop (`eventLoop`, normally QApplication::exec), window
// destruction, library stop. Returns the event loop's exit code.
int runProgram(const AppContext& context, const LibraryCalls& library,
               const std::function<int()>& eventLoop);

} // namespace kelm
