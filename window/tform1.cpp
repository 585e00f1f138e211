// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/tform1.h"

#include "core/app/settings.h"
#include "platform/pathtext.h"
#include "window/app/settingsbinding.h"
#include "window/calc/plandlg.h"
#include "window/calc/sheetdlg.h"
#include "window/calc/tdezaradlg.h"
#include "window/dvd/tokrightdlg.h"
#include "window/mainform.h"
#include "window/rules/keys.h"

#include <functional>

namespace kelm {

namespace {
using namespace main_controls;
} // namespace

TForm1::TForm1(FormView& view, const AppContext& context, SearchDlg* searchDlg)
    : view_(view), context_(context),
      frameSize_(view, {.clipboard = context.clipboard,
                        .videoBitrate = [this] { return videoBitrateNow(); },
                        .frameRate =
                            [this] { return dvd_.frameRateOf(calculator_.inputs().times).rate; }}),
      dvd_(view,
           {.dialogs = context.dialogs,
            .drives = context.drives,
            .setPictureSize = [this](const PictureSize& size) { frameSize_.setPictureSize(size); },
            .discover = context.discover ? context.discover : discoverDvds,
            .searchDlg = searchDlg}),
      language_(view, context.places.languages, [this] { dvd_.showProgramTexts(); }),
      calculator_(view, {.clipboard = context.clipboard,
                         .registry = context.registry,
                         .languageFile = [this] { return language_.selectedFile(); },
                         .builtInLanguage = [this] { return language_.builtInSelected(); },
                         .frameRateOf =
                             [this](const std::string& time) { return dvd_.frameRateOf(time); }}),
      audio_(view),
      events_{
          {LdButton, EventKind::Click, std::bind_front(&DvdSource::LdButtonClick, &dvd_)},
          {button2, EventKind::Click, std::bind_front(&Calculator::Button2Click, &calculator_)},
          {Algorithm, EventKind::Change,
           std::bind_front(&Calculator::AlgorithmChange, &calculator_)},
          {AlgoOptions, EventKind::Click,
           std::bind_front(&Calculator::AlgoOptionsClick, &calculator_)},
          {BitBtn1, EventKind::Click, std::bind_front(&FrameSizePage::BitBtn1Click, &frameSize_)},
          {ComboBox1, EventKind::Change, std::bind_front(&AudioPicker::ComboBox1Change, &audio_)},
          {AutoDVD, EventKind::Click, std::bind_front(&DvdSource::AutoDVDClick, &dvd_)},
          {AutoDir, EventKind::Click, std::bind_front(&DvdSource::AutoDirClick, &dvd_)},
          {SelDirBtn, EventKind::Click, std::bind_front(&DvdSource::SelDirBtnClick, &dvd_)},
          {Label13, EventKind::Click, std::bind_front(&TForm1::Label13Click, this)},
          {Label14, EventKind::Click, std::bind_front(&TForm1::Label14Click, this)},
          {Languages, EventKind::Change,
           std::bind_front(&LanguagePage::LanguagesClick, &language_)},
          {SheetBtn, EventKind::Click, std::bind_front(&TForm1::SheetBtnClick, this)},
          {PlanBtn, EventKind::Click, std::bind_front(&TForm1::PlanBtnClick, this)},
          {Times, EventKind::Change, std::bind_front(&DvdSource::TimesChange, &dvd_)},
      } {
    view_.setEventHandler(this);
    view_.startTimer(kTimer1IntervalMs);
    runGuarded(*context_.dialogs, [this] { FormCreate(); });
    // Typing starts in the running time, not on the tab strip.
    view_.setFocus(Times);
}

TForm1::~TForm1() {
    view_.setEventHandler(nullptr);
    runGuarded(*context_.dialogs, [this] { FormDestroy(); });
}

void TForm1::attachPlanDlg(PlanDlg* dialog) {
    // Its choices are shown when it first opens (PlanBtnClick): until then
    // its controls need not exist, and the saved values stay as read.
    planDlg_ = dialog;
}

void TForm1::attachDezaraDlg(TDezaraDlg* dialog) {
    dezaraDlg_ = dialog;
    calculator_.attachDezaraDlg(dialog);
}

void TForm1::handle(const Event& event) {
    std::function<void()> handler;
    switch (event.kind) {
    case EventKind::Activate:
        handler = [this] { FormActivate(); };
        break;
    case EventKind::Timer:
        // The window is still being made while its start-up search shows
        // its progress: it calculates once it is.
        if (!dvd_.searching()) {
            handler = [this] { Timer1Timer(); };
        }
        break;
    case EventKind::Enter:
        handler = [this, focused = event.control] { enterPressed(focused); };
        break;
    case EventKind::NextPage:
    case EventKind::PreviousPage:
        handler = [this, step = event.kind == EventKind::NextPage ? 1 : -1] {
            view_.setCurrentPage(PageControl1, steppedPage(view_, PageControl1, step));
            // Typing goes on in the new page: its first control, or the tab
            // strip on a page with none.
            view_.setFocus(nextTabStop(view_, PageControl1, true).value_or(PageControl1));
        };
        break;
    case EventKind::Click:
    case EventKind::Change:
    case EventKind::Edit:
    case EventKind::DoubleClick:
    case EventKind::Escape:
    case EventKind::Close:
        for (const Binding& binding : events_) {
            if (binding.control == event.control && binding.kind == event.kind) {
                handler = binding.handler;
            }
        }
        break;
    }
    if (handler) {
        runGuarded(*context_.dialogs, handler);
    }
}

void TForm1::enterPressed(ControlId focused) {
    if (const auto button = enterButton(view_, focused)) {
        handle({EventKind::Click, *button});
    }
}

void TForm1::FormCreate() {
    // Start-up steps, in order: list the drives, read the settings, match the
    // options page to them, search the drives and then the starting folder,
    // list the language files and apply the saved language. An error ends
    // the sequence; the window keeps the design values of what was not read.
    dvd_.listDrives();
    loadSettings();
    dvd_.AutoDirClick();
    dvd_.AutoDVDClick();
    dvd_.searchAtStartUp();
    language_.listLanguages(savedLanguage_);
    if (!savedLanguage_.empty()) {
        language_.applySaved(savedLanguage_);
    }
}

void TForm1::FormDestroy() {
    saveSettings();
}

namespace {

SettingsHome settingsHome(FormView& view, FormView* plan, DvdSource& dvd, LanguagePage& language) {
    return {&view, plan, [&dvd] { return dvd.StartFolder(); },
            [&dvd](std::string folder) { dvd.setStartFolderFromSettings(std::move(folder)); },
            [&language] { return language.selectedName(); }};
}

} // namespace

void TForm1::loadSettings() {
    const IniFile file(context_.places.settingsFile);
    settings_ =
        readSettings(file, dvd_.drives().size(), defaultStartFolder(pathToBytes(context_.homeDir)));
    applySettings(settingsHome(view_, planView_, dvd_, language_), settings_);
    calculator_.enableOptionsForMethod();
    savedLanguage_ = settings_.text("Language");
    settingsUnread_ = file.readFailure();
}

void TForm1::saveSettings() {
    // A file whose values were never read would lose them: it stays as it is.
    if (settingsUnread_) {
        throw SettingsNotSavedError(*settingsUnread_);
    }
    std::error_code ec;
    // An installed copy's configuration folder is made at the first save.
    std::filesystem::create_directories(context_.places.settingsFile.parent_path(), ec);
    IniFile file(context_.places.settingsFile);
    writeSettings(file,
                  collectSettings(settingsHome(view_, planView_, dvd_, language_), settings_));
    try {
        file.updateFile();
    } catch (const FileReadError& e) {
        throw SettingsNotSavedError(e);
    }
}

void TForm1::LoadIfoFile(const std::filesystem::path& fileName, bool clear) {
    dvd_.LoadIfoFile(fileName, clear);
}

void TForm1::Label13Click() {
    context_.shell->open(std::string("mailto:") + kContactEmail);
}

void TForm1::Label14Click() {
    context_.shell->open(kHomepage);
}

void TForm1::Timer1Timer() {
    // A running time typed over a title's text is no longer that title.
    runGuarded(*context_.dialogs, [this] { dvd_.followTimesText(); });
    if (copyingDialogOpen()) {
        return; // what the dialog's Copy put on the clipboard stays there
    }
    calculator_.Timer1Timer();
}

bool TForm1::copyingDialogOpen() const {
    return (sheetDlg_ != nullptr && sheetDlg_->isOpen()) ||
           (planDlg_ != nullptr && planDlg_->isOpen());
}

std::optional<std::int32_t> TForm1::videoBitrateNow() const {
    try {
        return computeVideoBitrate(calculator_.inputs());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void TForm1::SheetBtnClick() {
    if (sheetDlg_ != nullptr) {
        const BitrateInputs in = calculator_.inputs();
        sheetDlg_->show(sheetFor(in, dvd_.frameRateOf(in.times)));
    }
}

void TForm1::PlanBtnClick() {
    if (planDlg_ == nullptr) {
        return;
    }
    if (planView_ == nullptr) {
        planView_ = &planDlg_->view();
        applySettings({.plan = planView_}, settings_);
    }
    const BitrateInputs in = calculator_.inputs();
    const PlanFilm film{in.times, dvd_.frameRateOf(in.times), dvd_.titleInTimes(), in.audio};
    if (const std::optional<std::int32_t> used = planDlg_->show(film)) {
        calculator_.usePlanned(*used, planDlg_->usedTip());
    }
}

void TForm1::FormActivate() {
    dvd_.FormActivate(okRightDlg_);
}

} // namespace kelm
