// SPDX-License-Identifier: GPL-3.0-or-later
// The frame-size page and the audio bitrate picker, typed and clicked.
#include "support.h"

#include "tests/data/framecases.h"

#include <QAbstractItemView>
#include <QTabWidget>
#include <QtTest>

using namespace kelm;
using namespace kelm::test;

// Fixture for the frame-size page and the audio bitrate picker. init runs before each test slot
// and leaves the form shown, active and on TabSheet2, so every test starts on the frame-size page.
class PagesTest : public FormTest {
    Q_OBJECT

private:
    // Fills four of the frame-size fields from a case, in the order width, height, output width,
    // percentage. The display height osy is not taken from the case, so callers type it
    // themselves.
    void typeFrameInputs(const FrameCase& c) {
        typeAndLeave(the("msx"), QString::fromLatin1(c.msx));
        typeAndLeave(the("msy"), QString::fromLatin1(c.msy));
        typeAndLeave(the("osx"), QString::fromLatin1(c.osx));
        typeAndLeave(the("pg"), QString::fromLatin1(c.pg));
    }
    // Picks a rule with the keyboard.
    void chooseRule(int index) {
        auto* algo = the<QComboBox>("algo");
        algo->setFocus(Qt::TabFocusReason);
        // Home selects the first entry and End selects the last. Any index other than 0 therefore
        // reaches the last entry, and the check below fails unless index is that last position.
        QTest::keyClick(algo, index == 0 ? Qt::Key_Home : Qt::Key_End);
        QCOMPARE(algo->currentIndex(), index);
    }
    QString text(const char* name) const { return the<QLabel>(name)->text(); }

private slots:
    void init() {
        FormTest::init();
        showActive();
        // The form is shown and made active before the tab is switched, so the simulated typing
        // and clicks in the tests reach a visible, focused window.
        the<QTabWidget>("PageControl1")->setCurrentWidget(the("TabSheet2"));
    }

    void frameSizeSharedCases() {
        for (const FrameCase& c : kFrameCases) {
            const QString label =
                QStringLiteral("%1 x %2, %3 at %4%").arg(c.msx, c.msy, c.osx, c.pg);
            // Each case is repeated with three display heights, including a non-number, and must
            // give the same results every time.
            for (const char* osy : {"600", "1", "junk"}) { // the display height never matters
                // Marker values are put in the clipboard and Res3 so the checks can tell whether
                // the button wrote to them.
                host->clipboard.text = QStringLiteral("before");
                the<QLabel>("Res3")->setText(QStringLiteral("earlier"));
                typeFrameInputs(c);
                typeAndLeave(the("osy"), QString::fromLatin1(osy));

                chooseRule(0); // "none": the size only
                QTest::mouseClick(the("BitBtn1"), Qt::LeftButton);
                // A case with no res2 expects the literal "0".
                QVERIFY2(text("Res2") == QString::fromLatin1(c.res2 ? c.res2 : "0"),
                         qPrintable(label));
                // Rule 0 computes the size only and leaves Res3 as it was.
                QCOMPARE(text("Res3"), QStringLiteral("earlier"));

                chooseRule(1); // "100th rule"
                QTest::mouseClick(the("BitBtn1"), Qt::LeftButton);
                QVERIFY2(text("Res2") == QString::fromLatin1(c.res2 ? c.res2 : "0"),
                         qPrintable(label));
                // A case with no res3 expects both markers to stay. Otherwise Res3 and the
                // clipboard must both hold res3.
                const QString rule =
                    c.res3 ? QString::fromLatin1(c.res3) : QStringLiteral("earlier");
                QVERIFY2(text("Res3") == rule, qPrintable(label));
                QCOMPARE(host->clipboard.text, c.res3 ? rule : QStringLiteral("before"));
            }
        }
        // Checked once, after all cases: no error dialog may have been raised at any point.
        QVERIFY(host->modal.errors.isEmpty());
    }

    void aTypedPercentageIsUsedAsTyped() {
        // "10" begins "100", which would give 720 x 576.
        typeFrameInputs({"720", "576", "800", "10", nullptr, nullptr});
        // The combo box must keep the typed "10" and not complete it to a longer entry.
        QCOMPARE(the<QComboBox>("pg")->currentText(), QStringLiteral("10"));
        QTest::mouseClick(the("BitBtn1"), Qt::LeftButton);
        // The expected sizes equal 800 and 576 times the percentage with the fraction dropped. At
        // 10 that is 80 and 57.6, giving 80 x 57. At 7 it is 56 and 40.32, giving 56 x 40.
        QCOMPARE(text("Res2"), QStringLiteral("80 x 57"));
        typeInto(the("pg"), "7"); // begins "70" and "75"
        // Return commits the text without leaving the field, and the typed "7" must still be used
        // as typed.
        QTest::keyClick(typingTarget(the("pg")), Qt::Key_Return);
        QTest::mouseClick(the("BitBtn1"), Qt::LeftButton);
        QCOMPARE(text("Res2"), QStringLiteral("56 x 40"));
    }

    void failingClipboardKeepsTheNewBitrate() {
        typeFrameInputs(kFrameCases[0]);
        chooseRule(1);
        host->clipboard.fail = true;
        // The handler is called directly, without a mouse click, while the clipboard is set to
        // fail.
        form->BitBtn1Click();
        QCOMPARE(text("Res2"), QStringLiteral("0"));
        // Res3 still shows the new bitrate, and no error dialog appears, even though the clipboard
        // write failed.
        QCOMPARE(text("Res3"), QStringLiteral("2592"));
        QVERIFY(host->modal.errors.isEmpty());
    }

    void audioChoiceByMouse() {
        the<QTabWidget>("PageControl1")->setCurrentWidget(the("TabSheet5"));
        // "999" is a marker that the first pick must replace.
        typeAndLeave(the("audio"), "999");
        auto* picker = the<QComboBox>("ComboBox1");
        // Each pick opens the popup, waits until it is on screen, scrolls the row into view and
        // clicks the centre of that row.
        const auto pick = [picker](int row) {
            picker->showPopup();
            QAbstractItemView* view = picker->view();
            QVERIFY(QTest::qWaitForWindowExposed(view->window()));
            view->scrollTo(view->model()->index(row, 0));
            const QRect rect = view->visualRect(view->model()->index(row, 0));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        };
        pick(19); // "44100 Hz, Stereo: 112 Kbit/s"
        QCOMPARE(the<QComboBox>("audio")->currentText(), QStringLiteral("112"));
        pick(1);
        QCOMPARE(the<QComboBox>("audio")->currentText(), QStringLiteral("256"));
        pick(8); // a separator writes nothing
        QCOMPARE(the<QComboBox>("audio")->currentText(), QStringLiteral("256"));
        // Picking rows only rewrites the audio field's text; its own list stays at five entries.
        QCOMPARE(the<QComboBox>("audio")->count(), 5); // only the text changes, not the list
    }

    void audioChoiceByArrowKeys() {
        the<QTabWidget>("PageControl1")->setCurrentWidget(the("TabSheet5"));
        auto* picker = the<QComboBox>("ComboBox1");
        picker->setFocus();
        picker->setCurrentIndex(6); // "48000 Hz, Stereo: 112 Kbit/s", set quietly
        const char* expected[] = {"96", "96", "64", "56"}; // items 7, 8 (separator), 9, 10
        for (const char* value : expected) {
            // Each Down moves one row. On the separator row the audio field keeps the previous
            // value, which is why "96" is expected twice.
            QTest::keyClick(picker, Qt::Key_Down);
            QCOMPARE(the<QComboBox>("audio")->currentText(), QString::fromLatin1(value));
        }
        QTest::keyClick(picker, Qt::Key_Up);
        QCOMPARE(the<QComboBox>("audio")->currentText(), QStringLiteral("64"));
    }
};

// QTEST_MAIN creates the application and runs every private slot, with init called before each
// one.
QTEST_MAIN(PagesTest)
#include "pages_test.moc"
