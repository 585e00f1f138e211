// The frame-size page and the audio bitrate picker.
#include "formtest.h"

#include "tests/data/framecases.h"

#include <QAbstractItemView>
#include <QtTest>

using namespace kelm;
using namespace kelm::test;

class PagesTest : public FormTest {
    Q_OBJECT

private:
    void setFrameInputs(const FrameCase& c) {
        form->propos.msx->setText(QString::fromLatin1(c.msx));
        form->propos.msy->setText(QString::fromLatin1(c.msy));
        form->propos.osx->setText(QString::fromLatin1(c.osx));
        form->propos.pg->setEditText(QString::fromLatin1(c.pg));
    }

private slots:
    void frameSizeSharedCases() {
        for (const FrameCase& c : kFrameCases) {
            const QString label =
                QStringLiteral("%1 x %2, %3 at %4%").arg(c.msx, c.msy, c.osx, c.pg);
            for (const char* osy : {"600", "1", "junk"}) { // the display height never matters
                host->clipboard.text = QStringLiteral("before");
                form->propos.Res3->setText(QStringLiteral("earlier"));
                setFrameInputs(c);
                form->propos.osy->setText(QString::fromLatin1(osy));

                form->propos.algo->setCurrentIndex(0); // "none": the size only
                QTest::mouseClick(form->propos.BitBtn1, Qt::LeftButton);
                QCOMPARE(form->propos.Res2->text(), QString::fromLatin1(c.res2 ? c.res2 : "0"));
                QCOMPARE(form->propos.Res3->text(), QStringLiteral("earlier"));

                form->propos.algo->setCurrentIndex(1); // "100th rule"
                QTest::mouseClick(form->propos.BitBtn1, Qt::LeftButton);
                QVERIFY2(form->propos.Res2->text() == QString::fromLatin1(c.res2 ? c.res2 : "0"),
                         qPrintable(label));
                const QString rule =
                    c.res3 ? QString::fromLatin1(c.res3) : QStringLiteral("earlier");
                QVERIFY2(form->propos.Res3->text() == rule, qPrintable(label));
                QCOMPARE(host->clipboard.text, c.res3 ? rule : QStringLiteral("before"));
            }
        }
        QVERIFY(host->modal.errors.isEmpty());
    }

    void failingClipboardKeepsTheNewBitrate() {
        setFrameInputs(kFrameCases[0]);
        form->propos.algo->setCurrentIndex(1);
        host->clipboard.fail = true;
        form->BitBtn1Click();
        QCOMPARE(form->propos.Res2->text(), QStringLiteral("0"));
        QCOMPARE(form->propos.Res3->text(), QStringLiteral("2592"));
        QVERIFY(host->modal.errors.isEmpty());
    }

    void audioChoiceByMouse() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->PageControl1->setCurrentWidget(form->audioPage.TabSheet5);
        form->calc.audio->setEditText(QStringLiteral("999")); // typed by the user
        QComboBox* picker = form->audioPage.ComboBox1;
        const auto pick = [picker](int row) {
            picker->showPopup();
            QAbstractItemView* view = picker->view();
            QVERIFY(QTest::qWaitForWindowExposed(view->window()));
            const QRect rect = view->visualRect(view->model()->index(row, 0));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        };
        pick(19); // "44100 Hz, Stereo: 112 Kbit/s"
        QCOMPARE(form->calc.audio->currentText(), QStringLiteral("112"));
        pick(1);
        QCOMPARE(form->calc.audio->currentText(), QStringLiteral("256"));
        pick(8); // a separator writes nothing
        QCOMPARE(form->calc.audio->currentText(), QStringLiteral("256"));
        QCOMPARE(form->calc.audio->count(), 5); // only the text changes, not the list
    }

    void audioChoiceByArrowKeys() {
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->PageControl1->setCurrentWidget(form->audioPage.TabSheet5);
        QComboBox* picker = form->audioPage.ComboBox1;
        picker->setFocus();
        picker->setCurrentIndex(6); // "48000 Hz, Stereo: 112 Kbit/s", set quietly
        const char* expected[] = {"96", "96", "64", "56"}; // items 7, 8 (separator), 9, 10
        for (const char* value : expected) {
            QTest::keyClick(picker, Qt::Key_Down);
            QCOMPARE(form->calc.audio->currentText(), QString::fromLatin1(value));
        }
        QTest::keyClick(picker, Qt::Key_Up);
        QCOMPARE(form->calc.audio->currentText(), QStringLiteral("64"));
    }
};

QTEST_MAIN(PagesTest)
#include "pages_test.moc"
