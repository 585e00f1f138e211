// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/tform1.h"

#include "core/app/settings.h"
#include "platform/pathtext.h"
#include "window/app/settingsbinding.h"
#include "window/calc/sheetdlg.h"
#include "window/calc/tdezaradlg.h"
#include "window/dvd/tokrightdlg.h"
#include "window/mainform.h"

#include <array>

namespace kelm {

namespace {
using namespace main_controls;

// The events the window handles, each with its handler; no other is handled.
struct Binding {
    ControlId control;
    EventKind kind;
    void (TForm1::*handler)();
};

constexpr std::array kEventTable{
    Binding{LdButton, EventKind::Click, &TForm1::LdButtonClick},
    Binding{button2, EventKind::Click, &TForm1::Button2Click},
    Binding{Algorithm, EventKind::Change, &TForm1::AlgorithmChange},
    Binding{AlgoOptions, EventKind::Click, &TForm1::AlgoOptionsClick},
    Binding{BitBtn1, EventKind::Click, &TForm1::BitBtn1Click},
    Binding{ComboBox1, EventKind::Change, &TForm1::ComboBox1Change},
    Binding{AutoDVD, EventKind::Click, &TForm1::AutoDVDClick},
    Binding{AutoDir, EventKind::Click, &TForm1::AutoDirClick},
    Binding{SelDirBtn, EventKind::Click, &TForm1::SelDirBtnClick},
    Binding{Label13, EventKind::Click, &TForm1::Label13Click},
    Binding{Label14, EventKind::Click, &TForm1::Label14Click},
    Binding{Languages, EventKind::Change, &TForm1::LanguagesClick},
    Binding{SheetBtn, EventKind::Click, &TForm1::SheetBtnClick},
};

// The pages in tab order.
std::vector<ControlId> pagesOf(const FormDesign& form, std::string_view pageControl) {
    std::vector<ControlId> pages;
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        if (form.controls[i].kind == ControlKind::Page && form.controls[i].parent == pageControl) {
            pages.push_back(form.idAt(i));
        }
    }
    return pages;
}

bool isButton(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::PictureButton;
}

} // namespace

TForm1::TForm1(FormView& view, const AppContext& context)
    : view_(view), context_(context),
      frameSize_(view, {.clipboard = context.clipboard,
                        .videoBitrate = [this] { return videoBitrateNow(); },
                        .frameRate =
                            [this] { return dvd_.frameRateOf(calculator_.inputs().times).rate; }}),
      dvd_(view, {.dialogs = context.dialogs,
                  .drives = context.drives,
                  .setPictureSize =
                      [this](const PictureSize& size) { frameSize_.setPictureSize(size); }}),
      language_(view, context.places.languages, [this] { dvd_.showProgramTexts(); }),
      calculator_(view, {.clipboard = context.clipboard,
                         .registry = context.registry,
                         .languageFile = [this] { return language_.selectedFile(); },
                         .builtInLanguage = [this] { return language_.builtInSelected(); },
                         .frameRateOf =
                             [this](const std::string& time) { return dvd_.frameRateOf(time); }}),
      audio_(view) {
    view_.setEventHandler(this);
    view_.startTimer(kTimer1IntervalMs);
    guarded([this] { FormCreate(); });
    // Typing starts in the running time, not on the tab strip.
    view_.setFocus(Times);
}

TForm1::~TForm1() {
    view_.setEventHandler(nullptr);
    guarded([this] { FormDestroy(); });
}

void TForm1::attachDezaraDlg(TDezaraDlg* dialog) {
    dezaraDlg_ = dialog;
    calculator_.attachDezaraDlg(dialog);
}

void TForm1::handle(const Event& event) {
    switch (event.kind) {
    case EventKind::Activate:
        FormActivate();
        return;
    case EventKind::Timer:
        Timer1Timer();
        return;
    case EventKind::Enter:
        guarded([this, &event] { enterPressed(event.control); });
        return;
    case EventKind::NextPage:
        turnPage(1);
        return;
    case EventKind::PreviousPage:
        turnPage(-1);
        return;
    case EventKind::Click:
    case EventKind::Change:
    case EventKind::DoubleClick:
    case EventKind::Close:
        break;
    }
    for (const Binding& binding : kEventTable) {
        if (binding.control == event.control && binding.kind == event.kind) {
            (this->*binding.handler)();
            return;
        }
    }
}

void TForm1::enterPressed(ControlId focused) {
    const FormDesign& form = view_.design();
    if (focused.form == form.key && focused.index < form.controls.size() &&
        isButton(form[focused].kind)) {
        if (view_.enabled(focused) && view_.visible(focused)) {
            handle({EventKind::Click, focused});
        }
        return;
    }
    const ControlId page = view_.currentPage(PageControl1);
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        const ControlDesign& control = form.controls[i];
        if (control.defaultButton && control.parent == form[page].name) {
            const ControlId button = form.idAt(i);
            if (view_.enabled(button) && view_.visible(button)) {
                handle({EventKind::Click, button});
            }
            return;
        }
    }
}

void TForm1::turnPage(int step) {
    const std::vector<ControlId> pages = pagesOf(view_.design(), view_.design()[PageControl1].name);
    const auto count = static_cast<int>(pages.size());
    const ControlId current = view_.currentPage(PageControl1);
    int at = 0;
    for (int i = 0; i < count; ++i) {
        if (pages[static_cast<std::size_t>(i)] == current) {
            at = i;
        }
    }
    view_.setCurrentPage(PageControl1,
                         pages[static_cast<std::size_t>((at + step + count) % count)]);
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

SettingsHome settingsHome(FormView& view, DvdSource& dvd, LanguagePage& language) {
    return {&view, [&dvd] { return dvd.StartFolder(); },
            [&dvd](std::string folder) { dvd.setStartFolderFromSettings(std::move(folder)); },
            [&language] { return language.selectedName(); }};
}

} // namespace

void TForm1::loadSettings() {
    const IniFile file(context_.places.settingsFile);
    const Settings settings =
        readSettings(file, dvd_.drives().size(), defaultStartFolder(pathToBytes(context_.homeDir)));
    applySettings(settingsHome(view_, dvd_, language_), settings);
    calculator_.enableOptionsForMethod();
    savedLanguage_ = settings.text("Language");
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
    writeSettings(file, collectSettings(settingsHome(view_, dvd_, language_)));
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
    guarded([this] { context_.shell->open(std::string("mailto:") + kContactEmail); });
}

void TForm1::Label14Click() {
    guarded([this] { context_.shell->open(kHomepage); });
}

void TForm1::LdButtonClick() {
    guarded([this] { dvd_.LdButtonClick(); });
}

void TForm1::Button2Click() {
    guarded([this] { calculator_.Button2Click(); });
}

void TForm1::BitBtn1Click() {
    guarded([this] { frameSize_.BitBtn1Click(); });
}

void TForm1::LanguagesClick() {
    guarded([this] { language_.LanguagesClick(); });
}

void TForm1::ComboBox1Change() {
    guarded([this] { audio_.ComboBox1Change(); });
}

void TForm1::Timer1Timer() {
    if (sheetDlg_ != nullptr && sheetDlg_->isOpen()) {
        return; // what the sheet's Copy put on the clipboard stays there
    }
    guarded([this] { calculator_.Timer1Timer(); });
}

std::optional<std::int32_t> TForm1::videoBitrateNow() const {
    try {
        return computeVideoBitrate(calculator_.inputs());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void TForm1::SheetBtnClick() {
    guarded([this] {
        if (sheetDlg_ != nullptr) {
            const BitrateInputs in = calculator_.inputs();
            sheetDlg_->show(sheetFor(in, dvd_.frameRateOf(in.times)));
        }
    });
}

void TForm1::AutoDVDClick() {
    guarded([this] { dvd_.AutoDVDClick(); });
}

void TForm1::AutoDirClick() {
    guarded([this] { dvd_.AutoDirClick(); });
}

void TForm1::FormActivate() {
    guarded([this] { dvd_.FormActivate(okRightDlg_); });
}

void TForm1::SelDirBtnClick() {
    guarded([this] { dvd_.SelDirBtnClick(); });
}

void TForm1::AlgoOptionsClick() {
    guarded([this] { calculator_.AlgoOptionsClick(); });
}

void TForm1::AlgorithmChange() {
    guarded([this] { calculator_.AlgorithmChange(); });
}

} // namespace kelm
