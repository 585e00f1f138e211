// The main window: six pages of controls and the handlers that bind them.
//
// How a click becomes a bitrate on the clipboard: "Calculate!" (or Enter on
// the first page, or a timer tick while automatic calculation is ticked) runs
// Button2Click. It reads the texts of the calculator's controls, hands them to
// the core's computeVideoBitrate, and gives the number to deliverResult, which
// shows it in `res`, puts it on the clipboard and writes the codec settings.
// Any error on the way shows "0" in `res`. Every handler runs inside
// runGuarded, so an escaping exception ends in the standard error box.
#pragma once

#include "core/calc/videobitrate.h"
#include "core/dvd/dvdsearch.h"
#include "core/dvd/titleloader.h"
#include "gui/app/aboutpage.h"
#include "gui/app/appcontext.h"
#include "gui/app/audiopage.h"
#include "gui/app/calcpage.h"
#include "gui/app/errorbox.h"
#include "gui/app/languagepage.h"
#include "gui/app/optionspage.h"
#include "gui/app/proposepage.h"

#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace kelm {

class TDezaraDlg;
class TOKRightDlg;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(const AppContext& context, QWidget* parent = nullptr);
    ~TForm1() override;

    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    std::int32_t LastInsertedBitrate() const { return lastInsertedBitrate_; }

    // The Dezara options dialog is created after the main window; until it is
    // attached the calculation uses the dialog's start values.
    void attachDezaraDlg(TDezaraDlg* dialog) { dezaraDlg_ = dialog; }
    // The directory chooser, created after the main window like the above.
    void attachOKRightDlg(TOKRightDlg* dialog) { okRightDlg_ = dialog; }

    // The folders found by the last start-up search.
    const std::vector<std::string>& FoundDirs() const { return search_.FoundDirs; }

public slots:
    void Label13Click();
    void Label14Click();
    void Button2Click();
    void BitBtn1Click();
    void ComboBox1Change();
    void Timer1Timer();
    void AlgoOptionsClick();
    void AlgorithmChange();
    void LanguagesClick();
    void LdButtonClick();
    void AutoDVDClick();
    void AutoDirClick();
    void SelDirBtnClick();
    // Runs once, at the first activation of the window after start-up.
    void FormActivate();

public:
    // Loads one title-set information file's titles into `Times` (emptied
    // first when `clear`) and its picture size into `msx` and `msy`.
    void LoadIfoFile(const QString& fileName, bool clear);
    const TitleStore& titleStore() const { return titleStore_; }
    // Loads every title file of `dir` (ending with a separator) without clearing.
    void LoadIfoDir(const QString& dir);

    // Replaces the captions that the language file `name` (a bare file name
    // in the executable's folder) gives for the window's controls.
    void ApplyLanguage(const QString& name);
    // The selected entry of `Languages`, if any.
    std::optional<QString> selectedLanguage() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void FormCreate();
    void FormDestroy();
    void loadSettings();
    void saveSettings();
    void listLanguages();
    void listDrives();
    void searchDrives();
    void searchStartFolder();
    void setTimesHint(const QString& hint, bool show);
    QString settingsFilePath() const;

    template <typename Handler> void guarded(Handler&& handler) {
        runGuarded(*context_.modal, std::forward<Handler>(handler));
    }
    void connectHandlers();
    void enterPressed();
    BitrateInputs readBitrateInputs() const;
    DezaraOptions currentDezaraOptions() const;
    QString selectedLanguageFile() const;

    AppContext context_;
    std::int32_t lastInsertedBitrate_ = 0;
    TDezaraDlg* dezaraDlg_ = nullptr;
    QString savedLanguage_; // from the settings, for the language steps
    TitleStore titleStore_;
    TOKRightDlg* okRightDlg_ = nullptr;
    DvdSearch search_;
    bool activated_ = false;
    QString timesHint_; // the hint of `Times`, shown as its tooltip when switched on

public:
    // The starting folder of the saved-DVD search.
    QString StartFolder;

    QTabWidget* PageControl1 = nullptr;
    CalcPage calc;
    ProposPage propos;
    AudioPage audioPage;
    OptionsPage options;
    AboutPage about;
    LanguagePage language;
    QTimer* Timer1 = nullptr;
};

} // namespace kelm
