// The bitrate calculation through the window and the delivery of its result.
#include "formtest.h"

#include <QtTest>

using namespace kelm;
using namespace kelm::test;

class BitrateTest : public FormTest {
    Q_OBJECT

private:
    void setInputs(const QString& time, const QString& cds, const QString& size,
                   const QString& audio, int method = 0) {
        form->calc.Times->setEditText(time);
        form->calc.ncd->setEditText(cds);
        form->calc.size->setEditText(size);
        form->calc.audio->setEditText(audio);
        form->calc.Algorithm->setCurrentIndex(method);
    }
    QString res() const { return form->calc.res->text(); }

private slots:
    void init() {
        FormTest::init();
        host->registry.existing = {kXvidKey, kDivxKey};
    }

    void workedExamples_data() {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("cds");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("audio");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("result");
        QTest::newRow("cbr one cd") << "1h 45m 30s"
                                    << "1"
                                    << "700"
                                    << "128" << 0 << "756";
        QTest::newRow("cbr two cds") << "2h 05m 10s"
                                     << "2"
                                     << "700"
                                     << "192" << 0 << "1299";
        QTest::newRow("cbr 90 hours") << "90"
                                      << "1"
                                      << "700"
                                      << "128" << 0 << "-111";
        QTest::newRow("dezara 650") << "1h 45m 30s"
                                    << "1"
                                    << "650"
                                    << "96" << 1 << "726";
        QTest::newRow("dezara 45m 01s") << "1h 45m 01s"
                                        << "1"
                                        << "700"
                                        << "128" << 1 << "858";
        QTest::newRow("dezara 1400") << "1h 45m 30s"
                                     << "2"
                                     << "700"
                                     << "96" << 1 << "3076";
        QTest::newRow("dezara 126 min") << "2h 05m 10s"
                                        << "2"
                                        << "700"
                                        << "128" << 1 << "1563";
        QTest::newRow("dezara limit") << "0h 30m 00s"
                                      << "3"
                                      << "700"
                                      << "64" << 1 << "10000";
    }
    void workedExamples() {
        QFETCH(QString, time);
        QFETCH(QString, cds);
        QFETCH(QString, size);
        QFETCH(QString, audio);
        QFETCH(int, method);
        QFETCH(QString, result);
        setInputs(time, cds, size, audio, method);
        form->Button2Click();
        QCOMPARE(res(), result);
        QCOMPARE(host->clipboard.text, result);
        QVERIFY(!form->calc.Label17->isHidden());
        QVERIFY(host->modal.errors.isEmpty());
    }

    void noRunningTimeChangesNothing_data() {
        QTest::addColumn<QString>("time");
        QTest::newRow("empty") << "";
        QTest::newRow("no digits") << "abc";
        QTest::newRow("zero") << "0h 00m 00s";
    }
    void noRunningTimeChangesNothing() {
        QFETCH(QString, time);
        form->calc.res->setText(QStringLiteral("1234"));
        setInputs(time, "x", "x", "x"); // never read without a running time
        form->Button2Click();
        QCOMPARE(res(), QStringLiteral("1234"));
        QCOMPARE(host->clipboard.sets, 0);
        QVERIFY(form->calc.Label17->isHidden());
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
    void badFieldShowsZero() {
        QFETCH(QString, time);
        QFETCH(QString, cds);
        setInputs(time, cds, "700", "96");
        form->Button2Click();
        QCOMPARE(res(), QStringLiteral("0"));
        QCOMPARE(host->clipboard.sets, 0);
        QVERIFY(host->modal.errors.isEmpty()); // shown as "0", never as an error box
    }

    void noMethodSelectedChangesNothing() {
        setInputs("1:00:00", "1", "700", "96");
        form->calc.Algorithm->setCurrentIndex(-1);
        form->Button2Click();
        QCOMPARE(res(), QString());
        QCOMPARE(host->clipboard.sets, 0);
    }

    void codecsGetBitsPerSecondOncePerNewResult() {
        host->registry.existing = {kXvidKey, kDivxKey};
        // 1h 45m 30s on 700 MB with audio 128 gives 756.
        setInputs("1h 45m 30s", "1", "700", "128");
        form->Button2Click();
        const std::vector<FakeRegistry::Write> first{{kXvidKey, "rc_bitrate", 756000},
                                                     {kDivxKey, "Bitrate", 756000}};
        QVERIFY(host->registry.writes == first);
        QCOMPARE(form->LastInsertedBitrate(), 756);

        form->Button2Click(); // the same result is not written again
        QCOMPARE(host->registry.writes.size(), size_t{2});
        QCOMPARE(host->clipboard.sets, 2);

        form->calc.audio->setEditText(QStringLiteral("96"));
        form->Button2Click();
        QCOMPARE(res(), QStringLiteral("788"));
        QCOMPARE(host->registry.writes.size(), size_t{4});
        QCOMPARE(host->registry.writes.back().value, 788000u);
        QCOMPARE(host->registry.openKeys, 0);
    }

    void negativeResultWrittenAsTwosComplement() {
        setInputs("90", "1", "700", "128");
        form->Button2Click();
        QCOMPARE(res(), QStringLiteral("-111"));
        QCOMPARE(host->registry.writes.at(0).value, static_cast<std::uint32_t>(-111000));
    }

    void autoInsertOffWritesNothingAndKeepsTheLastValue() {
        setInputs("1h 45m 30s", "1", "700", "128");
        form->Button2Click();
        form->options.AutoInsert->setChecked(false);
        form->calc.audio->setEditText(QStringLiteral("96"));
        form->Button2Click();
        QCOMPARE(res(), QStringLiteral("788"));
        QCOMPARE(host->registry.writes.size(), size_t{2});
        QCOMPARE(form->LastInsertedBitrate(), 756);

        // Back on: a result equal to the last written one stays unwritten.
        form->options.AutoInsert->setChecked(true);
        form->calc.audio->setEditText(QStringLiteral("128"));
        form->Button2Click();
        QCOMPARE(host->registry.writes.size(), size_t{2});
    }

    void missingKeysAreNoError() {
        host->registry.existing.clear();
        setInputs("1h 45m 30s", "1", "700", "128");
        form->Button2Click();
        QCOMPARE(res(), QStringLiteral("756"));
        QCOMPARE(host->clipboard.text, QStringLiteral("756"));
        QVERIFY(host->registry.writes.empty());
        QVERIFY(host->modal.errors.isEmpty());
    }

    void onlyTheDivxKeyPresent() {
        host->registry.existing = {kDivxKey};
        setInputs("1h 45m 30s", "1", "700", "128");
        form->Button2Click();
        const std::vector<FakeRegistry::Write> expected{{kDivxKey, "Bitrate", 756000}};
        QVERIFY(host->registry.writes == expected);
    }

    void failingClipboardShowsZeroAndStopsThere() {
        host->clipboard.fail = true;
        setInputs("1h 45m 30s", "1", "700", "128");
        form->Button2Click();
        QCOMPARE(res(), QStringLiteral("0"));
        QVERIFY(form->calc.Label17->isHidden());
        QVERIFY(host->registry.writes.empty());
        QCOMPARE(form->LastInsertedBitrate(), 0);
        QVERIFY(host->modal.errors.isEmpty());
    }

    void refusedXvidWriteSkipsDivxAndIsNotRetried() {
        host->registry.refused = {"rc_bitrate"};
        setInputs("1h 45m 30s", "1", "700", "128");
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

    void resultZeroIsNotWrittenAtFirst() {
        // 10 MB over one hour is 22.2 kbit/s, truncated to 22: minus 22 is 0.
        setInputs("1:00:00", "1", "10", "22");
        form->Button2Click();
        QCOMPARE(res(), QStringLiteral("0"));
        QCOMPARE(host->clipboard.text, QStringLiteral("0"));
        QVERIFY(host->registry.writes.empty());
    }

    void timerCalculatesOnlyWhileAutoCalcIsTicked() {
        setInputs("1h 45m 30s", "1", "700", "128");
        form->options.AutoCalc->setChecked(false);
        form->Timer1Timer();
        QCOMPARE(res(), QString());
        QCOMPARE(host->clipboard.sets, 0);

        form->options.AutoCalc->setChecked(true);
        host->clipboard.text = QStringLiteral("copied elsewhere");
        form->Timer1Timer();
        QCOMPARE(res(), QStringLiteral("756"));
        QCOMPARE(host->clipboard.text, QStringLiteral("756"));

        form->calc.ncd->setEditText(QStringLiteral("two"));
        form->Timer1Timer();
        QCOMPARE(res(), QStringLiteral("0"));
    }

    void timerRunsEvery600ms() {
        QCOMPARE(form->Timer1->interval(), 600);
        QVERIFY(!form->Timer1->isSingleShot());
        FakeHost other;
        const TForm1 running(other.context());
        QVERIFY(running.Timer1->isActive());
    }

    void enterOnTheFirstPageCalculates() {
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        setInputs("1h 45m 30s", "1", "700", "128");
        form->calc.ncd->setFocus();
        QTest::keyClick(form->calc.ncd, Qt::Key_Return);
        QCOMPARE(res(), QStringLiteral("756"));

        form->calc.audio->setEditText(QStringLiteral("96"));
        form->calc.Times->setFocus();
        QTest::keyClick(form->calc.Times, Qt::Key_Enter);
        QCOMPARE(res(), QStringLiteral("788"));
        QCOMPARE(form->calc.Times->count(), 0); // Enter adds nothing to the list
    }

    void enterPressesAFocusedButtonInstead() {
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        setInputs("1h 45m 30s", "1", "700", "128");
        host->modal.fileAnswers.push_back(QString()); // the open dialog is cancelled
        form->calc.LdButton->setFocus();
        QTest::keyClick(form->calc.LdButton, Qt::Key_Return);
        QCOMPARE(host->modal.dialogs, QStringList{"open: VTS IFO File (vts*.ifo)"});
        QCOMPARE(res(), QString());
    }

    void enterOnAnotherPageDoesNotCalculate() {
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        setInputs("1h 45m 30s", "1", "700", "128");
        form->PageControl1->setCurrentWidget(form->propos.TabSheet2);
        form->propos.msx->setFocus();
        QTest::keyClick(form->propos.msx, Qt::Key_Return);
        QCOMPARE(res(), QString());
    }
};

QTEST_MAIN(BitrateTest)
#include "bitrate_test.moc"
