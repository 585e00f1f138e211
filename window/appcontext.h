// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the main window takes from outside: the places of its files,
// the user's home folder and the host services. A front end passes the real
// ones, tests pass temporary folders and fakes.
#pragma once

#include "core/app/places.h"
#include "platform/drives.h"
#include "platform/registry.h"
#include "window/host.h"

#include <filesystem>

namespace kelm {

struct AppContext {
    ProgramPlaces places;
    std::filesystem::path homeDir; // the default starting folder's base
    Clipboard* clipboard = nullptr;
    Registry* registry = nullptr;
    DriveList* drives = nullptr;
    ShellOpen* shell = nullptr;
    Dialogs* dialogs = nullptr;
};

} // namespace kelm
