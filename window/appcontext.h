// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the main window takes from outside: the places of its files,
// the user's home folder and the host services, and the start-up DVD
// search with the time it runs before its progress shows. A front end
// passes the real ones, tests pass temporary folders and fakes (and a
// search they can hold).
#pragma once

#include "core/app/places.h"
#include "core/dvd/discovery.h"
#include "platform/drives.h"
#include "platform/registry.h"
#include "window/dvd/searchdlg.h"
#include "window/host.h"

#include <chrono>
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
    DiscoverDvds discover = discoverDvds;
    std::chrono::milliseconds searchDlgDelay = kSearchDlgDelay;
};

} // namespace kelm
