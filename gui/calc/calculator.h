// SPDX-License-Identifier: GPL-3.0-or-later
// The video bitrate calculator of the main window: the fields of the first
// page, "Calculate!" and the result panel, and the two options of the options
// page that steer the delivery and the timer.
//
// How a click becomes a bitrate on the clipboard: "Calculate!" (or Enter on
// the first page, or a timer tick while automatic calculation is ticked) runs
// Button2Click. It reads the running time and the fields as texts, hands them
// to the core's computeVideoBitrate, and gives the number to deliverResult,
// which shows it in `res`, puts it on the clipboard and writes the codec
// settings. Any error on the way shows "0" in `res`.
#pragma once

#include "core/calc/videobitrate.h"
#include "gui/app/services.h"
#include "platform/registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace kelm {

class TDezaraDlg;

class CalculatorFeature {
public:
    struct Needs {
        Clipboard* clipboard = nullptr;
        Registry* registry = nullptr;
        std::function<std::string()> runningTime;        // the text of `Times`
        std::function<std::string()> displayWidth;       // `osx` of the frame-size page
        std::function<std::string()> percent;            // `pg` of the frame-size page
        std::function<TDezaraDlg*()> dezaraDlg;          // null until it exists
        std::function<std::filesystem::path()> language; // the selected language file, if any
    };

    // Builds its controls on the first page and on the options page.
    CalculatorFeature(QWidget* calcPage, QWidget* optionsPage, Needs needs);

    void Button2Click();
    void AlgorithmChange();
    void AlgoOptionsClick();
    void Timer1Timer();

    // "Options" is usable while "Dezara" is selected (after the settings).
    void enableOptionsForMethod();
    void setAudio(const QString& text) { audio_->setEditText(text); }

    QPushButton* calculateButton() const { return button2_; }
    std::int32_t LastInsertedBitrate() const { return lastInsertedBitrate_; }

private:
    BitrateInputs readInputs() const;

    Needs needs_;
    QComboBox* ncd_;
    QComboBox* size_;
    QComboBox* audio_;
    QComboBox* algorithm_;
    QPushButton* algoOptions_;
    QPushButton* button2_;
    QLabel* res_;
    QLabel* label17_;
    QCheckBox* autoCalc_;
    QCheckBox* autoInsert_;
    std::int32_t lastInsertedBitrate_ = 0;
};

} // namespace kelm
