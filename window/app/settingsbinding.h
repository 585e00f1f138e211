// SPDX-License-Identifier: GPL-3.0-or-later
// Moves the settings between the file's values and the main window's
// controls by walking the core's table of keys: each key goes to the control
// its row names. Two keys belong to no control: the starting folder and the
// language, which the window hands over here.
#pragma once

#include "core/app/settings.h"
#include "window/view.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelm {

struct SettingsHome {
    FormView* view = nullptr;
    std::function<std::string()> startFolder;
    std::function<void(std::string)> setStartFolder;
    std::function<std::optional<std::string>()> selectedLanguage; // nullopt: none selected
};

// Everything but the language, which the language steps take from `settings`.
void applySettings(const SettingsHome& home, const Settings& settings);
Settings collectSettings(const SettingsHome& home);

} // namespace kelm
