// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up and shutdown order, the same under every front end:
// the DVD library's drive layer starts before any window and stops after the
// settings are written; the main window is created (its creation steps run,
// a long start-up search showing its progress window, made before it), then
// the directory chooser, the Dezara options dialog, the calculation sheet and
// the plan (programforms.h); the event loop runs until the main window closes;
// the dialogs go, then the main window, whose destruction saves the
// settings; the drive layer stops last.
#pragma once

#include "window/appcontext.h"

#include <cstdint>
#include <memory>

namespace kelm {

struct LibraryCalls {
    std::uint8_t (*init)() = nullptr;
    void (*done)() = nullptr;
};

// The DVD library's own start and stop (aspi_Init, aspi_Done).
LibraryCalls dvdLibrary();

// What a toolkit gives the program: windows made from form tables, and the
// event loop.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // The title of the task-bar button and of the error box.
    virtual void setApplicationTitle(std::string_view title) = 0;
    // A window or dialog made from `form`, hidden; it lives as long as the
    // front end or until destroyForm.
    virtual FormView& createForm(const FormDesign& form) = 0;
    virtual void destroyForm(FormView& view) = 0;
    // Shows the main window and asks for it to be activated.
    virtual void showMain(FormView& view) = 0;
    // Runs until the main window is closed; returns the exit code.
    virtual int runEventLoop() = 0;
};

// Runs the whole program; returns the event loop's exit code.
int runProgram(FrontEnd& frontEnd, const AppContext& context, const LibraryCalls& library);

// Runs it on this host: the program's places and the user's home folder, the
// host's registry and drives, the DVD library, and the front end's own
// clipboard, shell and dialogs.
int runOnHost(FrontEnd& frontEnd, Clipboard& clipboard, ShellOpen& shell, Dialogs& dialogs);

} // namespace kelm
