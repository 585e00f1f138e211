// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/places.h"

#include "core/app/settings.h"
#include "kelm/buildinfo.h"
#include "platform/exepath.h"
#include "platform/pathtext.h"

#include <cstdlib>

namespace kelm {

namespace {

// An XDG folder: the variable when it names an absolute path, else the
// default below the home folder.
std::filesystem::path xdgFolder(const std::optional<std::string>& variable,
                                const std::optional<std::string>& home, const char* fallback) {
    if (variable && !variable->empty()) {
        std::filesystem::path path = pathFromBytes(*variable);
        if (path.is_absolute()) {
            return path;
        }
    }
    return pathFromBytes(home.value_or("")) / fallback;
}

} // namespace

ProgramPlaces programPlaces(const std::filesystem::path& exeDir,
                            const std::filesystem::path& currentDir, const UserFolders& user) {
    const std::filesystem::path bin = exeDir.has_filename() ? exeDir : exeDir.parent_path();
    const std::filesystem::path shared = bin.parent_path() / "share" / kDataFolderName;
    std::error_code ec;
    ProgramPlaces places;
    places.installed = bin.filename() == "bin" && std::filesystem::is_directory(shared, ec);
    if (!places.installed) {
        places.settingsFile = bin / kSettingsFileName;
        places.languages.listFrom = {currentDir};
        places.languages.readFrom = bin;
        return places;
    }
    places.settingsFile =
        xdgFolder(user.xdgConfigHome, user.home, ".config") / kDataFolderName / kSettingsFileName;
    places.languages.listFrom = {shared / "lang",
                                 xdgFolder(user.xdgDataHome, user.home, ".local/share") /
                                     kDataFolderName / "lang"};
    return places;
}

namespace {

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

} // namespace

ProgramPlaces hostProgramPlaces() {
    std::error_code ec;
    return programPlaces(
        executableFolder(), std::filesystem::current_path(ec),
        {variable("HOME"), variable("XDG_CONFIG_HOME"), variable("XDG_DATA_HOME")});
}

} // namespace kelm
