// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/calc/audiopicker.h"

#include "core/calc/audiochoices.h"
#include "core/calc/audiovalue.h"
#include "gui/app/controls.h"

namespace kelm {

AudioPicker::AudioPicker(QWidget* page, std::function<void(const QString&)> setAudio)
    : setAudio_(std::move(setAudio)) {
    makeWrappedLabel(page, "Label23",
                     QStringLiteral("Please select a bitrate depending on Frequency and Mode:"), 8,
                     16, 305);
    comboBox1_ = makeCombo(page, "ComboBox1", false, textList(kAudioChoices), 8, 136, 305, 21);
    comboBox1_->setCurrentIndex(-1);
    comboBox1_->setMaxVisibleItems(16);
    makeWrappedLabel(page, "Label27",
                     QStringLiteral("It will be copied into Audio Bitrate of Kelm's Calc page."), 8,
                     184, 305);
}

void AudioPicker::ComboBox1Change() {
    if (const auto value = audioValueFromChoice(textOf(comboBox1_))) {
        setAudio_(QString::fromStdString(*value));
    }
}

} // namespace kelm
