// Everything the main window takes from outside: the folders it works with and
// the host services. main() passes the real ones, tests pass fakes.
#pragma once

#include "gui/app/services.h"
#include "platform/drives.h"
#include "platform/registry.h"

#include <QString>

namespace kelm {

struct AppContext {
    QString exeDir;     // folder of the executable, with a closing separator
    QString currentDir; // the process's current folder, where language files are listed
    QString homeDir;    // the user's home folder
    Clipboard* clipboard = nullptr;
    Registry* registry = nullptr;
    DriveList* drives = nullptr;
    ShellOpen* shell = nullptr;
    ModalInteraction* modal = nullptr;
};

} // namespace kelm
