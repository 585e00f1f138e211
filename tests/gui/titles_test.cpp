// The title list: "Open IFO", LoadIfoFile, the order of `Times` and the
// picture size on the frame-size page.
#include "formtest.h"

#include <QtTest>

using namespace kelm;
using namespace kelm::test;

namespace {

const QString kDvd = QStringLiteral(KELM_SOURCE_DIR "/tests/data/dvd/");

QStringList itemsOf(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) {
        items << combo->itemText(i);
    }
    return items;
}

quint8 bcd(int value) {
    return static_cast<quint8>((value / 10) << 4 | (value % 10));
}

// A copy of dvd1's first title set (three chains) with other playing times.
QString ifoWithTimes(const QTemporaryDir& dir, const QString& name,
                     const std::array<std::array<int, 3>, 3>& times) {
    QByteArray bytes = readFile(kDvd + "dvd1/VIDEO_TS/VTS_01_0.IFO");
    const int chains[] = {0x20, 0x13A, 0x254};
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k) {
            bytes[4096 + chains[i] + 4 + k] = static_cast<char>(bcd(times[i][k]));
        }
    }
    return writeFile(dir.filePath(name), bytes);
}

} // namespace

class TitlesTest : public FormTest {
    Q_OBJECT

private:
    QComboBox* times() const { return form->calc.Times; }
    QString picture() const { return form->propos.msx->text() + " x " + form->propos.msy->text(); }

private slots:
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
    void fixtures() {
        QFETCH(QString, file);
        QFETCH(QStringList, items);
        QFETCH(QString, picture);
        host->modal.fileAnswers.push_back(kDvd + file);
        QTest::mouseClick(form->calc.LdButton, Qt::LeftButton);
        QCOMPARE(itemsOf(times()), items);
        QCOMPARE(times()->currentIndex(), items.size() - 1);
        QCOMPARE(times()->currentText(), items.back());
        QCOMPARE(this->picture(), picture);
        QCOMPARE(form->titleStore().TitleCount, items.size());
        QVERIFY(host->modal.errors.isEmpty());
    }

    void cancelChangesNothing() {
        form->LoadIfoFile(kDvd + "dvd1/VIDEO_TS/VTS_02_0.IFO", true);
        host->modal.fileAnswers.push_back(QString());
        form->LdButtonClick();
        QCOMPARE(itemsOf(times()), QStringList{"0h 00m 12s"});
        QCOMPARE(picture(), QStringLiteral("352 x 288"));
    }

    void missingFileEmptiesTheListAndKeepsThePicture() {
        form->LoadIfoFile(kDvd + "dvd1/VIDEO_TS/VTS_01_0.IFO", true);
        host->modal.fileAnswers.push_back(host->exeDir.filePath("VTS_99_0.IFO"));
        form->LdButtonClick();
        QCOMPARE(times()->count(), 0);
        QCOMPARE(times()->currentText(), QString());
        QCOMPARE(picture(), QStringLiteral("720 x 576")); // no bytes to read: unchanged
        QVERIFY(host->modal.errors.isEmpty());
    }

    void withoutClearTitlesGather() {
        form->LoadIfoFile(kDvd + "shadok1/VIDEO_TS/VTS_08_0.IFO", false);
        form->LoadIfoFile(kDvd + "dvd1/VIDEO_TS/VTS_02_0.IFO", false);
        form->LoadIfoFile(kDvd + "dvd1/VIDEO_TS/VTS_01_0.IFO", false);
        QCOMPARE(itemsOf(times()), (QStringList{"0h 00m 05s", "0h 00m 12s", "0h 01m 05s",
                                                "0h 02m 05s", "2h 03m 55s"}));
        QCOMPARE(times()->currentText(), QStringLiteral("2h 03m 55s"));
        QCOMPARE(form->titleStore().TitleCount, 3); // the file loaded last only
        QCOMPARE(picture(), QStringLiteral("720 x 576"));

        form->LoadIfoFile(kDvd + "dvd1/VIDEO_TS/VTS_02_0.IFO", true); // Clear replaces
        QCOMPARE(itemsOf(times()), QStringList{"0h 00m 12s"});
    }

    void listOrderAndSelection() {
        const QTemporaryDir dir;
        form->LoadIfoFile(ifoWithTimes(dir, "a.ifo", {{{0, 0, 5}, {1, 52, 10}, {0, 3, 0}}}), true);
        QCOMPARE(itemsOf(times()), (QStringList{"0h 00m 05s", "0h 03m 00s", "1h 52m 10s"}));
        QCOMPARE(times()->currentText(), QStringLiteral("1h 52m 10s"));

        // Ten hours sorts first ("0" before "h") and is not selected; equal
        // times give two items.
        form->LoadIfoFile(ifoWithTimes(dir, "b.ifo", {{{10, 0, 0}, {1, 30, 0}, {1, 30, 0}}}), true);
        QCOMPARE(itemsOf(times()), (QStringList{"10h 00m 00s", "1h 30m 00s", "1h 30m 00s"}));
        QCOMPARE(times()->currentIndex(), 2);
        QCOMPARE(times()->currentText(), QStringLiteral("1h 30m 00s"));

        // The selected title is the calculator's running time.
        form->calc.audio->setEditText(QStringLiteral("128"));
        form->Button2Click();
        QCOMPARE(form->calc.res->text(), QStringLiteral("909"));
    }

    void openIfoLeavesHintAndFoundNoteAlone() {
        times()->setToolTip(QStringLiteral("hint"));
        form->calc.DVDFound->setText(QStringLiteral("note"));
        form->LoadIfoFile(kDvd + "dvd2/VIDEO_TS/VTS_01_0.IFO", true);
        QCOMPARE(times()->toolTip(), QStringLiteral("hint"));
        QCOMPARE(form->calc.DVDFound->text(), QStringLiteral("note"));
    }
};

QTEST_MAIN(TitlesTest)
#include "titles_test.moc"
