// The Dezara options dialog and the button that opens it.
#include "formtest.h"

#include <QtTest>

using namespace kelm;
using namespace kelm::test;

namespace {

// How a user can end the dialog; every way but OK counts as Cancel.
enum class Close { Ok, Cancel, Escape, CloseBox };

void closeBy(QDialog& dialog, Close how) {
    auto& dlg = static_cast<TDezaraDlg&>(dialog);
    switch (how) {
    case Close::Ok:
        QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
        break;
    case Close::Cancel:
        QTest::mouseClick(dlg.CancelBtn, Qt::LeftButton);
        break;
    case Close::Escape:
        QTest::keyClick(&dlg, Qt::Key_Escape);
        break;
    case Close::CloseBox:
        dlg.close();
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Close)

class DezaraTest : public FormTest {
    Q_OBJECT

private:
    // Picks an item the way a user does, so the change handler runs.
    static void choose(QComboBox* combo, int index) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

private slots:
    void dialogLayout() {
        TDezaraDlg& dlg = *host->dezaraDlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Dezara Options"));
        QCOMPARE(dlg.size(), QSize(335, 141));
        QCOMPARE(dlg.Bevel1->geometry(), QRect(8, 8, 321, 105));
        QCOMPARE(dlg.OKBtn->geometry(), QRect(86, 116, 75, 25));
        QCOMPARE(dlg.CancelBtn->geometry(), QRect(166, 116, 75, 25));
        QVERIFY(dlg.OKBtn->isDefault());
        QCOMPARE(dlg.RLabel1->text(), QStringLiteral("Screen Format:"));
        QCOMPARE(dlg.RLabel2->text(), QStringLiteral("Movement speed (1 = high; 5 = low)"));
        QCOMPARE(dlg.RLabel3->text(), QStringLiteral("Brightness: (1 = dark; 5 = light)"));
        QCOMPARE(dlg.FormatScreen->count(), 3);
        QCOMPARE(dlg.FormatScreen->itemText(2), QStringLiteral("16:9"));
        QCOMPARE(dlg.MovIndex->count(), 5);
        QCOMPARE(dlg.Brightness->count(), 5);
        QVERIFY(!dlg.FormatScreen->isEditable());
        const DezaraOptions start = dlg.options();
        QCOMPARE(start.formatScreen, 0);
        QCOMPARE(start.movIndex, 2);
        QCOMPARE(start.brightness, 2);
        QCOMPARE(dlg.OKBtn->nextInFocusChain(), dlg.CancelBtn);
    }

    void baseDialogLayout() {
        TOKBottomDlg base;
        QCOMPARE(base.windowTitle(), QStringLiteral("Dialog"));
        QCOMPARE(base.size(), QSize(313, 214));
        QCOMPARE(base.OKBtn->geometry(), QRect(79, 180, 75, 25));
        QCOMPARE(base.CancelBtn->geometry(), QRect(159, 180, 75, 25));
    }

    void algorithmChoiceEnablesOptions() {
        QVERIFY(!form->calc.AlgoOptions->isEnabled());
        choose(form->calc.Algorithm, 1);
        QVERIFY(form->calc.AlgoOptions->isEnabled());
        choose(form->calc.Algorithm, 0);
        QVERIFY(!form->calc.AlgoOptions->isEnabled());
        // Set by the program, not the user: no change handler.
        form->calc.Algorithm->setCurrentIndex(1);
        QVERIFY(!form->calc.AlgoOptions->isEnabled());
    }

    void algorithmChoiceByKeyboard() {
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->calc.Algorithm->setFocus();
        QTest::keyClick(form->calc.Algorithm, Qt::Key_Down);
        QCOMPARE(form->calc.Algorithm->currentIndex(), 1);
        QVERIFY(form->calc.AlgoOptions->isEnabled());
    }

    void closingTheDialog_data() {
        QTest::addColumn<Close>("how");
        QTest::addColumn<bool>("kept");
        QTest::newRow("OK") << Close::Ok << true;
        QTest::newRow("Cancel") << Close::Cancel << false;
        QTest::newRow("Esc") << Close::Escape << false;
        QTest::newRow("close box") << Close::CloseBox << false;
    }
    void closingTheDialog() {
        QFETCH(Close, how);
        QFETCH(bool, kept);
        TDezaraDlg& dlg = *host->dezaraDlg;
        dlg.setOptions({1, 3, 4}); // a choice confirmed earlier
        host->modal.answers.push_back([how](QDialog& d) {
            auto& shown = static_cast<TDezaraDlg&>(d);
            shown.setOptions({2, 0, 0});
            closeBy(d, how);
        });
        choose(form->calc.Algorithm, 1);
        QTest::mouseClick(form->calc.AlgoOptions, Qt::LeftButton);
        QCOMPARE(host->modal.dialogs, QStringList{"Dezara Options"});
        const DezaraOptions now = dlg.options();
        const DezaraOptions expected = kept ? DezaraOptions{2, 0, 0} : DezaraOptions{1, 3, 4};
        QCOMPARE(now.formatScreen, expected.formatScreen);
        QCOMPARE(now.movIndex, expected.movIndex);
        QCOMPARE(now.brightness, expected.brightness);
    }

    void showLocalizedReturnsTheModalResult() {
        TDezaraDlg& dlg = *host->dezaraDlg;
        host->modal.answers.push_back([](QDialog& d) { closeBy(d, Close::Ok); });
        host->modal.answers.push_back([](QDialog& d) { closeBy(d, Close::Escape); });
        QCOMPARE(dlg.ShowLocalized(QString()), 1);
        QCOMPARE(dlg.ShowLocalized(QString()), 2);
    }

    void labelsTranslatedFromTheSelectedLanguageWhenOpened() {
        writeFile(host->exeDir.filePath("Deutsch.lang"),
                  "[Language]\r\nRLabel1=Bildformat:\r\nRLabel3=\r\nOKBtn=Gut\r\n");
        QString shownLabel;
        const auto answer = [&shownLabel](QDialog& d) {
            shownLabel = static_cast<TDezaraDlg&>(d).RLabel1->text();
            closeBy(d, Close::Ok);
        };
        host->modal.answers.push_back(answer);
        form->AlgoOptionsClick(); // no language selected: untranslated
        QCOMPARE(shownLabel, QStringLiteral("Screen Format:"));

        form->language.Languages->addItem(QStringLiteral("Deutsch.lang"));
        form->language.Languages->setCurrentRow(0);
        host->modal.answers.push_back(answer);
        form->AlgoOptionsClick();
        QCOMPARE(shownLabel, QStringLiteral("Bildformat:"));
        TDezaraDlg& dlg = *host->dezaraDlg;
        QCOMPARE(dlg.RLabel3->text(), QStringLiteral("Brightness: (1 = dark; 5 = light)"));
        QCOMPARE(dlg.OKBtn->text(), QStringLiteral("OK")); // buttons are not translated
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Dezara Options"));
    }

    void okKeepsTheChoiceForLaterCalculations() {
        form->calc.Times->setEditText(QStringLiteral("1h 25m 00s"));
        form->calc.size->setEditText(QStringLiteral("800"));
        form->calc.audio->setEditText(QStringLiteral("128"));
        choose(form->calc.Algorithm, 1);
        host->modal.answers.push_back([](QDialog& d) {
            auto& dlg = static_cast<TDezaraDlg&>(d);
            QTest::keyClick(dlg.FormatScreen, Qt::Key_Down); // "4:3"
            QTest::keyClick(dlg.FormatScreen, Qt::Key_Down); // "16:9"
            dlg.MovIndex->setCurrentIndex(0);
            dlg.Brightness->setCurrentIndex(4);
            closeBy(d, Close::Ok);
        });
        form->AlgoOptionsClick();
        form->Button2Click();
        QCOMPARE(form->calc.res->text(), QStringLiteral("1489"));
        form->Button2Click();
        QCOMPARE(form->calc.res->text(), QStringLiteral("1489"));
    }

    void timerFollowsTheOpenDialogAndCancelRestores() {
        // 1h 45m 30s on 2 × 700 MB at 96: 3076 with the start options; "16:9"
        // adds 1900 to the adjustments.
        form->calc.Times->setEditText(QStringLiteral("1h 45m 30s"));
        form->calc.ncd->setEditText(QStringLiteral("2"));
        form->calc.size->setEditText(QStringLiteral("700"));
        form->calc.audio->setEditText(QStringLiteral("96"));
        choose(form->calc.Algorithm, 1);
        QString whileOpen;
        TForm1* mainWindow = form.get();
        host->modal.answers.push_back([&whileOpen, mainWindow](QDialog& d) {
            auto& dlg = static_cast<TDezaraDlg&>(d);
            dlg.FormatScreen->setCurrentIndex(2);
            mainWindow->Timer1Timer();
            whileOpen = mainWindow->calc.res->text();
            closeBy(d, Close::Cancel);
        });
        form->AlgoOptionsClick();
        QCOMPARE(whileOpen, QStringLiteral("4976"));
        form->Timer1Timer();
        QCOMPARE(form->calc.res->text(), QStringLiteral("3076"));
    }
};

QTEST_MAIN(DezaraTest)
#include "dezara_test.moc"
