// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/calc/audiopicker.h"

#include "core/calc/audiovalue.h"
#include "window/mainform.h"

namespace kelm {

using namespace main_controls;

void AudioPicker::ComboBox1Change() {
    // When the combo box's text gives no audio value, the audio field keeps its text.
    if (const auto value = audioValueFromChoice(view_.text(ComboBox1))) {
        view_.setText(audio, *value);
    }
}

} // namespace kelm
