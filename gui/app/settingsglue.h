// Moves the settings between the file's values and the main window's
// controls; the order of keys lives in the core.
#pragma once

#include "core/app/settings.h"

namespace kelm {

class TForm1;

// Everything but the language, which the language steps take from here.
void applySettingsToForm(TForm1& form, const Settings& settings);
Settings settingsFromForm(const TForm1& form);

} // namespace kelm
