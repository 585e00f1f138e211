// The "Kelm's Audio" page: a fixed list of audio bitrates by sample rate and mode.
#pragma once

#include <QComboBox>
#include <QLabel>

namespace kelm {

struct AudioPage {
    QWidget* TabSheet5 = nullptr;
    QLabel* Label23 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label27 = nullptr;
};

AudioPage buildAudioPage(QWidget* page);

} // namespace kelm
