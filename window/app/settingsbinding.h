// SPDX-License-Identifier: GPL-3.0-or-later
// Moves the settings between the file's values and the controls by walking
// the core's table of keys: each key goes to the control its row names, on
// the main window or on the plan dialog. Two keys belong to no control: the
// starting folder and the language, which the window hands over here.
#pragma once

#include "core/app/settings.h"
#include "window/view.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelm {

struct SettingsHome {
    FormView* view = nullptr; // the main window; null: its keys are left alone
    FormView* plan = nullptr; // the plan dialog; null: its keys are left alone
    std::function<std::string()> startFolder;
    std::function<void(std::string)> setStartFolder;
    std::function<std::optional<std::string>()> selectedLanguage; // nullopt: none selected
};

// Everything but the language, which the language steps take from
// `settings`, into the forms `home` has.
void applySettings(const SettingsHome& home, const Settings& settings);
// What the forms `home` has hold now; a key of a form it lacks keeps its
// value of `before`.
Settings collectSettings(const SettingsHome& home, const Settings& before);

} // namespace kelm
