// SPDX-License-Identifier: GPL-3.0-or-later
// The bitrate calculation through the window, with the fields typed as a
// person types them, and the delivery of its result.
#include "support.h"

#include "tests/data/bitratecases.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QtTest>

using namespace kelm;
using namespace kelm::test;

// Drives the bitrate calculation through the main form as a person would: typing into the
// combo-box fields, picking items with the keys, clicking button2, pressing Enter, or running the
// timer slot. Each test then checks the "res" label, the clipboard, the notice label and the
// registry writes recorded by the fake host from FormTest. Modal dialogs take answers that are
// queued before they open. A result is copied to the clipboard before any codec registry value is
// written, and the last written value decides whether a new result is written at all. init makes
// both codec keys exist, so every write is recorded unless a test changes that.
class BitrateTest : public FormTest {
    Q_OBJECT

private:
    // Types into and leaves each first-page field in turn, so each field's leave handling runs
    // just as it does for a user.
    void typeInputs(const QString& time, const QString& cds, const QString& size,
                    const QString& audio) {
        typeAndLeave(the("Times"), time);
        typeAndLeave(the("ncd"), cds);
        typeAndLeave(the("size"), size);
        typeAndLeave(the("audio"), audio);
    }
    // Picks a method with the keyboard, as a user does.
    void chooseMethod(int method) { pickWithKeys(the<QComboBox>("Algorithm"), method); }
    // Opens the Dezara options, picks them with the keys and presses Enter on OK.
    void chooseDezaraOptions(const DezaraOptions& options) {
        // The answer must be queued before the click because the dialog is modal; the fake host
        // runs it on the dialog when it opens. The static_cast assumes that this dialog is a
        // TDezaraDlg.
        host->modal.answers.push_back([options](QDialog& d) {
            auto& dialog = static_cast<TDezaraDlg&>(d);
            pickWithKeys(dialog.FormatScreen, options.formatScreen);
            pickWithKeys(dialog.MovIndex, options.movIndex);
            pickWithKeys(dialog.Brightness, options.brightness);
            // OK is focused first so that Return presses OK.
            dialog.OKBtn->setFocus(Qt::TabFocusReason);
            QTest::keyClick(dialog.OKBtn, Qt::Key_Return);
        });
        // This click opens the options dialog, which takes the answer queued above.
        QTest::mouseClick(the("AlgoOptions"), Qt::LeftButton);
    }
    QString res() const { return the<QLabel>("res")->text(); }
    QLabel* notice() const { return the<QLabel>("Label17"); }
    // A check box of the options page, which is shown to click it.
    QCheckBox* check(const char* name) const {
        showPageOf(the(name));
        return the<QCheckBox>(name);
    }

private slots:
    // Both codec keys exist by default; tests that need fewer keys clear or replace the set.
    void init() {
        FormTest::init();
        host->registry.existing = {kXvidKey, kDivxKey};
        showActive();
    }

    // Each case is typed over the one before it. The method is picked again every time, so nothing
    // carries over between cases. A single check after the loop shows that no case opened an error
    // box.
    void workedExamples() {
        for (const BitrateCase& c : kBitrateCases) {
            typeInputs(QString::fromLatin1(c.time), QString::fromLatin1(c.cds),
                       QString::fromLatin1(c.size), QString::fromLatin1(c.audio));
            chooseMethod(c.dezara ? 1 : 0);
            if (c.dezara) {
                chooseDezaraOptions({c.format, c.movement, c.brightness});
            }
            QTest::mouseClick(the("button2"), Qt::LeftButton);
            QVERIFY2(res() == QString::number(c.result), c.name);
            QCOMPARE(host->clipboard.text, QString::number(c.result));
            QVERIFY(!notice()->isHidden());
        }
        QVERIFY(host->modal.errors.isEmpty());
    }

    // The results show that the typed prefix is used and no list item is completed: 700000 kB × 8
    // / 3600 truncates to 1555, and 1555 − 96 = 1459.
    void whatIsTypedIsWhatIsCalculated_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        // Each typed text begins an item of its list; the item is not used.
        // 1h on 1 × 700 MB at 96: 1459; 6 MB: -83; 7 MB: -81; audio 12: 1543.
        QTest::newRow("size 6, not 650") << "size"
                                         << "6"
                                         << "-83";
        QTest::newRow("size 7, not 700") << "size"
                                         << "7"
                                         << "-81";
        QTest::newRow("audio 12, not 128") << "audio"
                                           << "12"
                                           << "1543";
        QTest::newRow("cds 1") << "ncd"
                               << "1"
                               << "1459";
    }
    void whatIsTypedIsWhatIsCalculated() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        typeInputs("1:00:00", "1", "700", "96");
        // the() looks fields up by a C-string name, hence the Latin-1 conversion.
        typeAndLeave(the(field.toLatin1().constData()), typed);
        QCOMPARE(the<QComboBox>(field.toLatin1().constData())->currentText(), typed);
        // The timer slot is called directly rather than waiting for the timer to fire.
        form->Timer1Timer();
        QCOMPARE(res(), result);
        // Enter in the field calculates with the typed text too.
        typeInto(the(field.toLatin1().constData()), typed);
        QTest::keyClick(typingTarget(the(field.toLatin1().constData())), Qt::Key_Return);
        QCOMPARE(the<QComboBox>(field.toLatin1().constData())->currentText(), typed);
        QCOMPARE(res(), result);
    }

    // Loading the IFO fills Times with the title running times, the first shown being 2h 03m 55s.
    void aTypedTimeIsNotCompletedFromTheTitles() {
        form->LoadIfoFile(std::filesystem::path(KELM_SOURCE_DIR) /
                              "tests/data/dvd/shadok1/VIDEO_TS/VTS_08_0.IFO",
                          true);
        QCOMPARE(the<QComboBox>("Times")->currentText(), QStringLiteral("2h 03m 55s"));
        // Times starts at "1", which begins no title, so only the later "2" could be completed.
        // 700000 × 8 / 7200 truncates to 777, and 777 − 96 = 681.
        typeInputs("1", "1", "700", "96"); // "1" begins no title, "2" would
        typeAndLeave(the("Times"), "2");
        QCOMPARE(the<QComboBox>("Times")->currentText(), QStringLiteral("2"));
        form->Timer1Timer();
        QCOMPARE(res(), QStringLiteral("681"));        // 2 hours, not 2h 03m 55s (657)
        QCOMPARE(the<QComboBox>("Times")->count(), 1); // typing adds no item
    }

    void noRunningTimeChangesNothing_data() {
        QTest::addColumn<QString>("time");
        QTest::newRow("empty") << "";
        QTest::newRow("no digits") << "abc";
        QTest::newRow("zero") << "0h 00m 00s";
    }
    // res is preset so that any write to it would show. The clipboard, notice and registry are
    // checked for the same reason.
    void noRunningTimeChangesNothing() {
        QFETCH(QString, time);
        the<QLabel>("res")->setText(QStringLiteral("1234"));
        typeInputs(time, "x", "x", "x"); // never read without a running time
        QTest::mouseClick(the("button2"), Qt::LeftButton);
        QCOMPARE(res(), QStringLiteral("1234"));
        QCOMPARE(host->clipboard.sets, 0);
        QVERIFY(notice()->isHidden());
        QVERIFY(host->registry.writes.empty());
    }

    void badFieldShowsZero_data() {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("cds");
        QTest::newRow("trailing blank") << "1:00:00"
                                        << "2 ";
        QTest::newRow("fraction") << "1:00:00"
                                  << "2.5";
        QTest::newRow("empty") << "1:00:00"
                               << "";
        QTest::newRow("time beyond 32 bits") << "99999999999"
                                             << "1";
    }
    // A field that fails to convert shows "0" and is not copied to the clipboard.
    void badFieldShowsZero() {
        QFETCH(QString, time);
        QFETCH(QString, cds);
        typeInputs(time, cds, "700", "96");
        QTest::mouseClick(the("button2"), Qt::LeftButton);
        QCOMPARE(res(), QStringLiteral("0"));
        QCOMPARE(host->clipboard.sets, 0);
        QVERIFY(host->modal.errors.isEmpty()); // shown as "0", never as an error box
    }

    // The slot is called directly because the keyboard cannot clear the selection; res stays
    // empty.
    void noMethodSelectedChangesNothing() {
        typeInputs("1:00:00", "1", "700", "96");
        the<QComboBox>("Algorithm")->setCurrentIndex(-1); // only a settings file does this
        form->Button2Click();
        QCOMPARE(res(), QString());
        QCOMPARE(host->clipboard.sets, 0);
    }

    // Writes happen in a fixed order: XviD rc_bitrate, then DivX Bitrate, both in bit/s, then XviD
    // bitrate in kbit/s. A repeated result is still copied to the clipboard but is not written
    // again. openKeys returning to 0 shows that every opened key is closed.
    void codecsGetBitsPerSecondOncePerNewResult() {
        // 1h 45m 30s on 700 MB with audio 128 gives 756.
        typeInputs("1h 45m 30s", "1", "700", "128");
        form->Button2Click();
        // bit/s for XviD before 1.0 and DivX 4, then kbit/s for XviD 1.x.
        const std::vector<FakeRegistry::Write> first{{kXvidKey, "rc_bitrate", 756000},
                                                     {kDivxKey, "Bitrate", 756000},
                                                     {kXvidKey, "bitrate", 756}};
        QVERIFY(host->registry.writes == first);
        QCOMPARE(form->LastInsertedBitrate(), 756);

        form->Button2Click(); // the same result is not written again
        QCOMPARE(host->registry.writes.size(), size_t{3});
        QCOMPARE(host->clipboard.sets, 2);

        typeAndLeave(the("audio"), "96");
        form->Button2Click();
        QCOMPARE(res(), QStringLiteral("788"));
        QCOMPARE(host->registry.writes.size(), size_t{6});
        QCOMPARE(host->registry.writes.at(3).value, 788000u);
        QCOMPARE(host->registry.writes.back().value, 788u);
        QCOMPARE(host->registry.openKeys, 0);
    }

    // The negative result is stored as the unsigned 32-bit pattern of -111000.
    void negativeResultWrittenAsTwosComplement() {
        typeInputs("90", "1", "700", "128");
        form->Button2Click();
        QCOMPARE(res(), QStringLiteral("-111"));
        QCOMPARE(host->registry.writes.at(0).value, static_cast<std::uint32_t>(-111000));
    }

    // With AutoInsert off, nothing is written and LastInsertedBitrate keeps 756. Once it is back
    // on, the result 756 equals that value, so it stays unwritten.
    void autoInsertOffWritesNothingAndKeepsTheLastValue() {
        typeInputs("1h 45m 30s", "1", "700", "128");
        form->Button2Click();
        clickCheckBox(check("AutoInsert"));
        QVERIFY(!check("AutoInsert")->isChecked());
        typeAndLeave(the("audio"), "96");
        form->Button2Click();
        QCOMPARE(res(), QStringLiteral("788"));
        QCOMPARE(host->registry.writes.size(), size_t{3});
        QCOMPARE(form->LastInsertedBitrate(), 756);

        // Back on: a result equal to the last written one stays unwritten.
        clickCheckBox(check("AutoInsert"));
        typeAndLeave(the("audio"), "128");
        form->Button2Click();
        QCOMPARE(host->registry.writes.size(), size_t{3});
    }

    // Keys that do not exist are skipped without any write or error box.
    void missingKeysAreNoError() {
        host->registry.existing.clear();
        typeInputs("1h 45m 30s", "1", "700", "128");
        form->Button2Click();
        QCOMPARE(res(), QStringLiteral("756"));
        QCOMPARE(host->clipboard.text, QStringLiteral("756"));
        QVERIFY(host->registry.writes.empty());
        QVERIFY(host->modal.errors.isEmpty());
    }

    // Only the DivX value is written, in bit/s.
    void onlyTheDivxKeyPresent() {
        host->registry.existing = {kDivxKey};
        typeInputs("1h 45m 30s", "1", "700", "128");
        form->Button2Click();
        const std::vector<FakeRegistry::Write> expected{{kDivxKey, "Bitrate", 756000}};
        QVERIFY(host->registry.writes == expected);
    }

    // A failed copy shows "0" and ends the click before the notice is shown and before any write;
    // LastInsertedBitrate remains 0.
    void failingClipboardShowsZeroAndStopsThere() {
        host->clipboard.fail = true;
        typeInputs("1h 45m 30s", "1", "700", "128");
        form->Button2Click();
        QCOMPARE(res(), QStringLiteral("0"));
        QVERIFY(notice()->isHidden());
        QVERIFY(host->registry.writes.empty());
        QCOMPARE(form->LastInsertedBitrate(), 0);
        QVERIFY(host->modal.errors.isEmpty());
    }

    // The refused first XviD write stops the DivX and later writes. LastInsertedBitrate is already
    // 756 at that point, so the retry sees an equal result and writes nothing.
    void refusedXvidWriteSkipsDivxAndIsNotRetried() {
        host->registry.refused = {"rc_bitrate"};
        typeInputs("1h 45m 30s", "1", "700", "128");
        form->Button2Click();
        QCOMPARE(res(), QStringLiteral("0"));
        QCOMPARE(host->clipboard.text, QStringLiteral("756")); // copied before the failure
        QVERIFY(host->registry.writes.empty());
        QCOMPARE(form->LastInsertedBitrate(), 756);
        QCOMPARE(host->registry.openKeys, 0); // closed after the error too

        host->registry.refused.clear();
        form->Button2Click();
        QCOMPARE(res(), QStringLiteral("756"));
        QVERIFY(host->registry.writes.empty());
    }

    // LastInsertedBitrate starts at 0, so a result of 0 counts as already written.
    void resultZeroIsNotWrittenAtFirst() {
        // 10 MB over one hour is 22.2 kbit/s, truncated to 22: minus 22 is 0.
        typeInputs("1:00:00", "1", "10", "22");
        form->Button2Click();
        QCOMPARE(res(), QStringLiteral("0"));
        QCOMPARE(host->clipboard.text, QStringLiteral("0"));
        QVERIFY(host->registry.writes.empty());
    }

    // AutoCalc starts ticked, so the first click unticks it and the timer does nothing. Once it is
    // ticked again, the timer overwrites the clipboard, and a field that fails to convert shows
    // "0".
    void timerCalculatesOnlyWhileAutoCalcIsTicked() {
        typeInputs("1h 45m 30s", "1", "700", "128");
        clickCheckBox(check("AutoCalc"));
        form->Timer1Timer();
        QCOMPARE(res(), QString());
        QCOMPARE(host->clipboard.sets, 0);

        clickCheckBox(check("AutoCalc"));
        host->clipboard.text = QStringLiteral("copied elsewhere");
        form->Timer1Timer();
        QCOMPARE(res(), QStringLiteral("756"));
        QCOMPARE(host->clipboard.text, QStringLiteral("756"));

        typeAndLeave(the("ncd"), "two");
        form->Timer1Timer();
        QCOMPARE(res(), QStringLiteral("0"));
    }

    // The test's own form is not checked for running; a second form built on another fake host
    // shows that the timer is active from construction.
    void timerRunsEvery600ms() {
        auto* timer = form->findChild<QTimer*>(QStringLiteral("Timer1"));
        QCOMPARE(timer->interval(), 600);
        QVERIFY(!timer->isSingleShot());
        FakeHost other;
        const TForm1 running(other.context());
        QVERIFY(running.findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    }

    // Both Return and Enter calculate on the first page, and Enter in Times adds nothing to its
    // list.
    void enterOnTheFirstPageCalculates() {
        typeInputs("1h 45m 30s", "1", "700", "128");
        typingTarget(the("ncd"))->setFocus();
        QTest::keyClick(typingTarget(the("ncd")), Qt::Key_Return);
        QCOMPARE(res(), QStringLiteral("756"));

        typeAndLeave(the("audio"), "96");
        typeInto(the("Times"), "1h 45m 30s");
        QTest::keyClick(typingTarget(the("Times")), Qt::Key_Enter);
        QCOMPARE(res(), QStringLiteral("788"));
        QCOMPARE(the<QComboBox>("Times")->count(), 0); // Enter adds nothing to the list
    }

    // A focused button takes Return for itself: it opens the file dialog, which is answered as
    // cancelled, and no calculation happens.
    void enterPressesAFocusedButtonInstead() {
        typeInputs("1h 45m 30s", "1", "700", "128");
        host->modal.fileAnswers.push_back(std::nullopt); // the open dialog is cancelled
        the("LdButton")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(the("LdButton"), Qt::Key_Return);
        QCOMPARE(host->modal.dialogs,
                 QStringList{"open: VTS IFO File (vts*.ifo), DVD image (*.iso)"});
        QCOMPARE(res(), QString());
    }

    // On the second page, Return in msx leaves res untouched.
    void enterOnAnotherPageDoesNotCalculate() {
        typeInputs("1h 45m 30s", "1", "700", "128");
        the<QTabWidget>("PageControl1")->setCurrentWidget(the("TabSheet2"));
        typeInto(the("msx"), "720");
        QTest::keyClick(the("msx"), Qt::Key_Return);
        QCOMPARE(res(), QString());
    }
};

// The moc output is included here because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(BitrateTest)
#include "bitrate_test.moc"
