// SPDX-License-Identifier: GPL-3.0-or-later
// The "Kelm's Propos" page: the frame-size calculator. From the film's
// picture size, the display width and a percentage it shows an output
// resolution and, for the "100th rule", a bitrate that goes to the clipboard.
#pragma once

#include "core/dvd/titles.h"
#include "gui/app/services.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <string>

namespace kelm {

class FrameSizePage {
public:
    FrameSizePage(QWidget* page, Clipboard* clipboard);

    void BitBtn1Click();

    // The film's picture size, as a title file gives it.
    void setPictureSize(const PictureSize& size);
    // Read by the Dezara heuristic.
    std::string displayWidth() const { return osx_->text().toStdString(); }
    std::string percent() const { return pg_->currentText().toStdString(); }

private:
    Clipboard* clipboard_;
    QLineEdit* msx_;
    QLineEdit* msy_;
    QLineEdit* osx_;
    QLineEdit* osy_;
    QComboBox* pg_;
    QComboBox* algo_;
    QLabel* res2_;
    QLabel* res3_;
};

} // namespace kelm
