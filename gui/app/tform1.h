// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: a shell of six pages that wires the features together.
// The calculator (gui/calc/calculator.h), the frame-size page, the audio
// picker, the DVD title source (gui/dvd/dvdfeature.h), the language page and
// the About page each own their controls and handlers; this class creates
// them, connects the controls' events to its handlers, runs every handler
// inside the error guard, and holds the start-up and shutdown steps.
#pragma once

#include "core/dvd/titleloader.h"
#include "gui/app/appcontext.h"
#include "gui/app/errorbox.h"

#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kelm {

class AboutPage;
class AudioPicker;
class CalculatorFeature;
class DvdFeature;
class FrameSizePage;
class LanguagePage;
class TDezaraDlg;
class TOKRightDlg;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(const AppContext& context, QWidget* parent = nullptr);
    ~TForm1() override;

    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // The Dezara options dialog is created after the main window; until it is
    // attached the calculation uses the dialog's start values.
    void attachDezaraDlg(TDezaraDlg* dialog) { dezaraDlg_ = dialog; }
    // The directory chooser, created after the main window like the above.
    void attachOKRightDlg(TOKRightDlg* dialog) { okRightDlg_ = dialog; }

    std::int32_t LastInsertedBitrate() const;
    // The starting folder of the saved-DVD search, as bytes.
    const std::string& StartFolder() const;
    // The folders found by the last start-up search.
    const std::vector<std::string>& FoundDirs() const;
    const TitleStore& titleStore() const;

    // Loads one title-set information file's titles into `Times` (emptied
    // first when `clear`) and its picture size into `msx` and `msy`; for a
    // DVD image (*.iso), those of every title set in it, as for a folder.
    void LoadIfoFile(const std::filesystem::path& fileName, bool clear);

public slots:
    void Label13Click();
    void Label14Click();
    void LdButtonClick();
    void Button2Click();
    void BitBtn1Click();
    void LanguagesClick();
    void ComboBox1Change();
    void Timer1Timer();
    void AutoDVDClick();
    void AutoDirClick();
    // Runs once, at the first activation of the window after start-up.
    void FormActivate();
    void SelDirBtnClick();
    void AlgoOptionsClick();
    void AlgorithmChange();

protected:
    bool event(QEvent* event) override;

private:
    void FormCreate();
    void FormDestroy();
    void loadSettings();
    void saveSettings();
    void connectHandlers();
    void enterPressed();
    template <typename Handler> void guarded(Handler&& handler) {
        runGuarded(*context_.modal, std::forward<Handler>(handler));
    }

    AppContext context_;
    TDezaraDlg* dezaraDlg_ = nullptr;
    TOKRightDlg* okRightDlg_ = nullptr;
    std::string savedLanguage_; // from the settings, for the language steps

    QTabWidget* PageControl1 = nullptr;
    QTimer* Timer1 = nullptr;
    std::unique_ptr<FrameSizePage> frameSize_;
    std::unique_ptr<DvdFeature> dvd_;
    std::unique_ptr<CalculatorFeature> calculator_;
    std::unique_ptr<AudioPicker> audio_;
    std::unique_ptr<LanguagePage> language_;
    AboutPage* about_ = nullptr; // owned by its page
};

} // namespace kelm
