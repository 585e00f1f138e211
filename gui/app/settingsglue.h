// SPDX-License-Identifier: GPL-3.0-or-later
// Moves the settings between the file's values and the main window's
// controls by walking the core's table of keys: each key goes to the control
// of its name. Two keys are no control's: the starting folder and the
// language, which the window hands over here.
#pragma once

#include "core/app/settings.h"

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace kelm {

struct SettingsHome {
    QWidget* window = nullptr; // holds every control, found by name
    std::function<std::string()> startFolder;
    std::function<void(std::string)> setStartFolder;
    std::function<std::optional<std::string>()> selectedLanguage;
};

// Everything but the language, which the language steps take from `settings`.
void applySettings(const SettingsHome& home, const Settings& settings);
Settings collectSettings(const SettingsHome& home);

} // namespace kelm
