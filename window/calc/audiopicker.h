// SPDX-License-Identifier: GPL-3.0-or-later
// The audio page: picking a sample rate, mode and bitrate writes the bitrate
// into the calculator's audio field.
#pragma once

#include "window/view.h"

namespace kelm {

class AudioPicker {
public:
    explicit AudioPicker(FormView& view) : view_(view) {}

    void ComboBox1Change();

private:
    FormView& view_;
};

} // namespace kelm
