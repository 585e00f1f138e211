// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program keeps its files. Run from the build tree or a folder the
// user copied it into, the settings file sits beside the executable and the
// language list comes from the current folder, read from the executable's.
// Installed (the executable in PREFIX/bin with PREFIX/share/kelmcalc beside
// it), it keeps the settings in the user's configuration folder and lists
// the languages shipped with it and the user's own.
#pragma once

#include "core/app/languages.h"

#include <filesystem>
#include <optional>
#include <string>

namespace kelm {

struct ProgramPlaces {
    bool installed = false;
    std::filesystem::path settingsFile;
    LanguagePlaces languages;
};

// The environment variables that decide the user's folders.
struct UserFolders {
    std::optional<std::string> home;          // HOME
    std::optional<std::string> xdgConfigHome; // XDG_CONFIG_HOME
    std::optional<std::string> xdgDataHome;   // XDG_DATA_HOME
};

ProgramPlaces programPlaces(const std::filesystem::path& exeDir,
                            const std::filesystem::path& currentDir, const UserFolders& user);

// The places of the running program: its executable's folder, the current
// folder and the user's environment.
ProgramPlaces hostProgramPlaces();

} // namespace kelm
