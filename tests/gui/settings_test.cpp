// The settings file through the main window: first start, saved values,
// failures, and the interface languages that the settings choose.
#include "fakes.h"

#include "core/app/languages.h"
#include "gui/app/paths.h"

#include <QtTest>

using namespace kelm;
using namespace kelm::test;

class SettingsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FakeHost> host;

    std::unique_ptr<TForm1> startWith(const QByteArray& settings) {
        writeFile(host->settingsPath(), "[Settings]\r\n" + settings);
        return host->makeForm();
    }
    void addLanguage(QTemporaryDir& dir, const char* name, const QByteArray& body) {
        writeFile(dir.filePath(QString::fromLatin1(name)), "[Language]\r\n" + body);
    }

private slots:
    void init() { host = std::make_unique<FakeHost>(); }
    void cleanup() { host.reset(); }

    void firstStart() {
        auto form = host->makeForm();
        QCOMPARE(form->calc.audio->currentText(), QStringLiteral("96"));
        QCOMPARE(form->calc.ncd->currentText(), QStringLiteral("1"));
        QCOMPARE(form->calc.size->currentText(), QStringLiteral("700"));
        QCOMPARE(form->calc.Algorithm->currentIndex(), 0);
        QCOMPARE(form->propos.osx->text(), QStringLiteral("800"));
        QCOMPARE(form->propos.osy->text(), QStringLiteral("600"));
        QCOMPARE(form->propos.pg->currentText(), QStringLiteral("75"));
        QCOMPARE(form->propos.algo->currentIndex(), 0);
        QVERIFY(form->options.AutoCalc->isChecked() && form->options.AutoDir->isChecked());
        QCOMPARE(form->options.DirLevel->currentText(), QStringLiteral("1"));
        const QString home = host->homeDir.path() + QLatin1Char('/');
        QCOMPARE(form->StartFolder, home);
        QCOMPARE(form->options.Label32->text(), QStringLiteral("Current selected: ") + home);
        QVERIFY(!QFile::exists(host->settingsPath()));

        form.reset();
        QCOMPARE(readFile(host->settingsPath()),
                 "[Settings]\r\nAudioBitrate=96\r\nNumberCDs=1\r\nCDsize=700\r\n"
                 "MovieTimeAlgorithm=0\r\nOutputScreenX=800\r\nOutputScreenY=600\r\n"
                 "Percentual=75\r\nScreenSizeAlgorithm=0\r\nAutoCalc=1\r\nAutoInsert=1\r\n"
                 "AutoDVD=1\r\nAutoDir=1\r\nStartDir=" +
                     home.toUtf8() + "\r\nDirLevel=1\r\n");
        QVERIFY(host->modal.errors.isEmpty());
    }

    void choicesSurviveARestart() {
        auto form = host->makeForm();
        form->calc.audio->setEditText(QStringLiteral("128"));
        form->calc.size->setEditText(QStringLiteral("not a size"));
        form->calc.Algorithm->setCurrentIndex(1);
        form->propos.algo->setCurrentIndex(1);
        form->propos.pg->setEditText(QStringLiteral("90"));
        form->options.AutoInsert->setChecked(false);
        form->options.DirLevel->setEditText(QStringLiteral("3"));
        form.reset();

        form = host->makeForm();
        QCOMPARE(form->calc.audio->currentText(), QStringLiteral("128"));
        QCOMPARE(form->calc.size->currentText(), QStringLiteral("not a size"));
        QCOMPARE(form->calc.Algorithm->currentIndex(), 1);
        QVERIFY(form->calc.AlgoOptions->isEnabled());
        QCOMPARE(form->propos.algo->currentIndex(), 1);
        QCOMPARE(form->propos.pg->currentText(), QStringLiteral("90"));
        QVERIFY(!form->options.AutoInsert->isChecked());
        QCOMPARE(form->options.DirLevel->currentText(), QStringLiteral("3"));
        // The Dezara options are not saved.
        QCOMPARE(host->dezaraDlg->FormatScreen->currentIndex(), 0);
    }

    void methodIndexOutsideTheList() {
        auto form = startWith("MovieTimeAlgorithm=5\r\nScreenSizeAlgorithm=-3\r\n");
        QCOMPARE(form->calc.Algorithm->currentIndex(), -1);
        QVERIFY(!form->calc.AlgoOptions->isEnabled());
        QCOMPARE(form->propos.algo->currentIndex(), -1);
        form.reset();
        const QByteArray saved = readFile(host->settingsPath());
        QVERIFY(saved.contains("MovieTimeAlgorithm=-1\r\n"));
        QVERIFY(saved.contains("ScreenSizeAlgorithm=-1\r\n"));
    }

    void booleanValues_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("checked");
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("0x0") << QByteArray("0x0") << false;
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("-7") << QByteArray("-7") << true;
        QTest::newRow("yes") << QByteArray("yes") << true;
        QTest::newRow("false") << QByteArray("false") << true;
        QTest::newRow("empty") << QByteArray("") << true;
    }
    void booleanValues() {
        QFETCH(QByteArray, value);
        QFETCH(bool, checked);
        auto form = startWith("AutoDVD=" + value + "\r\n");
        QCOMPARE(form->options.AutoDVD->isChecked(), checked);
    }

    void driveCheckMarksGoByPosition() {
        host->drives.drives = {"/media/d", "/media/e"};
        auto form = startWith("DVDSel0=0\r\nDVDSel1=1\r\nDVDSel5=0\r\nAutoDVD=0\r\n");
        QCOMPARE(form->options.SelDrives->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(form->options.SelDrives->item(1)->checkState(), Qt::Checked);
        form.reset();

        // The first drive is gone: the second takes position 0 and its check mark.
        host->drives.drives = {"/media/e"};
        form = host->makeForm();
        QCOMPARE(form->options.SelDrives->count(), 1);
        QCOMPARE(form->options.SelDrives->item(0)->checkState(), Qt::Unchecked);
        form.reset();
        const QByteArray saved = readFile(host->settingsPath());
        QVERIFY(saved.contains("DVDSel0=0\r\nDVDSel1=1\r\nDVDSel5=0\r\n")); // beyond: kept
    }

    void emptyTextKeyEmptiesTheField() {
        auto form = startWith("AudioBitrate=\r\n");
        QCOMPARE(form->calc.audio->currentText(), QString());
        QCOMPARE(form->calc.ncd->currentText(), QStringLiteral("1")); // missing: default
    }

    void unwritableFileKeepsTheOldOneAndShowsTheError() {
        auto form = startWith("AudioBitrate=64\r\n");
        QFile::setPermissions(host->settingsPath(), QFile::ReadOwner | QFile::ReadGroup);
        form->calc.audio->setEditText(QStringLiteral("128"));
        form.reset(); // shutdown goes on after the error
        QCOMPARE(host->modal.errors,
                 QStringList{QStringLiteral("Unable to write to %1.")
                                 .arg(QDir::toNativeSeparators(host->settingsPath()))});
        QCOMPARE(host->modal.captions, QStringList{"Kelm's Calc SIX.1a"});
        QCOMPARE(readFile(host->settingsPath()), QByteArray("[Settings]\r\nAudioBitrate=64\r\n"));
    }

    void otherKeysAndLinesStay() {
        auto form = startWith("; kept\r\nDVDSel4=0\r\nExtra=x\r\n");
        form.reset();
        const QByteArray saved = readFile(host->settingsPath());
        QVERIFY(
            saved.startsWith("[Settings]\r\n; kept\r\nDVDSel4=0\r\nExtra=x\r\nAudioBitrate=96"));
    }

    // --- languages ---

    void savedLanguageListedSelectedAndApplied() {
        addLanguage(host->exeDir, "Deutsch.lang",
                    "Label2=Wie viele CDs?\r\nAutoCalc=Automatisch\r\n");
        addLanguage(host->currentDir, "Deutsch.lang", "Label2=from the current folder\r\n");
        addLanguage(host->currentDir, "Zulu.lang", "");
        addLanguage(host->currentDir, "english.LANG", "");
        auto form = startWith("Language=Deutsch.lang\r\n");
        QListWidget* list = form->language.Languages;
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Deutsch.lang"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("english.LANG"));
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(list->item(0)->isSelected());
        // Texts come from the executable's folder.
        QCOMPARE(form->calc.Label2->text(), QStringLiteral("Wie viele CDs?"));
        QCOMPARE(form->options.AutoCalc->text(), QStringLiteral("Automatisch"));
        form.reset();
        QVERIFY(readFile(host->settingsPath()).contains("Language=Deutsch.lang\r\n"));
    }

    void savedLanguageAppliedButNotSelected_data() {
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("not in the current folder") << QByteArray("Deutsch.lang");
        QTest::newRow("other letter case") << QByteArray("deutsch.lang");
    }
    void savedLanguageAppliedButNotSelected() {
        QFETCH(QByteArray, saved);
        addLanguage(host->exeDir, "Deutsch.lang", "Label2=Wie viele CDs?\r\nRLabel1=Format:\r\n");
        addLanguage(host->exeDir, "deutsch.lang", "Label2=Wie viele CDs?\r\nRLabel1=Format:\r\n");
        if (saved == "deutsch.lang") {
            addLanguage(host->currentDir, "Deutsch.lang", "");
        }
        auto form = startWith("Language=" + saved + "\r\n");
        QCOMPARE(form->calc.Label2->text(), QStringLiteral("Wie viele CDs?"));
        QVERIFY(form->language.Languages->selectedItems().isEmpty());

        QString shown;
        host->modal.answers.push_back([&shown](QDialog& d) {
            shown = static_cast<TDezaraDlg&>(d).RLabel1->text();
            d.reject();
        });
        form->AlgoOptionsClick();
        QCOMPARE(shown, QStringLiteral("Screen Format:"));

        form.reset(); // nothing selected: the earlier choice stays in the file
        QVERIFY(readFile(host->settingsPath()).contains("Language=" + saved + "\r\n"));
    }

    void pickingLanguagesKeepsTextsTheNewOneLeavesOut() {
        addLanguage(host->exeDir, "a.lang",
                    "Label2=A2\r\nLabel5=A5\r\nLabel17=A17\r\nLabel13=mail me\r\nbutton2=Go\r\n");
        addLanguage(host->exeDir, "b.lang", "Label2=B2\r\nLabel5=\r\n");
        addLanguage(host->currentDir, "a.lang", "");
        addLanguage(host->currentDir, "b.lang", "");
        auto form = host->makeForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->PageControl1->setCurrentWidget(form->language.TabSheet4);
        QListWidget* list = form->language.Languages;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center()); // "a.lang"
        QCOMPARE(form->calc.Label2->text(), QStringLiteral("A2"));
        QCOMPARE(form->calc.button2->text(), QStringLiteral("Go"));
        QVERIFY(form->calc.Label17->isHidden());
        QCOMPARE(form->calc.Label17->text(), QStringLiteral("A17"));
        QTest::keyClick(list, Qt::Key_Down); // "b.lang", by keyboard
        QCOMPARE(form->calc.Label2->text(), QStringLiteral("B2"));
        QCOMPARE(form->calc.Label5->text(), QStringLiteral("A5")); // left from "a.lang"

        // The shown address changes, the link target does not.
        QCOMPARE(form->about.Label13->text(), QStringLiteral("mail me"));
        form->Label13Click();
        QVERIFY(host->shell.opened.front().startsWith(QStringLiteral("mailto:kelmscalc@")));

        // A translated label that fits its text follows its new length.
        QCOMPARE(form->calc.Label2->width(), form->calc.Label2->sizeHint().width());
    }

    void shippedLanguageCoversEveryControl() {
        QFile::copy(QStringLiteral(KELM_SOURCE_DIR "/gui/lang/Deutsch.lang"),
                    host->exeDir.filePath("Deutsch.lang"));
        QFile::copy(QStringLiteral(KELM_SOURCE_DIR "/gui/lang/Deutsch.lang"),
                    host->currentDir.filePath("Deutsch.lang"));
        const IniFile file(toPath(host->exeDir.filePath("Deutsch.lang")));
        for (const std::string_view name : kMainWindowTranslatable) {
            QVERIFY2(file.readString(kLanguageSection, name, "\x01") != "\x01",
                     std::string(name).c_str());
        }
        for (const std::string_view name : kDezaraTranslatable) {
            QVERIFY(!file.readString(kLanguageSection, name, "").empty());
        }
        auto form = host->makeForm();
        form->language.Languages->setCurrentRow(0);
        QCOMPARE(form->calc.Label2->text(), QStringLiteral("Wie viele CDs?"));
        QCOMPARE(form->calc.Label3->text(), QStringLiteral("zu "));
        QCOMPARE(form->propos.Label18->text(), QString::fromUtf8("Bildgröße des Films"));
    }

    void languageNameCannotLeaveTheExecutableFolder() {
        QTemporaryDir outside;
        writeFile(outside.filePath("evil.lang"), "[Language]\r\nLabel2=outside\r\n");
        const QString relative =
            QDir(host->exeDir.path()).relativeFilePath(outside.filePath("evil.lang"));
        auto form = startWith("Language=" + relative.toUtf8() + "\r\n");
        QCOMPARE(form->calc.Label2->text(), QStringLiteral("How many CD?"));
        form->ApplyLanguage(outside.filePath("evil.lang"));
        QCOMPARE(form->calc.Label2->text(), QStringLiteral("How many CD?"));
    }
};

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
