// SPDX-License-Identifier: GPL-3.0-or-later
// The title list: "Open IFO", LoadIfoFile, the order of `Times`, the picture
// size on the frame-size page, and the folder "Open IFO" opens in.
#include "support.h"

#include "platform/dvdimage.h"
#include "tests/support/dvdimages.h"
#include "tests/support/ifofile.h"

#include <QtTest>

using namespace kelm;
using namespace kelm::test;

namespace {

namespace fs = std::filesystem;

// The sample discs are read in place under the source tree, whose root the build passes in as a
// macro, so the tests do not depend on the working folder.
const fs::path kDvd = fs::path(KELM_SOURCE_DIR) / "tests/data/dvd";

} // namespace

// Each test starts from a fresh host and window and scripts the file dialog through the host's
// fake before clicking "Open IFO" or calling LdButtonClick.
class TitlesTest : public FormTest {
    Q_OBJECT

private:
    QComboBox* times() const { return the<QComboBox>("Times"); }
    // Joins the two frame-size edits as "W x H" so one comparison covers both, e.g. "720 x 576".
    QString picture() const {
        return the<QLineEdit>("msx")->text() + " x " + the<QLineEdit>("msy")->text();
    }

private slots:
    // One row per sample title file: the sorted list expected in Times and the picture size it
    // sets.
    void fixtures_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("picture");
        QTest::newRow("dvd1 1") << "dvd1/VIDEO_TS/VTS_01_0.IFO"
                                << QStringList{"0h 00m 05s", "0h 01m 05s", "0h 02m 05s"}
                                << "720 x 576";
        QTest::newRow("dvd1 2") << "dvd1/VIDEO_TS/VTS_02_0.IFO" << QStringList{"0h 00m 12s"}
                                << "352 x 288";
        QTest::newRow("dvd2") << "dvd2/VIDEO_TS/VTS_01_0.IFO" << QStringList{"0h 00m 07s"}
                              << "720 x 480";
        QTest::newRow("shadok 8") << "shadok1/VIDEO_TS/VTS_08_0.IFO" << QStringList{"2h 03m 55s"}
                                  << "720 x 576";
        QTest::newRow("shadok 9") << "shadok1/VIDEO_TS/VTS_09_0.IFO" << QStringList{"0h 00m 04s"}
                                  << "720 x 576";
    }
    // Goes through the button as a user would. The newest item is the one selected, and the title
    // count equals the number of items because only one file was loaded.
    void fixtures() {
        QFETCH(QString, file);
        QFETCH(QStringList, items);
        QFETCH(QString, picture);
        host->modal.fileAnswers.push_back(kDvd / file.toStdString());
        QTest::mouseClick(the("LdButton"), Qt::LeftButton);
        QCOMPARE(host->modal.dialogs,
                 QStringList{"open: VTS IFO File (vts*.ifo), DVD image (*.iso)"});
        QCOMPARE(itemsOf(times()), items);
        QCOMPARE(times()->currentIndex(), items.size() - 1);
        QCOMPARE(times()->currentText(), items.back());
        QCOMPARE(this->picture(), picture);
        QCOMPARE(form->titleStore().TitleCount, items.size());
        QVERIFY(host->modal.errors.isEmpty());
    }

    // The image built from dvd1 holds both title sets. Their times merge into one sorted list of
    // four, and the picture comes from VTS_02, the set read last.
    void aDvdImageLoadsLikeItsFolder() {
        if (!canReadDvdImages() || !fs::exists(kGenisoimage)) {
            QSKIP("no image reader or no genisoimage here");
        }
        const fs::path image = host->root / "Film\xe9.iso";
        QVERIFY(makeDiscImage("dvd1", image, true));
        form->LoadIfoFile(kDvd / "dvd2/VIDEO_TS/VTS_01_0.IFO", true); // replaced by the image
        host->modal.fileAnswers.push_back(image);
        form->LdButtonClick();
        QCOMPARE(itemsOf(times()),
                 (QStringList{"0h 00m 05s", "0h 00m 12s", "0h 01m 05s", "0h 02m 05s"}));
        QCOMPARE(times()->currentText(), QStringLiteral("0h 02m 05s"));
        QCOMPARE(picture(), QStringLiteral("352 x 288")); // of the last title set

        // Not an image: the list empties, as for a title file that does not open.
        const fs::path junk = writeFile(host->root / "junk.iso", "junk");
        // A file that is not an image clears the list but keeps the picture, and no error is
        // expected here.
        host->modal.fileAnswers.push_back(junk);
        form->LdButtonClick();
        QCOMPARE(times()->count(), 0);
        QCOMPARE(picture(), QStringLiteral("352 x 288"));
    }

    // Cutting the image to half its bytes makes it unreadable. The test expects exactly one error,
    // whose text starts with the path as the window shows it, while the dvd2 list and picture
    // stay.
    void aDamagedImageIsToldAndTheListKept() {
        if (!fs::exists(kGenisoimage)) {
            QSKIP("genisoimage is not installed");
        }
        const fs::path image = host->root / "Cut\xe9.iso";
        QVERIFY(makeDiscImage("dvd1", image, true));
        std::string bytes = readFile(image);
        bytes.resize(bytes.size() / 2);
        writeFile(image, bytes);
        form->LoadIfoFile(kDvd / "dvd2/VIDEO_TS/VTS_01_0.IFO", true);
        host->modal.fileAnswers.push_back(image);
        QTest::mouseClick(the("LdButton"), Qt::LeftButton);
        QCOMPARE(host->modal.errors.size(), 1);
        QVERIFY(host->modal.errors[0].startsWith(QStringLiteral("Damaged DVD image ") +
                                                 shown(pathToBytes(image)) + QStringLiteral(": ")));
        QCOMPARE(itemsOf(times()), QStringList{"0h 00m 07s"});
        QCOMPARE(picture(), QStringLiteral("720 x 480"));
    }

    void cancelChangesNothing() {
        form->LoadIfoFile(kDvd / "dvd1/VIDEO_TS/VTS_02_0.IFO", true);
        // A nullopt answer stands for Cancel in the dialog.
        host->modal.fileAnswers.push_back(std::nullopt);
        form->LdButtonClick();
        QCOMPARE(itemsOf(times()), QStringList{"0h 00m 12s"});
        QCOMPARE(picture(), QStringLiteral("352 x 288"));
    }

    void missingFileEmptiesTheListAndKeepsThePicture() {
        form->LoadIfoFile(kDvd / "dvd1/VIDEO_TS/VTS_01_0.IFO", true);
        // No such file exists in exeDir, so nothing is read. The list empties with no error, and
        // the picture from the dvd1 load is kept.
        host->modal.fileAnswers.push_back(host->exeDir / "VTS_99_0.IFO");
        form->LdButtonClick();
        QCOMPARE(times()->count(), 0);
        QCOMPARE(times()->currentText(), QString());
        QCOMPARE(picture(), QStringLiteral("720 x 576")); // no bytes to read: unchanged
        QVERIFY(host->modal.errors.isEmpty());
    }

    // Passing false adds to the list instead of replacing it: 1 + 1 + 3 items, sorted. The
    // selection is the last item; the title count and picture come from the last file only.
    void withoutClearTitlesGather() {
        form->LoadIfoFile(kDvd / "shadok1/VIDEO_TS/VTS_08_0.IFO", false);
        form->LoadIfoFile(kDvd / "dvd1/VIDEO_TS/VTS_02_0.IFO", false);
        form->LoadIfoFile(kDvd / "dvd1/VIDEO_TS/VTS_01_0.IFO", false);
        QCOMPARE(itemsOf(times()), (QStringList{"0h 00m 05s", "0h 00m 12s", "0h 01m 05s",
                                                "0h 02m 05s", "2h 03m 55s"}));
        QCOMPARE(times()->currentText(), QStringLiteral("2h 03m 55s"));
        QCOMPARE(form->titleStore().TitleCount, 3); // the file loaded last only
        QCOMPARE(picture(), QStringLiteral("720 x 576"));

        form->LoadIfoFile(kDvd / "dvd1/VIDEO_TS/VTS_02_0.IFO", true); // Clear replaces
        QCOMPARE(itemsOf(times()), QStringList{"0h 00m 12s"});
    }

    void listOrderAndSelection() {
        // makeIfo takes {h, m, s} triples. Sorting puts 0h 03m 00s before 1h 52m 10s, and the last
        // item is selected.
        const fs::path a =
            writeFile(host->root / "a.ifo", makeIfo({{0, 0, 5}, {1, 52, 10}, {0, 3, 0}}));
        form->LoadIfoFile(a, true);
        QCOMPARE(itemsOf(times()), (QStringList{"0h 00m 05s", "0h 03m 00s", "1h 52m 10s"}));
        QCOMPARE(times()->currentText(), QStringLiteral("1h 52m 10s"));

        // Ten hours sorts first ("0" before "h") and is not selected; equal
        // times give two items.
        const fs::path b =
            writeFile(host->root / "b.ifo", makeIfo({{10, 0, 0}, {1, 30, 0}, {1, 30, 0}}));
        form->LoadIfoFile(b, true);
        // The items are sorted as strings, not as times, and the selection is index 2, the last of
        // the three.
        QCOMPARE(itemsOf(times()), (QStringList{"10h 00m 00s", "1h 30m 00s", "1h 30m 00s"}));
        QCOMPARE(times()->currentIndex(), 2);
        QCOMPARE(times()->currentText(), QStringLiteral("1h 30m 00s"));

        // The selected title is the calculator's running time.
        showActive();
        // With audio 128 and the selected 1h 30m 00s, the calculator's "res" label is expected to
        // read 909.
        typeAndLeave(the("audio"), "128");
        form->Button2Click();
        QCOMPARE(the<QLabel>("res")->text(), QStringLiteral("909"));
    }

    void manyTitlesLoadInOrder() {
        // Every time of day up to 9h 59m, once per ten seconds, backwards.
        std::vector<std::array<int, 3>> many;
        // Starts at 35990 s ({9, 59, 50}) and steps down by 31 s, giving 35959 as {9, 59, 19} and
        // ending at 30 s, 1161 titles in all.
        for (int t = 9 * 3600 + 59 * 60 + 50; t >= 0; t -= 10 * 3 + 1) {
            many.push_back({t / 3600, t / 60 % 60, t % 60});
        }
        const fs::path file = writeFile(host->root / "many.ifo", makeIfo(many));
        form->LoadIfoFile(file, true);
        QCOMPARE(times()->count(), static_cast<int>(many.size()));
        // All hours are one digit, so every item has the same layout and string order matches time
        // order. The check therefore proves the sort on a large list.
        for (int i = 1; i < times()->count(); ++i) {
            QVERIFY(times()->itemText(i - 1) < times()->itemText(i));
        }
        // The largest time is the last item and so the one selected.
        QCOMPARE(times()->currentText(), QStringLiteral("9h 59m 50s"));
    }

    // Loading a title file must not touch the list's tool tip or the DVDFound label, which are set
    // here to known text first.
    void openIfoLeavesHintAndFoundNoteAlone() {
        the("Times")->setToolTip(QStringLiteral("hint"));
        the<QLabel>("DVDFound")->setText(QStringLiteral("note"));
        form->LoadIfoFile(kDvd / "dvd2/VIDEO_TS/VTS_01_0.IFO", true);
        QCOMPARE(the("Times")->toolTip(), QStringLiteral("hint"));
        QCOMPARE(the<QLabel>("DVDFound")->text(), QStringLiteral("note"));
    }

    void openIfoStartsWhereTheUserLastWas() {
        // First in the starting folder; then in the folder of the file opened last.
        const fs::path film = host->root / "films" / oddFolderName();
        putDisc(film, "dvd2");
        host->modal.fileAnswers.push_back(film / "VTS_01_0.IFO");
        form->LdButtonClick();
        host->modal.fileAnswers.push_back(std::nullopt);
        form->LdButtonClick();
        // openFolders records where each dialog started: first the start folder, then the folder
        // of the file opened by the first click.
        QCOMPARE(host->modal.openFolders.size(), size_t{2});
        QCOMPARE(pathToBytes(host->modal.openFolders[0]), form->StartFolder());
        QCOMPARE(host->modal.openFolders[1], film);
        QCOMPARE(itemsOf(times()), QStringList{"0h 00m 07s"});
    }

    void openIfoStartsAtTheDvdFoundAtStart() {
        const std::string found = putDisc(host->root / "saved" / "Film\xe9", "dvd2");
        // Restarting with StartDir pointing at a folder that holds a disc makes the first "Open
        // IFO" start at the disc folder that putDisc returned.
        startWith("StartDir=" + pathToBytes(host->root / "saved") + "\r\n");
        host->modal.fileAnswers.push_back(std::nullopt);
        form->LdButtonClick();
        QCOMPARE(pathToBytes(host->modal.openFolders.at(0)), found);
    }
};

QTEST_MAIN(TitlesTest)
#include "titles_test.moc"
