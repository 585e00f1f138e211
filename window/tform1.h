// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's behaviour: it owns the features (the calculator, the
// frame-size page, the audio picker, the DVD title source, the language
// page), routes each event of the view to its handler through one table,
// runs every handler inside the error guard, and holds the start-up and
// shutdown steps and the keyboard rules of the window (Enter, page keys).
// The program-wide values live here: StartFolder, FoundDirs, the title
// store and LastInsertedBitrate.
#pragma once

#include "core/dvd/titleloader.h"
#include "platform/readfailure.h"
#include "window/app/languagepage.h"
#include "window/appcontext.h"
#include "window/calc/audiopicker.h"
#include "window/calc/calculator.h"
#include "window/calc/framesizepage.h"
#include "window/dvd/dvdsource.h"
#include "window/guard.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kelm {

class SheetDlg;
class TDezaraDlg;
class TOKRightDlg;

inline constexpr int kTimer1IntervalMs = 600;

class TForm1 : public EventHandler {
public:
    // Builds on a view made from kMainForm: starts the timer and runs the
    // creation steps (FormCreate).
    TForm1(FormView& view, const AppContext& context);
    // Runs the destruction step (FormDestroy): the settings are saved.
    ~TForm1() override;

    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // The dialogs are created after the main window; until they are attached
    // the calculation uses the options' start values and no chooser is shown.
    void attachDezaraDlg(TDezaraDlg* dialog);
    void attachOKRightDlg(TOKRightDlg* dialog) { okRightDlg_ = dialog; }
    void attachSheetDlg(SheetDlg* dialog) { sheetDlg_ = dialog; }

    void handle(const Event& event) override;

    std::int32_t LastInsertedBitrate() const { return calculator_.LastInsertedBitrate(); }
    const std::string& StartFolder() const { return dvd_.StartFolder(); }
    const std::vector<std::string>& FoundDirs() const { return dvd_.FoundDirs(); }
    const TitleStore& titleStore() const { return dvd_.titleStore(); }
    FormView& view() { return view_; }

    void LoadIfoFile(const std::filesystem::path& fileName, bool clear);

    // The handlers, each run inside the error guard.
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
    void FormActivate();
    void SelDirBtnClick();
    void AlgoOptionsClick();
    void AlgorithmChange();
    // Ours: the calculation sheet of what the calculator holds now.
    void SheetBtnClick();

private:
    void FormCreate();
    void FormDestroy();
    void loadSettings();
    void saveSettings();
    // Enter presses the focused button, else the default button of the page shown.
    void enterPressed(ControlId focused);
    // Ctrl+Tab and its kin: the next or previous page, round at the ends.
    void turnPage(int step);
    // What the calculator gives for its inputs now; nullopt for nothing.
    std::optional<std::int32_t> videoBitrateNow() const;
    template <typename Handler> void guarded(Handler&& handler) {
        runGuarded(*context_.dialogs, std::forward<Handler>(handler));
    }

    FormView& view_;
    AppContext context_;
    TDezaraDlg* dezaraDlg_ = nullptr;
    TOKRightDlg* okRightDlg_ = nullptr;
    SheetDlg* sheetDlg_ = nullptr;
    std::string savedLanguage_;                   // from the settings, for the language steps
    std::optional<FileReadError> settingsUnread_; // the settings file, there but unread

    FrameSizePage frameSize_;
    DvdSource dvd_;
    LanguagePage language_;
    Calculator calculator_;
    AudioPicker audio_;
};

} // namespace kelm
