// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file through the main window: first start, saved values,
// failures, files as editors and old copies write them, where an installed
// copy keeps them, and the interface languages that the settings choose.
#include "support.h"

#include "core/app/languages.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTabWidget>
#include <QtTest>

using namespace kelm;
using namespace kelm::test;

namespace {

namespace fs = std::filesystem;

} // namespace

// Most tests here save and reload: form.reset() destroys the window, which writes the settings
// file. makeForm then builds a new window that reads that file back.
class SettingsTest : public FormTest {
    Q_OBJECT

private:
    // Prefixes the body with the [Language] section line and turns the byte name into a path with
    // pathFromBytes, so names that are not UTF-8 keep their exact bytes.
    void addLanguage(const fs::path& folder, const std::string& name, const std::string& body) {
        writeFile(folder / pathFromBytes(name), "[Language]\r\n" + body);
    }
    // A button with that name is read first, and anything else is read as a label. This lets one
    // helper check checkbox captions such as AutoCalc as well as labels.
    QString text(const char* name) const {
        if (auto* button = form->findChild<QAbstractButton*>(QString::fromLatin1(name))) {
            return button->text();
        }
        return the<QLabel>(name)->text();
    }
    QListWidget* languages() const { return the<QListWidget>("Languages"); }
    // Clicks the centre of the row's rectangle inside the list's viewport, with optional modifiers
    // such as Ctrl.
    void clickLanguage(int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(languages()->viewport(), Qt::LeftButton, modifiers,
                          languages()->visualItemRect(languages()->item(row)).center());
    }

private slots:
    void firstStart() {
        QCOMPARE(the<QComboBox>("audio")->currentText(), QStringLiteral("96"));
        QCOMPARE(the<QComboBox>("ncd")->currentText(), QStringLiteral("1"));
        QCOMPARE(the<QComboBox>("size")->currentText(), QStringLiteral("700"));
        QCOMPARE(the<QComboBox>("Algorithm")->currentIndex(), 0);
        QCOMPARE(the<QLineEdit>("osx")->text(), QStringLiteral("800"));
        QCOMPARE(the<QLineEdit>("osy")->text(), QStringLiteral("600"));
        QCOMPARE(the<QComboBox>("pg")->currentText(), QStringLiteral("75"));
        QCOMPARE(the<QComboBox>("algo")->currentIndex(), 0);
        QVERIFY(the<QCheckBox>("AutoCalc")->isChecked() && the<QCheckBox>("AutoDir")->isChecked());
        QCOMPARE(the<QComboBox>("DirLevel")->currentText(), QStringLiteral("1"));
        // The start folder is compared as bytes, with a trailing separator added.
        const std::string home = withSeparator(pathToBytes(host->homeDir));
        QCOMPARE(form->StartFolder(), home);
        QVERIFY(text("Label32").startsWith(QStringLiteral("Current selected:")));
        // The tooltip must contain the HTML-escaped home path.
        QVERIFY(the("Label32")->toolTip().contains(shown(home).toHtmlEscaped()));
        // With no settings file at start, none is created until the window is destroyed.
        QVERIFY(!fs::exists(host->settingsPath()));

        // Destroying the form writes every key in the order given here, with CRLF endings and
        // StartDir set to the home folder.
        form.reset();
        QCOMPARE(readFile(host->settingsPath()),
                 "[Settings]\r\nAudioBitrate=96\r\nNumberCDs=1\r\nCDsize=700\r\n"
                 "MovieTimeAlgorithm=0\r\nOutputScreenX=800\r\nOutputScreenY=600\r\n"
                 "Percentual=75\r\nScreenSizeAlgorithm=0\r\nAutoCalc=1\r\nAutoInsert=1\r\n"
                 "AutoDVD=1\r\nAutoDir=1\r\nStartDir=" +
                     home + "\r\nDirLevel=1\r\n");
        QVERIFY(host->modal.errors.isEmpty());
    }

    void choicesSurviveARestart() {
        showActive();
        typeAndLeave(the("audio"), "128");
        // A size that is not a number is saved and restored as plain text.
        typeAndLeave(the("size"), "not a size");
        the("Algorithm")->setFocus(Qt::TabFocusReason);
        // Down moves the time method from index 0 to 1, and index 1 is what enables AlgoOptions
        // after the restart.
        QTest::keyClick(the("Algorithm"), Qt::Key_Down);
        the<QTabWidget>("PageControl1")->setCurrentWidget(the("TabSheet2"));
        the("algo")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(the("algo"), Qt::Key_Down);
        typeAndLeave(the("pg"), "90");
        the<QTabWidget>("PageControl1")->setCurrentWidget(the("TabSheet6"));
        the("AutoInsert")->setFocus(Qt::TabFocusReason);
        // Space toggles AutoInsert off from its default of checked.
        QTest::keyClick(the("AutoInsert"), Qt::Key_Space);
        typeAndLeave(the("DirLevel"), "3");
        form.reset();

        form = host->makeForm();
        QCOMPARE(the<QComboBox>("audio")->currentText(), QStringLiteral("128"));
        QCOMPARE(the<QComboBox>("size")->currentText(), QStringLiteral("not a size"));
        QCOMPARE(the<QComboBox>("Algorithm")->currentIndex(), 1);
        QVERIFY(the("AlgoOptions")->isEnabled());
        QCOMPARE(the<QComboBox>("algo")->currentIndex(), 1);
        QCOMPARE(the<QComboBox>("pg")->currentText(), QStringLiteral("90"));
        QVERIFY(!the<QCheckBox>("AutoInsert")->isChecked());
        QCOMPARE(the<QComboBox>("DirLevel")->currentText(), QStringLiteral("3"));
        // The Dezara options are not saved.
        QCOMPARE(host->dezaraDlg->FormatScreen->currentIndex(), 0);
    }

    void aTypedTextComesBackAsTyped() {
        // Blanks at the ends and quotes are a text's own; they come back.
        showActive();
        typeAndLeave(the("ncd"), " 2");
        typeAndLeave(the("audio"), "\"128\"");
        form.reset();
        form = host->makeForm();
        QCOMPARE(the<QComboBox>("ncd")->currentText(), QStringLiteral(" 2"));
        QCOMPARE(the<QComboBox>("audio")->currentText(), QStringLiteral("\"128\""));
    }

    // Indexes outside each list become -1, which disables AlgoOptions, and they are written back
    // as -1.
    void methodIndexOutsideTheList() {
        startWith("MovieTimeAlgorithm=5\r\nScreenSizeAlgorithm=-3\r\n");
        QCOMPARE(the<QComboBox>("Algorithm")->currentIndex(), -1);
        QVERIFY(!the("AlgoOptions")->isEnabled());
        QCOMPARE(the<QComboBox>("algo")->currentIndex(), -1);
        form.reset();
        const std::string saved = readFile(host->settingsPath());
        QVERIFY(saved.find("MovieTimeAlgorithm=-1\r\n") != std::string::npos);
        QVERIFY(saved.find("ScreenSizeAlgorithm=-1\r\n") != std::string::npos);
    }

    // Only values that read as zero, here "0" and "0x0", uncheck the box. "false", "yes", "-7" and
    // the empty value all leave it checked.
    void booleanValues_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("checked");
        QTest::newRow("0") << "0" << false;
        QTest::newRow("0x0") << "0x0" << false;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("-7") << "-7" << true;
        QTest::newRow("yes") << "yes" << true;
        QTest::newRow("false") << "false" << true;
        QTest::newRow("empty") << "" << true;
    }
    void booleanValues() {
        QFETCH(QString, value);
        QFETCH(bool, checked);
        startWith("AutoDVD=" + value.toStdString() + "\r\n");
        QCOMPARE(the<QCheckBox>("AutoDVD")->isChecked(), checked);
    }

    // DVDSel keys are matched to the drive's position in the list, not to its path.
    void driveCheckMarksGoByPosition() {
        host->drives.drives = {"/media/d", "/media/e"};
        startWith("DVDSel0=0\r\nDVDSel1=1\r\nDVDSel5=0\r\nAutoDVD=0\r\n");
        auto* drives = the<QListWidget>("SelDrives");
        QCOMPARE(drives->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(drives->item(1)->checkState(), Qt::Checked);
        form.reset();

        // The first drive is gone: the second takes position 0 and its check mark.
        host->drives.drives = {"/media/e"};
        form = host->makeForm();
        QCOMPARE(the<QListWidget>("SelDrives")->count(), 1);
        // After /media/d is removed, /media/e sits at position 0 and so receives DVDSel0=0.
        QCOMPARE(the<QListWidget>("SelDrives")->item(0)->checkState(), Qt::Unchecked);
        form.reset();
        // With only one drive listed, DVDSel1 and DVDSel5 both lie beyond the list and are written
        // back unchanged.
        QVERIFY(readFile(host->settingsPath()).find("DVDSel0=0\r\nDVDSel1=1\r\nDVDSel5=0\r\n") !=
                std::string::npos); // beyond the list: kept
    }

    // A key that is present but empty empties its field. A missing key gets the default instead.
    void emptyTextKeyEmptiesTheField() {
        startWith("AudioBitrate=\r\n");
        QCOMPARE(the<QComboBox>("audio")->currentText(), QString());
        QCOMPARE(the<QComboBox>("ncd")->currentText(), QStringLiteral("1")); // missing: default
    }

    void unwritableFileKeepsTheOldOneAndShowsTheError() {
        startWith("AudioBitrate=64\r\n");
        // Removing the owner's write permission makes the save at shutdown fail.
        fs::permissions(host->settingsPath(), fs::perms::owner_read | fs::perms::group_read);
        typeAndLeave(the("audio"), "128");
        form.reset(); // shutdown goes on after the error
        // The failure produces exactly one error, naming the file's path, under the program's
        // caption, and the file keeps its old contents.
        QCOMPARE(host->modal.errors,
                 QStringList{QStringLiteral("Unable to write to %1.")
                                 .arg(shown(pathToBytes(host->settingsPath())))});
        QCOMPARE(host->modal.captions, QStringList{"Kelm's Calc SIX.1a"});
        QCOMPARE(readFile(host->settingsPath()), "[Settings]\r\nAudioBitrate=64\r\n");
    }

    void otherKeysAndLinesStay() {
        startWith("; kept\r\nDVDSel4=0\r\nExtra=x\r\n");
        form.reset();
        // The rfind at position 0 is a starts-with test: the comment line and unknown keys stay
        // first, in place, and the known keys follow them.
        QCOMPARE(readFile(host->settingsPath())
                     .rfind("[Settings]\r\n; kept\r\nDVDSel4=0\r\nExtra=x\r\nAudioBitrate=96", 0),
                 0u);
    }

    // --- files as people have them ---

    void windows1252FileIsNeverCorruptedAcrossRestarts() {
        // The folder and language name contain bytes that are not valid UTF-8, and they must come
        // back unchanged.
        const std::string folder = pathToBytes(host->root) + "/Filme/Caf\xe9/";
        const std::string file = "; Einstellungen f\xfcr Kelm\r\n[Settings]\r\nStartDir=" + folder +
                                 "\r\nLanguage=Fran\xe7"
                                 "ais.lang\r\nAudioBitrate=128\r\n";
        writeFile(host->settingsPath(), file);
        std::string firstSave;
        // Three starts in a row. Every save must begin with the original bytes and match the first
        // save, so a later start adds nothing more.
        for (int start = 0; start < 3; ++start) {
            form = host->makeForm();
            QCOMPARE(form->StartFolder(), folder);
            form.reset();
            const std::string saved = readFile(host->settingsPath());
            QVERIFY(saved.rfind(file, 0) == 0); // every byte that was there, untouched
            if (start == 0) {
                firstSave = saved;
            }
            QCOMPARE(saved, firstSave);
        }
    }

    void byteOrderMarkIsReadPastAndKept() {
        writeFile(host->settingsPath(), "\xEF\xBB\xBF[Settings]\r\nCDsize=650\r\n");
        form = host->makeForm();
        QCOMPARE(the<QComboBox>("size")->currentText(), QStringLiteral("650"));
        form.reset();
        const std::string saved = readFile(host->settingsPath());
        QVERIFY(saved.rfind("\xEF\xBB\xBF[Settings]\r\nCDsize=650\r\n", 0) == 0);
        // The search starts past the opening bytes, so finding any "[Settings]" there would mean a
        // second section had been added.
        QCOMPARE(saved.find("[Settings]", 10), std::string::npos); // no second section
    }

    // --- where an installed copy keeps its files ---

    void installedCopyKeepsItsFilesInTheUserFolders() {
        const fs::path prefix = host->root / "usr";
        const fs::path bin = FakeHost::made(prefix / "bin");
        addLanguage(prefix / "share/kelmcalc/lang", "Deutsch.lang", "Label2=Wie viele CDs?\r\n");
        const fs::path config = host->root / "config";
        const fs::path data = host->root / "data";
        addLanguage(data / "kelmcalc/lang", "Mein.lang", "Label2=Meins\r\n");
        // Here.lang sits in the current folder and must not be listed, because the copy is
        // installed.
        addLanguage(host->currentDir, "Here.lang", ""); // not listed when installed

        AppContext context = host->context();
        // programPlaces is given the bin folder, the current folder, and the home, config and data
        // folders, and it reports an installed copy.
        context.places =
            programPlaces(bin, host->currentDir,
                          {pathToBytes(host->homeDir), pathToBytes(config), pathToBytes(data)});
        QVERIFY(context.places.installed);
        form = host->makeForm(context);
        // Both language folders, share and data, are listed: the share file first, then the data
        // file.
        QCOMPARE(languages()->count(), 2);
        QCOMPARE(languages()->item(0)->text(), QStringLiteral("Deutsch.lang"));
        QCOMPARE(languages()->item(1)->text(), QStringLiteral("Mein.lang"));
        showActive();
        clickLanguage(1); // read from where it was listed
        QCOMPARE(text("Label2"), QStringLiteral("Meins"));
        typeAndLeave(the("audio"), "64");
        form.reset();
        // When installed, the settings file goes into config/kelmcalc, and that folder is created
        // at the first save. Nothing is written beside the executable.
        const fs::path settings = config / "kelmcalc" / "KelmCalc6.ini";
        QVERIFY(fs::exists(settings)); // the folder made at the first save
        QVERIFY(!fs::exists(bin / "KelmCalc6.ini"));
        QVERIFY(readFile(settings).find("AudioBitrate=64\r\n") != std::string::npos);

        form = host->makeForm(context);
        QCOMPARE(the<QComboBox>("audio")->currentText(), QStringLiteral("64"));
        QCOMPARE(text("Label2"), QStringLiteral("Meins")); // the saved language, applied
        QVERIFY(languages()->item(1)->isSelected());
    }

    // --- languages ---

    void savedLanguageListedSelectedAndApplied() {
        // The executable's folder supplies the texts, while the current folder supplies the list.
        // Deutsch.lang exists in both, with different texts.
        addLanguage(host->exeDir, "Deutsch.lang",
                    "Label2=Wie viele CDs?\r\nAutoCalc=Automatisch\r\n");
        addLanguage(host->currentDir, "Deutsch.lang", "Label2=from the current folder\r\n");
        addLanguage(host->currentDir, "Zulu.lang", "");
        addLanguage(host->currentDir, "english.LANG", "");
        startWith("Language=Deutsch.lang\r\n");
        QCOMPARE(languages()->count(), 3);
        QCOMPARE(languages()->item(0)->text(), QStringLiteral("Deutsch.lang"));
        // The list ignores letter case when sorting, so english.LANG comes before Zulu.lang.
        QCOMPARE(languages()->item(1)->text(), QStringLiteral("english.LANG"));
        QCOMPARE(languages()->currentRow(), 0);
        QVERIFY(languages()->item(0)->isSelected());
        // Texts come from the executable's folder.
        QCOMPARE(text("Label2"), QStringLiteral("Wie viele CDs?"));
        QCOMPARE(text("AutoCalc"), QStringLiteral("Automatisch"));
        form.reset();
        QVERIFY(readFile(host->settingsPath()).find("Language=Deutsch.lang\r\n") !=
                std::string::npos);
    }

    void languageNamedInWindows1252IsAppliedAndSavedAsItsBytes() {
        const std::string name = "Fran\xe7"
                                 "ais.lang";
        // As an old Windows editor saved it: lines ended by CR alone.
        writeFile(host->exeDir / pathFromBytes(name), "[Language]\rLabel2=Combien de CD ?\r");
        addLanguage(host->currentDir, name, "");
        addLanguage(host->currentDir, "Deutsch.lang", "");
        form = host->makeForm();
        showActive();
        QCOMPARE(languages()->item(1)->text(), shown(name)); // "Français.lang"
        clickLanguage(1);
        QCOMPARE(text("Label2"), QStringLiteral("Combien de CD ?"));
        form.reset();
        // The chosen name is saved as its original bytes.
        QVERIFY(readFile(host->settingsPath()).find("\r\nLanguage=" + name + "\r\n") !=
                std::string::npos);
        form = host->makeForm(); // and chosen again at the next start
        QVERIFY(languages()->item(1)->isSelected());
        QCOMPARE(text("Label2"), QStringLiteral("Combien de CD ?"));
    }

    // Either a name missing from the current folder or a name in a different letter case is still
    // applied from the executable's folder, but no row is selected.
    void savedLanguageAppliedButNotSelected_data() {
        QTest::addColumn<QString>("saved");
        QTest::newRow("not in the current folder") << "Deutsch.lang";
        QTest::newRow("other letter case") << "deutsch.LANG";
    }
    void savedLanguageAppliedButNotSelected() {
        QFETCH(QString, saved);
        addLanguage(host->exeDir, "Deutsch.lang", "Label2=Wie viele CDs?\r\nRLabel1=Format:\r\n");
        if (saved == "deutsch.LANG") {
            addLanguage(host->currentDir, "Deutsch.lang", "");
        }
        startWith("Language=" + saved.toStdString() + "\r\n");
        QCOMPARE(text("Label2"), QStringLiteral("Wie viele CDs?"));
        QVERIFY(languages()->selectedItems().isEmpty());

        QString shownLabel;
        // Queues a handler for the next modal dialog. It records RLabel1's text and closes the
        // dialog with Escape.
        host->modal.answers.push_back([&shownLabel](QDialog& d) {
            shownLabel = static_cast<TDezaraDlg&>(d).RLabel1->text();
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        form->AlgoOptionsClick();
        // RLabel1 is present in the language file, yet the dialog label still shows its English
        // text in this case.
        QCOMPARE(shownLabel, QStringLiteral("Screen Format:"));

        form.reset(); // nothing selected: the earlier choice stays in the file
        QVERIFY(readFile(host->settingsPath()).find("Language=" + saved.toStdString() + "\r\n") !=
                std::string::npos);
    }

    void pickingLanguagesKeepsTextsTheNewOneLeavesOut() {
        // With the byte-order mark some editors put first.
        writeFile(host->exeDir / "a.lang", "\xEF\xBB\xBF[Language]\r\nLabel2=A2\r\nLabel5=A5\r\n"
                                           "Label17=A17\r\nLabel13=mail me\r\nbutton2=Go\r\n");
        // b.lang gives Label5 an empty value. After switching, Label5 keeps the text from a.lang,
        // so an empty entry does not overwrite a label.
        addLanguage(host->exeDir, "b.lang", "Label2=B2\r\nLabel5=\r\n");
        addLanguage(host->currentDir, "a.lang", "");
        addLanguage(host->currentDir, "b.lang", "");
        form = host->makeForm();
        showActive();
        the<QTabWidget>("PageControl1")->setCurrentWidget(the("TabSheet4"));
        clickLanguage(0); // "a.lang"
        QCOMPARE(text("Label2"), QStringLiteral("A2"));
        QCOMPARE(text("button2"), QStringLiteral("Go"));
        // A hidden label still receives its translated text.
        QVERIFY(the("Label17")->isHidden());
        QCOMPARE(text("Label17"), QStringLiteral("A17"));
        QTest::keyClick(languages(), Qt::Key_Down); // "b.lang", by keyboard
        QCOMPARE(text("Label2"), QStringLiteral("B2"));
        QCOMPARE(text("Label5"), QStringLiteral("A5")); // left from "a.lang"

        // The shown address changes, the link target does not.
        QCOMPARE(text("Label13"), QStringLiteral("mail me"));
        // The translated address text does not change where the click goes: a mailto link is still
        // opened.
        form->Label13Click();
        QVERIFY(host->shell.opened.front().startsWith(QStringLiteral("mailto:kelmscalc@")));

        // A translated label that fits its text follows its new length.
        QCOMPARE(the("Label2")->width(), the("Label2")->sizeHint().width());
    }

    // Once a language is selected, neither Ctrl+click nor Ctrl+Space can clear that selection.
    void aChosenLanguageCannotBeUnchosen() {
        addLanguage(host->exeDir, "a.lang", "Label2=A2\r\n");
        addLanguage(host->currentDir, "a.lang", "");
        addLanguage(host->currentDir, "b.lang", "");
        form = host->makeForm();
        showActive();
        the<QTabWidget>("PageControl1")->setCurrentWidget(the("TabSheet4"));
        clickLanguage(0);
        QVERIFY(languages()->item(0)->isSelected());
        clickLanguage(0, Qt::ControlModifier); // Ctrl+click
        QVERIFY(languages()->item(0)->isSelected());
        languages()->setFocus();
        QTest::keyClick(languages(), Qt::Key_Space, Qt::ControlModifier); // Ctrl+Space
        QVERIFY(languages()->item(0)->isSelected());
        form.reset();
        QVERIFY(readFile(host->settingsPath()).find("Language=a.lang\r\n") != std::string::npos);
    }

    void shippedLanguageCoversEveryControl() {
        const fs::path shipped = fs::path(KELM_SOURCE_DIR) / "gui/lang/Deutsch.lang";
        // The file is copied to both folders: the executable's folder for the texts, and the
        // current folder so that it appears in the list.
        fs::copy_file(shipped, host->exeDir / "Deutsch.lang");
        fs::copy_file(shipped, host->currentDir / "Deutsch.lang");
        const IniFile file(host->exeDir / "Deutsch.lang");
        for (const std::string_view name : kMainWindowTranslatable) {
            // The default is returned only when the key is missing, so a main-window entry that is
            // present but empty still passes. Dialog entries, by contrast, must be non-empty.
            QVERIFY2(file.readString(kLanguageSection, name, "\x01") != "\x01",
                     std::string(name).c_str());
        }
        for (const std::string_view name : kDezaraTranslatable) {
            QVERIFY(!file.readString(kLanguageSection, name, "").empty());
        }
        form = host->makeForm();
        showActive();
        clickLanguage(0);
        QCOMPARE(text("Label2"), QStringLiteral("Wie viele CDs?"));
        // The trailing blank in the translated text is kept.
        QCOMPARE(text("Label3"), QStringLiteral("zu "));
        QCOMPARE(text("Label18"), QString::fromUtf8("Bildgröße des Films"));
    }

    void languageNameCannotLeaveTheExecutableFolder() {
        QTemporaryDir outside;
        writeFile(pathFromBytes(outside.filePath("evil.lang").toStdString()),
                  "[Language]\r\nLabel2=outside\r\n");
        // A name with parent-folder steps, and then an absolute path outside, are both ignored,
        // and the English text stays.
        startWith("Language=../../evil.lang\r\n");
        QCOMPARE(text("Label2"), QStringLiteral("How many CD?"));
        startWith("Language=" + outside.filePath("evil.lang").toStdString() + "\r\n");
        QCOMPARE(text("Label2"), QStringLiteral("How many CD?"));
    }

    // Two dots inside a file name are not treated as leaving the folder, so the language loads and
    // is selected.
    void namesWithTwoDotsAreFine() {
        addLanguage(host->exeDir, "a..b.lang", "Label2=dots\r\n");
        addLanguage(host->currentDir, "a..b.lang", "");
        startWith("Language=a..b.lang\r\n");
        QCOMPARE(text("Label2"), QStringLiteral("dots"));
        QVERIFY(languages()->item(0)->isSelected());
    }
};

// Runs every private slot, and the data rows of each _data slot, as one test program.
QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
