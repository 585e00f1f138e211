// Finding DVDs at start-up: drives, the starting folder, the directory
// chooser at the first activation, and the starting-folder browser.
#include "fakes.h"

#include "core/dvd/dvdsearch.h"
#include "gui/dvd/tbrowseforfolder.h"

#include <QDir>
#include <QtTest>

using namespace kelm;
using namespace kelm::test;

namespace {

const QString kDvd = QStringLiteral(KELM_SOURCE_DIR "/tests/data/dvd/");

// Copies a test disc's title files into `folder` (created as needed).
QString putDisc(const QString& folder, const char* disc) {
    QDir().mkpath(folder);
    const QDir source(kDvd + disc + "/VIDEO_TS");
    for (const QString& name : source.entryList(QDir::Files)) {
        QFile::copy(source.filePath(name), folder + "/" + name);
    }
    return folder + QLatin1Char(kPathSeparator);
}

QStringList itemsOf(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) {
        items << combo->itemText(i);
    }
    return items;
}

void closeChooser(QDialog& d, int row, bool ok) {
    auto& chooser = static_cast<TOKRightDlg&>(d);
    if (row >= 0) {
        chooser.Directories->setCurrentRow(row);
    }
    if (ok) {
        QTest::mouseClick(chooser.OKBtn, Qt::LeftButton);
    } else {
        QTest::keyClick(&chooser, Qt::Key_Escape);
    }
}

} // namespace

class DiscoveryTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FakeHost> host;
    QTemporaryDir media; // drives and the saved-DVD tree live here

    QString path(const QString& relative) const { return media.path() + "/" + relative; }
    std::unique_ptr<TForm1> startWith(const QByteArray& settings) {
        writeFile(host->settingsPath(), "[Settings]\r\n" + settings);
        return host->makeForm();
    }
    QByteArray startDir(const QString& relative) const {
        return "StartDir=" + path(relative).toUtf8() + "\r\n";
    }

private slots:
    void init() {
        host = std::make_unique<FakeHost>();
        QDir(media.path()).removeRecursively();
        QDir().mkpath(media.path());
    }
    void cleanup() { host.reset(); }

    void drivesListedWithTheFirstChecked() {
        host->drives.drives = {path("d").toStdString(), path("e").toStdString()};
        auto form = startWith("AutoDir=0\r\n");
        QListWidget* drives = form->options.SelDrives;
        QCOMPARE(drives->count(), 2);
        QCOMPARE(drives->item(0)->text(), path("d"));
        QCOMPARE(drives->item(0)->checkState(), Qt::Checked); // the settings' default
        QCOMPARE(drives->item(1)->checkState(), Qt::Checked);
    }

    void firstDriveWithADiscWins() {
        putDisc(path("d/VIDEO_TS"), "dvd2");
        putDisc(path("e/VIDEO_TS"), "shadok1");
        host->drives.drives = {path("none").toStdString(), path("d").toStdString(),
                               path("e").toStdString()};
        auto form = startWith("AutoDir=0\r\n");
        QCOMPARE(itemsOf(form->calc.Times), QStringList{"0h 00m 07s"});
        QCOMPARE(form->calc.Times->toolTip(), path("d")); // the drive name
        QCOMPARE(form->propos.msx->text(), QStringLiteral("720"));
        QCOMPARE(form->propos.msy->text(), QStringLiteral("480"));

        form->FormActivate();
        const QString found = path("d/VIDEO_TS") + QLatin1Char(kPathSeparator);
        QCOMPARE(form->calc.Times->toolTip(), found); // the single find replaces the drive
        QCOMPARE(form->calc.DVDFound->text(), found);
        QCOMPARE(form->calc.DVDFound->palette().color(QPalette::Window), QColor(Qt::yellow));
        QCOMPARE(form->calc.DVDFound->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(form->calc.DVDFound->font().bold());
        QVERIFY(host->modal.dialogs.isEmpty());
    }

    void uncheckedDrivesAndAutoDvdOff() {
        putDisc(path("d/VIDEO_TS"), "dvd2");
        host->drives.drives = {path("d").toStdString(), path("e").toStdString()};
        auto form = startWith("AutoDir=0\r\nDVDSel0=0\r\n");
        QCOMPARE(form->calc.Times->count(), 0);
        form.reset();

        form = startWith("AutoDir=0\r\nAutoDVD=0\r\nDVDSel0=1\r\nDVDSel1=0\r\n");
        QCOMPARE(form->calc.Times->count(), 0);
        QVERIFY(form->options.SelDrives->isHidden());
        QVERIFY(form->options.SelDirBtn->isHidden());
        QTest::mouseClick(form->options.AutoDir, Qt::LeftButton);
        QVERIFY(!form->options.SelDirBtn->isHidden());
        form.reset();
        const QByteArray saved = readFile(host->settingsPath());
        QVERIFY(saved.contains("DVDSel0=1\r\nDVDSel1=0\r\n")); // check marks kept and saved
    }

    void folderSearchWithSeveralFindsOffersTheChooserOnce() {
        putDisc(path("saved/a"), "dvd2");
        putDisc(path("saved/b"), "dvd1");
        auto form = startWith(startDir("saved") + "DirLevel=1\r\n");
        QCOMPARE(form->calc.Times->count(), 0);
        QCOMPARE(form->FoundDirs().size(), size_t{2});

        host->modal.answers.push_back([](QDialog& d) {
            auto& chooser = static_cast<TOKRightDlg&>(d);
            QCOMPARE(chooser.Directories->count(), 2);
            closeChooser(d, 1, true);
        });
        form->FormActivate();
        QCOMPARE(host->modal.dialogs, QStringList{"Please select a directory..."});
        const QString b = path("saved/b") + QLatin1Char(kPathSeparator);
        QCOMPARE(itemsOf(form->calc.Times),
                 (QStringList{"0h 00m 05s", "0h 00m 12s", "0h 01m 05s", "0h 02m 05s"}));
        QCOMPARE(form->calc.Times->currentText(), QStringLiteral("0h 02m 05s"));
        QCOMPARE(form->calc.Times->toolTip(), b);
        QCOMPARE(form->calc.DVDFound->text(), b);

        form->FormActivate(); // later activations offer nothing
        QCOMPARE(host->modal.dialogs.size(), 1);
    }

    void chooserOkWithNothingSelectedAndCancel_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK, nothing selected") << true;
        QTest::newRow("Esc") << false;
    }
    void chooserOkWithNothingSelectedAndCancel() {
        QFETCH(bool, ok);
        putDisc(path("saved/a"), "dvd2");
        putDisc(path("saved/a/inner"), "dvd1"); // parent and child are both finds
        auto form = startWith(startDir("saved/a") + "DirLevel=1\r\n");
        QCOMPARE(QString::fromStdString(form->FoundDirs().front()),
                 path("saved/a") + QLatin1Char(kPathSeparator));
        host->modal.answers.push_back([ok](QDialog& d) { closeChooser(d, -1, ok); });
        form->FormActivate();
        QCOMPARE(form->calc.Times->count(), 0);
        QCOMPARE(form->calc.Times->toolTip(), QString());
        QCOMPARE(form->calc.DVDFound->text(), QString());
    }

    void driveFindsLostWhenTheFolderSearchRuns() {
        putDisc(path("d/one"), "dvd2");
        putDisc(path("d/two"), "dvd1");
        QDir().mkpath(path("saved"));
        host->drives.drives = {path("d").toStdString()};
        auto form = startWith(startDir("saved"));
        QVERIFY(form->FoundDirs().empty());
        form->FormActivate();
        QVERIFY(host->modal.dialogs.isEmpty());
        QCOMPARE(form->calc.DVDFound->text(), QString());
    }

    void limitZeroExaminesTheStartingFolderAlone() {
        putDisc(path("saved"), "dvd2");
        putDisc(path("saved/deeper"), "dvd1");
        auto form = startWith(startDir("saved") + "DirLevel=0\r\n");
        QCOMPARE(itemsOf(form->calc.Times), QStringList{"0h 00m 07s"});
    }

    void limitThatIsNotAnIntegerEndsTheStartUp() {
        putDisc(path("saved"), "dvd2");
        writeFile(host->exeDir.filePath("de.lang"), "[Language]\r\nLabel2=Wie viele CDs?\r\n");
        auto form = startWith(startDir("saved") + "DirLevel=abc\r\nLanguage=de.lang\r\n");
        QCOMPARE(host->modal.errors, QStringList{"'abc' is not a valid integer value."});
        QCOMPARE(form->calc.Label2->text(), QStringLiteral("How many CD?")); // steps skipped
        QCOMPARE(form->FoundDirs().size(), size_t{1}); // the starting folder was examined
        QCOMPARE(form->calc.Times->count(), 0);
        form->FormActivate();
        QCOMPARE(form->calc.DVDFound->text(), path("saved") + QLatin1Char(kPathSeparator));
        form.reset();
        QVERIFY(readFile(host->settingsPath()).contains("DirLevel=abc\r\n"));
    }

    void bothSearchesOffChangeNothing() {
        putDisc(path("d"), "dvd2");
        host->drives.drives = {path("d").toStdString()};
        auto form = startWith("AutoDVD=0\r\nAutoDir=0\r\n" + startDir(""));
        QCOMPARE(form->calc.Times->count(), 0);
        form->FormActivate();
        QCOMPARE(form->calc.DVDFound->text(), QString());
    }

    void chooserLayoutAndDoubleClick() {
        TOKRightDlg chooser;
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Please select a directory..."));
        QCOMPARE(chooser.size(), QSize(384, 175));
        QCOMPARE(chooser.Directories->geometry(), QRect(16, 16, 265, 145));
        QCOMPARE(chooser.OKBtn->geometry(), QRect(300, 8, 75, 25));
        QCOMPARE(chooser.CancelBtn->geometry(), QRect(300, 38, 75, 25));
        chooser.Directories->addItems({"x", "y"});
        chooser.show();
        chooser.Directories->setCurrentRow(1);
        chooser.DirectoriesDblClick();
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
        QVERIFY(chooser.isHidden());
    }

    // --- the starting-folder browser ---

    void startingFolderChosen() {
        auto form = host->makeForm();
        const QString before = form->StartFolder;
        host->modal.folderAnswers.push_back(QString()); // cancelled
        QTest::mouseClick(form->options.SelDirBtn, Qt::LeftButton);
        QCOMPARE(form->StartFolder, before);
        QVERIFY(form->options.Label32->text().startsWith("Current selected: "));

        host->modal.folderAnswers.push_back(path("movies"));
        form->SelDirBtnClick();
        QCOMPARE(form->StartFolder, path("movies"));
        QCOMPARE(form->options.Label32->text(), "Currently selected: " + path("movies"));
        const FolderBrowseRequest& request = host->modal.folderRequests.back();
        QCOMPARE(request.title, QStringLiteral("Select Folder"));
        QCOMPARE(request.initialSelection, before);
        QCOMPARE(request.statusText, QStringLiteral("Plase select folder"));
        QVERIFY(!request.statusLine && !request.editBox);
        QVERIFY(request.root.isEmpty());
        form.reset();
        QVERIFY(readFile(host->settingsPath()).contains("StartDir=" + path("movies").toUtf8()));
    }

    void browserFlagsRoundTrip() {
        TBrowseForFolder browser(nullptr, host->modal);
        QVERIFY(browser.Flags().empty());
        QCOMPARE(browser.FolderName, QStringLiteral("C:\\"));
        browser.setFlagWord(0x8000); // a bit no member maps
        browser.setFlags({bf_EditBox, bf_statustext});
        host->modal.folderAnswers.push_back(QString());
        QVERIFY(!browser.Execute());
        QCOMPARE(browser.Flags(), (TBrowseFlags{bf_EditBox, bf_statustext}));
        QCOMPARE(browser.flagWord(), 0x8000u | BIF_EDITBOX | BIF_STATUSTEXT | BIF_VALIDATE);
        QVERIFY(host->modal.folderRequests.back().statusLine);
        QVERIFY(host->modal.folderRequests.back().editBox);
        browser.setFlags({bf_ReturnOnlyFSDIRS});
        QCOMPARE(browser.Flags(), TBrowseFlags{bf_ReturnOnlyFSDIRS});
        QCOMPARE(browser.flagWord(), 0x8000u | BIF_RETURNONLYFSDIRS | BIF_VALIDATE);
        QCOMPARE(browser.FolderName, QStringLiteral("C:\\")); // cancel keeps it
    }

    void browserRootsAndCallback() {
        TBrowseForFolder browser(nullptr, host->modal);
        browser.FolderName.clear();
        browser.StatusText.clear();
        browser.Root = bl_CUSTOM; // without a CustomRoot: the whole namespace
        host->modal.folderAnswers.push_back(media.path());
        QVERIFY(browser.Execute());
        const FolderBrowseRequest first = host->modal.folderRequests.back();
        QVERIFY(first.root.isEmpty());
        QVERIFY(first.initialSelection.isEmpty()); // no selection message
        QVERIFY(first.statusText.isEmpty());       // no status message
        QCOMPARE(browser.FolderName, media.path());
        QCOMPARE(browser.DisplayName(), QDir(media.path()).dirName());

        browser.Root = bl_DRIVES;
        host->modal.folderAnswers.push_back(QString());
        browser.Execute();
#ifndef Q_OS_WIN
        QCOMPARE(host->modal.folderRequests.back().root, QStringLiteral("/"));
#endif
        browser.Root = bl_STANDART;
        host->modal.folderAnswers.push_back(QString());
        browser.Execute();
        QVERIFY(host->modal.folderRequests.back().root.isEmpty());
        QVERIFY(specialFolderPath(bl_BITBUCKET).isEmpty());

        FolderBrowseRequest dialog;
        const TBrowseForFolder::CallbackData data{};
        QCOMPARE(TBrowseForFolder::BrowseCallback(dialog, BFFM_VALIDATEFAILEDA, data), 1);
        QCOMPARE(TBrowseForFolder::BrowseCallback(dialog, BFFM_SELCHANGED, data), 0);
    }
};

QTEST_MAIN(DiscoveryTest)
#include "discovery_test.moc"
