// SPDX-License-Identifier: GPL-3.0-or-later
// The "Kelm's Audio" page: audio bitrates by sample rate and channel mode;
// choosing one fills the calculator's audio bitrate.
#pragma once

#include <QComboBox>
#include <QString>

#include <functional>

namespace kelm {

class AudioPicker {
public:
    AudioPicker(QWidget* page, std::function<void(const QString&)> setAudio);

    void ComboBox1Change();

private:
    std::function<void(const QString&)> setAudio_;
    QComboBox* comboBox1_;
};

} // namespace kelm
