// SPDX-License-Identifier: GPL-3.0-or-later
// The Dezara options: screen format, movement and brightness, read by every
// Dezara calculation through their item indices. Lives for the whole run.
#pragma once

#include "core/calc/videobitrate.h"
#include "gui/app/services.h"
#include "gui/calc/tokbottomdlg.h"

#include <QComboBox>
#include <QLabel>

#include <filesystem>

namespace kelm {

class TDezaraDlg : public TOKBottomDlg {
    Q_OBJECT

public:
    explicit TDezaraDlg(ModalInteraction& modal, QWidget* parent = nullptr);

    // Applies the language file's captions to the labels (an empty path names
    // no file), shows the dialog modally and returns mrOk or mrCancel (Esc and
    // the close box count as Cancel).
    int ShowLocalized(const std::filesystem::path& languageFile);

    DezaraOptions options() const;
    void setOptions(const DezaraOptions& options);

    QLabel* RLabel1 = nullptr;
    QLabel* RLabel2 = nullptr;
    QLabel* RLabel3 = nullptr;
    QComboBox* FormatScreen = nullptr;
    QComboBox* MovIndex = nullptr;
    QComboBox* Brightness = nullptr;

private:
    ModalInteraction& modal_;
};

} // namespace kelm
