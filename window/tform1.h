// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's behaviour: it owns the features (the calculator, the
// frame-size page, the audio picker, the DVD title source, the language
// page), routes each event of the view to the feature's handler through one
// table, runs every handler inside the error guard, and holds the start-up
// and shutdown steps. Enter and the page keys do what window/rules/keys.h
// says. The program-wide values live here: StartFolder, FoundDirs, the
// title store and LastInsertedBitrate.
#pragma once

#include "core/app/settings.h"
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
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelm {

class SearchDlg;
class PlanDlg;
class SheetDlg;
class TDezaraDlg;
class TOKRightDlg;

inline constexpr int kTimer1IntervalMs = 600;

class TForm1 : public EventHandler {
public:
    // Builds on a view made from kMainForm: starts the timer and runs the
    // creation steps (FormCreate). A start-up search that takes long shows
    // its progress in `searchDlg`, made before the window for that; without
    // one it shows none.
    TForm1(FormView& view, const AppContext& context, SearchDlg* searchDlg = nullptr);
    // Runs the destruction step (FormDestroy): the settings are saved.
    ~TForm1() override;

    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // The dialogs are created after the main window; until they are attached
    // the calculation uses the options' start values and no chooser is shown.
    void attachDezaraDlg(TDezaraDlg* dialog);
    void attachOKRightDlg(TOKRightDlg* dialog) { okRightDlg_ = dialog; }
    void attachSheetDlg(SheetDlg* dialog) { sheetDlg_ = dialog; }
    // The plan dialog gets its saved choices now; its view is read for the
    // settings at the end, after the dialog itself has gone.
    void attachPlanDlg(PlanDlg* dialog);

    void handle(const Event& event) override;

    std::int32_t LastInsertedBitrate() const { return calculator_.LastInsertedBitrate(); }
    const std::string& StartFolder() const { return dvd_.StartFolder(); }
    const std::vector<std::string>& FoundDirs() const { return dvd_.FoundDirs(); }
    const TitleStore& titleStore() const { return dvd_.titleStore(); }
    FormView& view() { return view_; }

    void LoadIfoFile(const std::filesystem::path& fileName, bool clear);

    // The window's own handlers (the features hold the others, see the
    // event table in tform1.cpp); run inside the error guard by handle().
    void Label13Click();
    void Label14Click();
    void Timer1Timer();
    void FormActivate();
    // Ours: the calculation sheet of what the calculator holds now.
    void SheetBtnClick();
    // Ours: the plan of the whole film the calculator holds; its bitrate
    // delivered as the result when the user uses it.
    void PlanBtnClick();

private:
    void FormCreate();
    void FormDestroy();
    void loadSettings();
    void saveSettings();
    // Something of ours is open whose Copy the clipboard keeps.
    bool copyingDialogOpen() const;
    void enterPressed(ControlId focused);
    // What the calculator gives for its inputs now; nullopt for nothing.
    std::optional<std::int32_t> videoBitrateNow() const;

    FormView& view_;
    AppContext context_;
    TDezaraDlg* dezaraDlg_ = nullptr;
    TOKRightDlg* okRightDlg_ = nullptr;
    SheetDlg* sheetDlg_ = nullptr;
    PlanDlg* planDlg_ = nullptr;
    FormView* planView_ = nullptr; // once the plan has been opened
    Settings settings_;            // as read at start: a key of a form not made keeps its value
    std::string savedLanguage_;    // from the settings, for the language steps
    std::optional<FileReadError> settingsUnread_; // the settings file, there but unread

    FrameSizePage frameSize_;
    DvdSource dvd_;
    LanguagePage language_;
    Calculator calculator_;
    AudioPicker audio_;

    // The events the window handles, each with its handler; no other is handled.
    struct Binding {
        ControlId control;
        EventKind kind;
        std::function<void()> handler;
    };
    std::vector<Binding> events_;
};

} // namespace kelm
