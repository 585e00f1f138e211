// SPDX-License-Identifier: GPL-3.0-or-later
// Finding DVDs at start-up: drives, the starting folder, the directory
// chooser at the first activation (answered with keys), names that are not
// UTF-8, and the starting-folder browser.
#include "support.h"

#include "gui/dvd/tbrowseforfolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QtTest>

using namespace kelm;
using namespace kelm::test;

namespace {

namespace fs = std::filesystem;

// A tooltip's text as the user reads it: Qt shows it as markup when it
// guesses it is markup, and as it stands otherwise.
QString shownTip(const QString& tip) {
    if (!Qt::mightBeRichText(tip)) {
        return tip;
    }
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}
QString tip(const QWidget* widget) {
    return shownTip(widget->toolTip());
}

// Each row of a list as the user sees it: shortened in the middle to the
// list's width (a list that scrolls sideways paints its rows whole and cut
// at the edge), with the whole name as its tooltip.
void checkRowsFitAndTell(const QListWidget* list, const QStringList& names) {
    QCOMPARE(list->textElideMode(), Qt::ElideMiddle);
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(list->count(), names.size());
    for (int i = 0; i < list->count(); ++i) {
        QCOMPARE(shownTip(list->item(i)->toolTip()), names[i]);
    }
}

enum class Answer { Enter, EnterOnCancel, Escape, SpaceOnOk, DoubleClick };

// Answers the chooser as a user does: down the list to `row` (none: -1), then
// a key or a double click.
void answerChooser(QDialog& d, int row, Answer how) {
    auto& chooser = static_cast<TOKRightDlg&>(d);
    QListWidget* list = chooser.Directories;
    if (row >= 0) {
        // Shift+Tab from OK to the list, where no row is current yet; Down
        // goes to the first row, and on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(list->currentRow(), -1);
        for (int i = 0; i <= row; ++i) {
            QTest::keyClick(list, Qt::Key_Down);
        }
        QCOMPARE(list->currentRow(), row);
        QVERIFY(list->item(row)->isSelected());
    }
    switch (how) {
    case Answer::Enter:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        break;
    case Answer::EnterOnCancel:
        chooser.CancelBtn->setFocus(Qt::TabFocusReason);
        QTest::keyClick(chooser.CancelBtn, Qt::Key_Return);
        break;
    case Answer::Escape:
        QTest::keyClick(&chooser, Qt::Key_Escape);
        break;
    case Answer::SpaceOnOk:
        chooser.OKBtn->setFocus(Qt::TabFocusReason);
        QTest::keyClick(chooser.OKBtn, Qt::Key_Space);
        break;
    case Answer::DoubleClick: {
        // A double click is a click and a second one that doubles it.
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        break;
    }
    }
}

} // namespace

Q_DECLARE_METATYPE(Answer)

class DiscoveryTest : public FormTest {
    Q_OBJECT

private:
    fs::path media() const { return host->root / "media"; }
    // Shows the window; its first activation offers the chooser.
    void showUntilChooserAnswered() {
        form->show();
        QTRY_COMPARE(host->modal.dialogs.size(), 1);
    }
    std::string at(const std::string& relative) const {
        return pathToBytes(media() / pathFromBytes(relative));
    }
    std::string startDir(const std::string& relative) const {
        return "StartDir=" + at(relative) + "\r\n";
    }
    QComboBox* times() const { return the<QComboBox>("Times"); }
    QLabel* found() const { return the<QLabel>("DVDFound"); }

private slots:
    void drivesListedWithTheFirstChecked() {
        host->drives.drives = {at("d"), at("e")};
        startWith("AutoDir=0\r\n");
        auto* drives = the<QListWidget>("SelDrives");
        QCOMPARE(drives->count(), 2);
        QCOMPARE(drives->item(0)->text(), shown(at("d")));
        QCOMPARE(drives->item(0)->checkState(), Qt::Checked); // the settings' default
        QCOMPARE(drives->item(1)->checkState(), Qt::Checked);
    }

    void firstDriveWithADiscWins() {
        putDisc(media() / "d/VIDEO_TS", "dvd2");
        putDisc(media() / "e/VIDEO_TS", "shadok1");
        host->drives.drives = {at("none"), at("d"), at("e")};
        startWith("AutoDir=0\r\n");
        QCOMPARE(itemsOf(times()), QStringList{"0h 00m 07s"});
        QCOMPARE(tip(times()), shown(at("d"))); // the drive name
        QCOMPARE(the<QLineEdit>("msx")->text(), QStringLiteral("720"));
        QCOMPARE(the<QLineEdit>("msy")->text(), QStringLiteral("480"));

        form->FormActivate();
        const QString folder = shown(withSeparator(at("d/VIDEO_TS")));
        QCOMPARE(tip(times()), folder); // the single find replaces the drive
        QCOMPARE(tip(found()), folder);
        QCOMPARE(found()->palette().color(QPalette::Window), QColor(Qt::yellow));
        QCOMPARE(found()->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(found()->font().bold());
        QVERIFY(host->modal.dialogs.isEmpty());
    }

    void foundNoteAndHintShowLongPathsShortenedInTheMiddle() {
        const std::string deep = "saved/a rather long folder name/another long one/"
                                 "and the film itself (2001)";
        const std::string folder = putDisc(media() / pathFromBytes(deep), "dvd2");
        startWith(startDir("saved") + "DirLevel=-1\r\n");
        form->FormActivate();
        QCOMPARE(tip(found()), shown(folder)); // the whole path
        QVERIFY(found()->text().contains(QChar(0x2026)));
        QVERIFY(found()->text().endsWith(QStringLiteral("(2001)/")));
        QVERIFY(found()->geometry().right() < the("LdButton")->geometry().left());
        QCOMPARE(tip(times()), shown(folder));
        form.reset(); // the saved folder is the whole one
        QVERIFY(readFile(host->settingsPath()).find(startDir("saved")) != std::string::npos);
    }

    void uncheckedDrivesAndAutoDvdOff() {
        putDisc(media() / "d/VIDEO_TS", "dvd2");
        host->drives.drives = {at("d"), at("e")};
        startWith("AutoDir=0\r\nDVDSel0=0\r\n");
        QCOMPARE(times()->count(), 0);

        startWith("AutoDir=0\r\nAutoDVD=0\r\nDVDSel0=1\r\nDVDSel1=0\r\n");
        QCOMPARE(times()->count(), 0);
        QVERIFY(the("SelDrives")->isHidden());
        QVERIFY(the("SelDirBtn")->isHidden());
        showActive();
        the("AutoDir")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(the("AutoDir"), Qt::Key_Space);
        QVERIFY(!the("SelDirBtn")->isHidden());
        form.reset();
        QVERIFY(readFile(host->settingsPath()).find("DVDSel0=1\r\nDVDSel1=0\r\n") !=
                std::string::npos); // check marks kept and saved
    }

    void chooserOpensWithOkFocusedAndNoRowChosen() {
        putDisc(media() / "saved/a", "dvd2");
        putDisc(media() / "saved/b", "dvd1");
        startWith(startDir("saved"));
        bool okFocused = false;
        int currentRow = 0;
        bool anySelected = true;
        host->modal.answers.push_back([&](QDialog& d) {
            auto& chooser = static_cast<TOKRightDlg&>(d);
            okFocused = QApplication::focusWidget() == chooser.OKBtn;
            currentRow = chooser.Directories->currentRow();
            anySelected = !chooser.Directories->selectedItems().isEmpty();
            QTest::keyClick(chooser.OKBtn, Qt::Key_Return); // OK on nothing loads nothing
        });
        showUntilChooserAnswered();
        QVERIFY(okFocused);
        QCOMPARE(currentRow, -1);
        QVERIFY(!anySelected);
        QCOMPARE(times()->count(), 0);
        QCOMPARE(found()->text(), QString());
    }

    void longAndMarkedUpNamesInTheChooserAndTheDriveList() {
        const std::vector<std::string> names = {
            "a folder with a rather long name/and below it/the film itself (2001)",
            "Tom & Jerry <b>1</b>"}; // in list order
        std::vector<std::string> folders;
        QStringList shownFolders;
        QStringList shownDrives;
        for (const std::string& name : names) {
            folders.push_back(putDisc(media() / "saved" / pathFromBytes(name), "dvd2"));
            shownFolders << shown(folders.back());
            host->drives.drives.push_back(at(name + " drive"));
            shownDrives << shown(host->drives.drives.back());
        }
        startWith(startDir("saved") + "DirLevel=-1\r\n");
        host->modal.answers.push_back([&shownFolders](QDialog& d) {
            checkRowsFitAndTell(static_cast<TOKRightDlg&>(d).Directories, shownFolders);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        showUntilChooserAnswered();
        auto* drives = the<QListWidget>("SelDrives");
        showPageOf(drives);
        checkRowsFitAndTell(drives, shownDrives);
    }

    void chooserAnswered_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<Answer>("how");
        QTest::addColumn<int>("loaded"); // -1: nothing
        QTest::newRow("second row, Enter") << 1 << Answer::Enter << 1;
        QTest::newRow("first row, Enter") << 0 << Answer::Enter << 0;
        QTest::newRow("second row, Space on OK") << 1 << Answer::SpaceOnOk << 1;
        QTest::newRow("second row, double click") << 1 << Answer::DoubleClick << 1;
        QTest::newRow("second row, Enter on Cancel") << 1 << Answer::EnterOnCancel << -1;
        QTest::newRow("second row, Esc") << 1 << Answer::Escape << -1;
    }
    void chooserAnswered() {
        QFETCH(int, row);
        QFETCH(Answer, how);
        QFETCH(int, loaded);
        // The folders' names are not UTF-8: they are found, listed and loaded
        // as their bytes.
        const std::string a = putDisc(media() / "saved" / "Film\xe9 a", "dvd2");
        const std::string b = putDisc(media() / "saved" / "Film\xe9 b", "dvd1");
        startWith(startDir("saved") + "DirLevel=1\r\n");
        QCOMPARE(times()->count(), 0);
        QCOMPARE(form->FoundDirs(), (std::vector<std::string>{a, b}));

        QStringList listed;
        host->modal.answers.push_back([&listed, row, how](QDialog& d) {
            auto* list = static_cast<TOKRightDlg&>(d).Directories;
            for (int i = 0; i < list->count(); ++i) {
                listed << list->item(i)->text();
            }
            answerChooser(d, row, how);
        });
        showUntilChooserAnswered();
        QCOMPARE(host->modal.dialogs, QStringList{"Please select a directory..."});
        QCOMPARE(listed, (QStringList{shown(a), shown(b)}));
        if (loaded < 0) {
            QCOMPARE(times()->count(), 0);
            QCOMPARE(tip(times()), QString());
            QCOMPARE(found()->text(), QString());
        } else {
            const std::string dir = loaded == 0 ? a : b;
            const QStringList titles =
                loaded == 0 ? QStringList{"0h 00m 07s"}
                            : QStringList{"0h 00m 05s", "0h 00m 12s", "0h 01m 05s", "0h 02m 05s"};
            QCOMPARE(itemsOf(times()), titles);
            QCOMPARE(tip(times()), shown(dir));
            QCOMPARE(tip(found()), shown(dir));
        }
        form->FormActivate(); // later activations offer nothing
        QCOMPARE(host->modal.dialogs.size(), 1);
    }

    void namesWithControlCharactersShowOnOneLineAndLoad() {
        const std::string a = putDisc(media() / "saved" / "Film 1 \xe9\nPart 1", "dvd2");
        const std::string b = putDisc(media() / "saved" / "Film 2\tPart 2\x1b[2J", "dvd1");
        startWith(startDir("saved") + "DirLevel=1\r\n");
        QStringList listed;
        host->modal.answers.push_back([&listed](QDialog& d) {
            auto* list = static_cast<TOKRightDlg&>(d).Directories;
            for (int i = 0; i < list->count(); ++i) {
                listed << list->item(i)->text();
            }
            answerChooser(d, 0, Answer::Enter);
        });
        showUntilChooserAnswered();
        QCOMPARE(listed.size(), 2);
        QVERIFY2(listed[0].endsWith(QString::fromUtf8("Film 1 \u00e9\\nPart 1") +
                                    QLatin1Char(kPathSeparator)),
                 qPrintable(listed[0]));
        QVERIFY2(listed[1].endsWith(QString::fromUtf8("Film 2\\tPart 2\\x1b[2J") +
                                    QLatin1Char(kPathSeparator)),
                 qPrintable(listed[1]));
        // Loaded by its bytes; shown escaped wherever it is named.
        QCOMPARE(itemsOf(times()), QStringList{"0h 00m 07s"});
        QCOMPARE(tip(found()), shown(a));
        QVERIFY(!tip(found()).contains(QLatin1Char('\n')));
    }

    void aFolderAndATitleFileNamedInLatin1AreLoaded() {
        // Found at start; every title file loaded, the one named in Latin-1 too.
        const fs::path film = media() / "saved" / "Film\xe9";
        putDisc(film, "dvd1");
        fs::rename(film / "VTS_02_0.IFO", film / "VTS_\xe9"
                                                 "2_0.IFO");
        startWith(startDir("saved"));
        QCOMPARE(itemsOf(times()),
                 (QStringList{"0h 00m 05s", "0h 00m 12s", "0h 01m 05s", "0h 02m 05s"}));
        form->FormActivate();
        QCOMPARE(tip(found()), shown(withSeparator(pathToBytes(film))));
    }

    void driveFindsLostWhenTheFolderSearchRuns() {
        putDisc(media() / "d/one", "dvd2");
        putDisc(media() / "d/two", "dvd1");
        fs::create_directories(media() / "saved");
        host->drives.drives = {at("d")};
        startWith(startDir("saved"));
        QVERIFY(form->FoundDirs().empty());
        form->FormActivate();
        QVERIFY(host->modal.dialogs.isEmpty());
        QCOMPARE(found()->text(), QString());
    }

    void limitZeroExaminesTheStartingFolderAlone() {
        putDisc(media() / "saved", "dvd2");
        putDisc(media() / "saved/deeper", "dvd1");
        startWith(startDir("saved") + "DirLevel=0\r\n");
        QCOMPARE(itemsOf(times()), QStringList{"0h 00m 07s"});
    }

    void limitThatIsNotAnIntegerEndsTheStartUp() {
        putDisc(media() / "saved", "dvd2");
        writeFile(host->exeDir / "de.lang", "[Language]\r\nLabel2=Wie viele CDs?\r\n");
        startWith(startDir("saved") + "DirLevel=abc\r\nLanguage=de.lang\r\n");
        QCOMPARE(host->modal.errors, QStringList{"'abc' is not a valid integer value."});
        QCOMPARE(the<QLabel>("Label2")->text(), QStringLiteral("How many CD?")); // steps skipped
        QCOMPARE(form->FoundDirs().size(), size_t{1}); // the starting folder was examined
        QCOMPARE(times()->count(), 0);
        form->FormActivate();
        QCOMPARE(tip(found()), shown(withSeparator(at("saved"))));
        form.reset();
        QVERIFY(readFile(host->settingsPath()).find("DirLevel=abc\r\n") != std::string::npos);
    }

    void bothSearchesOffChangeNothing() {
        putDisc(media() / "d", "dvd2");
        host->drives.drives = {at("d")};
        startWith("AutoDVD=0\r\nAutoDir=0\r\n" + startDir(""));
        QCOMPARE(times()->count(), 0);
        form->FormActivate();
        QCOMPARE(found()->text(), QString());
    }

    void chooserLayout() {
        TOKRightDlg chooser;
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Please select a directory..."));
        QCOMPARE(chooser.size(), QSize(384, 175));
        QCOMPARE(chooser.Directories->geometry(), QRect(16, 16, 265, 145));
        QCOMPARE(chooser.OKBtn->geometry(), QRect(300, 8, 75, 25));
        QCOMPARE(chooser.CancelBtn->geometry(), QRect(300, 38, 75, 25));
        QCOMPARE(chooser.OKBtn->nextInFocusChain(), chooser.CancelBtn);
    }

    // --- the starting-folder browser ---

    void startingFolderChosen() {
        showActive();
        form->findChild<QTabWidget*>()->setCurrentWidget(the("TabSheet6"));
        const std::string before = form->StartFolder();
        host->modal.folderAnswers.push_back(std::nullopt); // cancelled
        the("SelDirBtn")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(the("SelDirBtn"), Qt::Key_Space);
        QCOMPARE(form->StartFolder(), before);
        QVERIFY(the<QLabel>("Label32")->text().startsWith("Current selected:"));

        const fs::path movies = media() / "movies\xe9";
        host->modal.folderAnswers.push_back(movies);
        QTest::keyClick(the("SelDirBtn"), Qt::Key_Return);
        QCOMPARE(form->StartFolder(), pathToBytes(movies));
        QVERIFY(the<QLabel>("Label32")->text().startsWith("Currently selected:"));
        QCOMPARE(tip(the("Label32")), shown(pathToBytes(movies)));
        const FolderBrowseRequest& request = host->modal.folderRequests.back();
        QCOMPARE(request.title, QStringLiteral("Select Folder"));
        QCOMPARE(pathToBytes(request.initialSelection), before);
        QCOMPARE(request.statusText, QStringLiteral("Plase select folder"));
        QVERIFY(!request.statusLine && !request.editBox);
        QVERIFY(request.root.empty());
        form.reset();
        QVERIFY(readFile(host->settingsPath()).find("StartDir=" + pathToBytes(movies) + "\r\n") !=
                std::string::npos);
    }

    void browserFlagsRoundTrip() {
        TBrowseForFolder browser(nullptr, host->modal);
        QVERIFY(browser.Flags().empty());
        QCOMPARE(browser.FolderName, fs::path("C:\\"));
        browser.setFlagWord(0x8000); // a bit no member maps
        browser.setFlags({bf_EditBox, bf_statustext});
        host->modal.folderAnswers.push_back(std::nullopt);
        QVERIFY(!browser.Execute());
        QCOMPARE(browser.Flags(), (TBrowseFlags{bf_EditBox, bf_statustext}));
        QCOMPARE(browser.flagWord(), 0x8000u | BIF_EDITBOX | BIF_STATUSTEXT | BIF_VALIDATE);
        QVERIFY(host->modal.folderRequests.back().statusLine);
        QVERIFY(host->modal.folderRequests.back().editBox);
        browser.setFlags({bf_ReturnOnlyFSDIRS});
        QCOMPARE(browser.Flags(), TBrowseFlags{bf_ReturnOnlyFSDIRS});
        QCOMPARE(browser.flagWord(), 0x8000u | BIF_RETURNONLYFSDIRS | BIF_VALIDATE);
        QCOMPARE(browser.FolderName, fs::path("C:\\")); // cancel keeps it
    }

    void browserRootsAndCallback() {
        TBrowseForFolder browser(nullptr, host->modal);
        browser.FolderName.clear();
        browser.StatusText.clear();
        browser.Root = bl_CUSTOM; // without a CustomRoot: the whole namespace
        const fs::path chosen = media() / "Caf\xe9";
        host->modal.folderAnswers.push_back(chosen);
        QVERIFY(browser.Execute());
        const FolderBrowseRequest first = host->modal.folderRequests.back();
        QVERIFY(first.root.empty());
        QVERIFY(first.initialSelection.empty()); // no selection message
        QVERIFY(first.statusText.isEmpty());     // no status message
        QCOMPARE(browser.FolderName, chosen);
        QCOMPARE(browser.DisplayName(), shown("Caf\xe9"));

        browser.Root = bl_DRIVES;
        host->modal.folderAnswers.push_back(std::nullopt);
        browser.Execute();
        QCOMPARE(host->modal.folderRequests.back().root, fs::path("/"));
        browser.Root = bl_STANDART;
        host->modal.folderAnswers.push_back(std::nullopt);
        browser.Execute();
        QVERIFY(host->modal.folderRequests.back().root.empty());
        QVERIFY(specialFolderPath(bl_BITBUCKET).empty());

        FolderBrowseRequest dialog;
        const TBrowseForFolder::CallbackData data{};
        QCOMPARE(TBrowseForFolder::BrowseCallback(dialog, BFFM_VALIDATEFAILEDA, data), 1);
        QCOMPARE(TBrowseForFolder::BrowseCallback(dialog, BFFM_SELCHANGED, data), 0);
    }
};

QTEST_MAIN(DiscoveryTest)
#include "discovery_test.moc"
