// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/calc/audiopicker.h"

#include "core/calc/audiovalue.h"
#include "window/mainform.h"

namespace kelm {

void AudioPicker::ComboBox1Change() {
    if (const auto value = audioValueFromChoice(view_.text(mainControl("ComboBox1")))) {
        view_.setText(mainControl("audio"), *value);
    }
}

} // namespace kelm
