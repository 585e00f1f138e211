// The Dezara options: screen format, movement and brightness, read by every
// Dezara calculation through their item indices. Lives for the whole run.
#pragma once

#include "core/calc/videobitrate.h"
#include "gui/app/services.h"
#include "gui/calc/tokbottomdlg.h"

#include <QComboBox>
#include <QLabel>

#include <functional>

namespace kelm {

class TDezaraDlg : public TOKBottomDlg {
    Q_OBJECT

public:
    // Applies a language file's captions to the dialog before it is shown.
    using Localizer = std::function<void(TDezaraDlg&, const QString& languageFile)>;

    explicit TDezaraDlg(ModalInteraction& modal, QWidget* parent = nullptr);

    // Applies the language file (when given), shows the dialog modally and
    // returns mrOk or mrCancel (Esc and the close box count as Cancel).
    int ShowLocalized(const QString& languageFile);

    void setLocalizer(Localizer localizer) { localizer_ = std::move(localizer); }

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
    Localizer localizer_;
};

} // namespace kelm
