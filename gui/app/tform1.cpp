// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/tform1.h"

#include "core/app/errormessage.h"
#include "core/app/settings.h"
#include "gui/app/aboutpage.h"
#include "gui/app/controls.h"
#include "gui/app/languagepage.h"
#include "gui/app/pictures.h"
#include "gui/app/settingsglue.h"
#include "gui/calc/audiopicker.h"
#include "gui/calc/calculator.h"
#include "gui/calc/framesizepage.h"
#include "gui/calc/tdezaradlg.h"
#include "gui/dvd/dvdfeature.h"
#include "gui/dvd/tokrightdlg.h"
#include "platform/pathtext.h"

#include <QApplication>
#include <QListWidget>
#include <QProxyStyle>
#include <QShortcut>
#include <QTabBar>

namespace kelm {

namespace {

constexpr int kTimerIntervalMs = 600;

QWidget* addPage(QTabWidget* tabs, const char* name, const QString& caption) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    tabs->addTab(page, caption);
    return page;
}

// Tabs as narrow as the design's, so all six captions fit the window's width.
class CompactTabStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) {
            return 6;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

TForm1::TForm1(const AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    setWindowIcon(applicationIcon());
    // A normal top-level window (task bars list it) with the design's fixed
    // size, system menu and close box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(378, 418);
    move(623, 193);
    applyFont(this, {.family = QStringLiteral("MS Sans Serif"), .pixelHeight = 11});

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, 377, 417);
    applyFont(PageControl1, {.family = QStringLiteral("Tahoma"), .pixelHeight = 11});
    auto* tabStyle = new CompactTabStyle;
    tabStyle->setParent(this);
    PageControl1->tabBar()->setStyle(tabStyle);

    QWidget* calcPage = addPage(PageControl1, "TabSheet1", QStringLiteral("Kelm's Calc"));
    QWidget* proposPage = addPage(PageControl1, "TabSheet2", QStringLiteral("Kelm's Propos"));
    QWidget* audioPage = addPage(PageControl1, "TabSheet5", QStringLiteral("Kelm's Audio"));
    QWidget* optionsPage = addPage(PageControl1, "TabSheet6", QStringLiteral("Options"));
    QWidget* aboutPage = addPage(PageControl1, "TabSheet3", QStringLiteral("About"));
    QWidget* languagePage = addPage(PageControl1, "TabSheet4", QStringLiteral("Language"));

    frameSize_ = std::make_unique<FrameSizePage>(proposPage, context_.clipboard);
    // The title list comes first on its page, and first in the tab order.
    dvd_ = std::make_unique<DvdFeature>(
        calcPage, optionsPage,
        DvdFeature::Needs{
            .modal = context_.modal,
            .drives = context_.drives,
            .setPictureSize = [this](const PictureSize& size) { frameSize_->setPictureSize(size); },
            .window = this});
    calculator_ = std::make_unique<CalculatorFeature>(
        calcPage, optionsPage,
        CalculatorFeature::Needs{
            .clipboard = context_.clipboard,
            .registry = context_.registry,
            .runningTime = [this] { return dvd_->Times()->currentText().toStdString(); },
            .displayWidth = [this] { return frameSize_->displayWidth(); },
            .percent = [this] { return frameSize_->percent(); },
            .dezaraDlg = [this] { return dezaraDlg_; },
            .language = [this] { return language_->selectedFile(); }});
    audio_ = std::make_unique<AudioPicker>(
        audioPage, [this](const QString& text) { calculator_->setAudio(text); });
    about_ = new AboutPage(aboutPage, context_.shell);
    language_ = std::make_unique<LanguagePage>(languagePage, context_.places.languages);

    // The options page in the design's order, whoever built the controls.
    const char* optionsOrder[] = {"AutoCalc", "AutoInsert", "AutoDVD", "SelDrives",
                                  "AutoDir",  "SelDirBtn",  "DirLevel"};
    for (std::size_t i = 1; i < std::size(optionsOrder); ++i) {
        setTabOrder(findControl<QWidget>(this, optionsOrder[i - 1]),
                    findControl<QWidget>(this, optionsOrder[i]));
    }
    PageControl1->setCurrentIndex(0);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTimerIntervalMs);

    connectHandlers();
    Timer1->start();
    guarded([this] { FormCreate(); });
    // Typing starts in the running time, not on the tab strip.
    dvd_->Times()->setFocus();
}

TForm1::~TForm1() {
    Timer1->stop();
    guarded([this] { FormDestroy(); });
}

void TForm1::connectHandlers() {
    connect(findControl<QPushButton>(this, "button2"), &QPushButton::clicked, this,
            &TForm1::Button2Click);
    connect(findControl<QPushButton>(this, "AlgoOptions"), &QPushButton::clicked, this,
            &TForm1::AlgoOptionsClick);
    connect(findControl<QPushButton>(this, "LdButton"), &QPushButton::clicked, this,
            &TForm1::LdButtonClick);
    connect(findControl<QCheckBox>(this, "AutoDVD"), &QCheckBox::clicked, this,
            &TForm1::AutoDVDClick);
    connect(findControl<QCheckBox>(this, "AutoDir"), &QCheckBox::clicked, this,
            &TForm1::AutoDirClick);
    connect(findControl<QPushButton>(this, "SelDirBtn"), &QPushButton::clicked, this,
            &TForm1::SelDirBtnClick);
    // activated: changes made by the user only, not by the program.
    connect(findControl<QComboBox>(this, "Algorithm"), &QComboBox::activated, this,
            &TForm1::AlgorithmChange);
    connect(findControl<QPushButton>(this, "BitBtn1"), &QPushButton::clicked, this,
            &TForm1::BitBtn1Click);
    connect(findControl<QComboBox>(this, "ComboBox1"), &QComboBox::activated, this,
            &TForm1::ComboBox1Change);
    // Programmatic selection at start-up blocks signals, so this is the user's.
    connect(findControl<QListWidget>(this, "Languages"), &QListWidget::itemSelectionChanged, this,
            &TForm1::LanguagesClick);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(about_, &AboutPage::clicked13, this, &TForm1::Label13Click);
    connect(about_, &AboutPage::clicked14, this, &TForm1::Label14Click);

    // Outside dialogs Qt has no default button, so Enter is routed by hand:
    // it presses a focused push button, or "Calculate!" on the first page.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &TForm1::enterPressed);
    }
}

void TForm1::enterPressed() {
    if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        button != nullptr && isAncestorOf(button)) {
        if (button->isEnabled() && button->isVisible()) {
            button->click();
        }
        return;
    }
    if (PageControl1->currentWidget() == findControl<QWidget>(this, "TabSheet1")) {
        calculator_->calculateButton()->click();
    }
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return QWidget::event(event);
}

void TForm1::FormCreate() {
    // Start-up steps, in order: list the drives, read the settings, match the
    // options page to them, search the drives and then the starting folder,
    // list the language files and apply the saved language. An error ends
    // the sequence; the window keeps the design values of what was not read.
    dvd_->listDrives();
    loadSettings();
    dvd_->AutoDirClick();
    dvd_->AutoDVDClick();
    dvd_->searchAtStartUp();
    language_->listLanguages(savedLanguage_);
    if (!savedLanguage_.empty()) {
        language_->applySaved(this, savedLanguage_);
    }
}

void TForm1::FormDestroy() {
    saveSettings();
}

namespace {

SettingsHome settingsHome(TForm1* form, DvdFeature& dvd, LanguagePage& language) {
    return {form, [&dvd] { return dvd.StartFolder(); },
            [&dvd](std::string folder) { dvd.setStartFolderFromSettings(std::move(folder)); },
            [&language] { return language.selectedName(); }};
}

} // namespace

void TForm1::loadSettings() {
    const IniFile file(context_.places.settingsFile);
    const int drives = findControl<QListWidget>(this, "SelDrives")->count();
    const Settings settings = readSettings(file, static_cast<std::size_t>(drives),
                                           defaultStartFolder(pathToBytes(context_.homeDir)));
    applySettings(settingsHome(this, *dvd_, *language_), settings);
    calculator_->enableOptionsForMethod();
    savedLanguage_ = settings.text("Language");
}

void TForm1::saveSettings() {
    std::error_code ec;
    // An installed copy's configuration folder is made at the first save.
    std::filesystem::create_directories(context_.places.settingsFile.parent_path(), ec);
    IniFile file(context_.places.settingsFile);
    writeSettings(file, collectSettings(settingsHome(this, *dvd_, *language_)));
    file.updateFile();
}

std::int32_t TForm1::LastInsertedBitrate() const {
    return calculator_->LastInsertedBitrate();
}

const std::string& TForm1::StartFolder() const {
    return dvd_->StartFolder();
}

const std::vector<std::string>& TForm1::FoundDirs() const {
    return dvd_->FoundDirs();
}

const TitleStore& TForm1::titleStore() const {
    return dvd_->titleStore();
}

void TForm1::LoadIfoFile(const std::filesystem::path& fileName, bool clear) {
    dvd_->LoadIfoFile(fileName, clear);
}

void TForm1::Label13Click() {
    guarded([this] { about_->Label13Click(); });
}

void TForm1::Label14Click() {
    guarded([this] { about_->Label14Click(); });
}

void TForm1::LdButtonClick() {
    guarded([this] { dvd_->LdButtonClick(); });
}

void TForm1::Button2Click() {
    guarded([this] { calculator_->Button2Click(); });
}

void TForm1::BitBtn1Click() {
    guarded([this] { frameSize_->BitBtn1Click(); });
}

void TForm1::LanguagesClick() {
    guarded([this] { language_->LanguagesClick(this); });
}

void TForm1::ComboBox1Change() {
    guarded([this] { audio_->ComboBox1Change(); });
}

void TForm1::Timer1Timer() {
    guarded([this] { calculator_->Timer1Timer(); });
}

void TForm1::AutoDVDClick() {
    guarded([this] { dvd_->AutoDVDClick(); });
}

void TForm1::AutoDirClick() {
    guarded([this] { dvd_->AutoDirClick(); });
}

void TForm1::FormActivate() {
    guarded([this] { dvd_->FormActivate(okRightDlg_); });
}

void TForm1::SelDirBtnClick() {
    guarded([this] { dvd_->SelDirBtnClick(); });
}

void TForm1::AlgoOptionsClick() {
    guarded([this] { calculator_->AlgoOptionsClick(); });
}

void TForm1::AlgorithmChange() {
    guarded([this] { calculator_->AlgorithmChange(); });
}

} // namespace kelm
