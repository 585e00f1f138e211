#include "gui/app/tform1.h"

#include "core/app/errormessage.h"
#include "core/app/languages.h"
#include "core/app/settings.h"
#include "gui/app/controls.h"
#include "gui/app/errorbox.h"
#include "gui/app/paths.h"
#include "gui/app/settingsglue.h"
#include "gui/calc/tdezaradlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QPushButton>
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

TForm1::TForm1(const AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context),
      search_([this] { return options.DirLevel->currentText().toStdString(); },
              [this](const std::string& dir) { LoadIfoDir(QString::fromStdString(dir)); }) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(378, 418);
    move(623, 193);
    applyFont(this, {QStringLiteral("MS Sans Serif"), 11, false, false, QColor()});

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, 377, 417);
    applyFont(PageControl1, {QStringLiteral("Tahoma"), 11, false, false, QColor()});
    auto* tabStyle = new CompactTabStyle;
    tabStyle->setParent(this);
    PageControl1->tabBar()->setStyle(tabStyle);

    calc = buildCalcPage(addPage(PageControl1, "TabSheet1", QStringLiteral("Kelm's Calc")));
    propos = buildProposPage(addPage(PageControl1, "TabSheet2", QStringLiteral("Kelm's Propos")));
    audioPage = buildAudioPage(addPage(PageControl1, "TabSheet5", QStringLiteral("Kelm's Audio")));
    options = buildOptionsPage(addPage(PageControl1, "TabSheet6", QStringLiteral("Options")));
    about = buildAboutPage(addPage(PageControl1, "TabSheet3", QStringLiteral("About")));
    language = buildLanguagePage(addPage(PageControl1, "TabSheet4", QStringLiteral("Language")));
    PageControl1->setCurrentIndex(0);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTimerIntervalMs);

    connectHandlers();
    Timer1->start();
    guarded([this] { FormCreate(); });
}

TForm1::~TForm1() {
    Timer1->stop();
    guarded([this] { FormDestroy(); });
}

void TForm1::connectHandlers() {
    connect(calc.button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(calc.AlgoOptions, &QPushButton::clicked, this, &TForm1::AlgoOptionsClick);
    connect(calc.LdButton, &QPushButton::clicked, this, &TForm1::LdButtonClick);
    connect(options.AutoDVD, &QCheckBox::clicked, this, &TForm1::AutoDVDClick);
    connect(options.AutoDir, &QCheckBox::clicked, this, &TForm1::AutoDirClick);
    connect(options.SelDirBtn, &QPushButton::clicked, this, &TForm1::SelDirBtnClick);
    // activated: changes made by the user only, not by the program.
    connect(calc.Algorithm, &QComboBox::activated, this, &TForm1::AlgorithmChange);
    connect(propos.BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(audioPage.ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Change);
    // Programmatic selection at start-up blocks signals, so this is the user's.
    connect(language.Languages, &QListWidget::itemSelectionChanged, this, &TForm1::LanguagesClick);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    about.Label13->installEventFilter(this);
    about.Label14->installEventFilter(this);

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
    if (PageControl1->currentWidget() == calc.TabSheet1) {
        calc.button2->click();
    }
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        guarded([this] { FormActivate(); });
    }
    return QWidget::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = qobject_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton && label != nullptr &&
            label->rect().contains(mouse->position().toPoint())) {
            if (watched == about.Label13) {
                Label13Click();
                return true;
            }
            if (watched == about.Label14) {
                Label14Click();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::FormCreate() {
    // Start-up steps, in order: list the drives, read the settings, match the
    // options page to them, search the drives and then the starting folder,
    // list the language files and apply the saved language. An error ends
    // the sequence; the window keeps the design values of what was not read.
    listDrives();
    loadSettings();
    AutoDirClick();
    AutoDVDClick();
    searchDrives();
    searchStartFolder();
    listLanguages();
    if (!savedLanguage_.isEmpty()) {
        ApplyLanguage(savedLanguage_);
    }
}

void TForm1::FormDestroy() {
    saveSettings();
}

QString TForm1::settingsFilePath() const {
    return context_.exeDir + QString::fromLatin1(kSettingsFileName);
}

void TForm1::loadSettings() {
    const IniFile file(toPath(settingsFilePath()));
    const Settings settings =
        readSettings(file, static_cast<std::size_t>(options.SelDrives->count()),
                     defaultStartFolder(context_.homeDir.toStdString()));
    applySettingsToForm(*this, settings);
    savedLanguage_ = QString::fromStdString(settings.language.value_or(std::string()));
}

void TForm1::saveSettings() {
    IniFile file(toPath(settingsFilePath()));
    writeSettings(file, settingsFromForm(*this));
    file.updateFile();
}

void TForm1::listLanguages() {
    const QSignalBlocker quiet(language.Languages);
    for (const std::string& name : listLanguageFiles(toPath(context_.currentDir))) {
        const QString entry = QString::fromStdString(name);
        language.Languages->addItem(entry);
        if (entry == savedLanguage_) {
            language.Languages->setCurrentRow(language.Languages->count() - 1);
        }
    }
}

void TForm1::ApplyLanguage(const QString& name) {
    if (!isBareFileName(name.toStdString())) {
        return; // only files of the executable's own folder
    }
    const IniFile file(toPath(context_.exeDir + name));
    for (const auto& [control, caption] : readCaptions(file, kMainWindowTranslatable)) {
        setCaption(findChild<QWidget*>(QString::fromStdString(control)),
                   QString::fromStdString(caption));
    }
}

std::optional<QString> TForm1::selectedLanguage() const {
    const QList<QListWidgetItem*> selected = language.Languages->selectedItems();
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    return selected.front()->text();
}

void TForm1::LanguagesClick() {
    guarded([this] {
        if (const std::optional<QString> name = selectedLanguage()) {
            ApplyLanguage(*name);
        }
    });
}

void TForm1::Label13Click() {
    guarded([this] { context_.shell->open(aboutEmailTarget()); });
}

void TForm1::Label14Click() {
    guarded([this] { context_.shell->open(aboutWebTarget()); });
}

void TForm1::Timer1Timer() {
    guarded([this] {
        if (options.AutoCalc->isChecked()) {
            Button2Click();
        }
    });
}

} // namespace kelm
