// SPDX-License-Identifier: GPL-3.0-or-later
// The Dezara options dialog and the button that opens it, closed with the
// keys and buttons a person uses.
#include "support.h"

#include "gui/app/languagepage.h"

#include <QListWidget>
#include <QtTest>

using namespace kelm;
using namespace kelm::test;

namespace {

// How a user can end the dialog; every way but OK counts as Cancel.
enum class Close {
    OkClick,
    CancelClick,
    EnterOnOk,
    SpaceOnOk,
    EnterOnCancel,
    SpaceOnCancel,
    EnterInAList,
    Escape,
    CloseBox
};

void closeBy(QDialog& dialog, Close how) {
    auto& dlg = static_cast<TDezaraDlg&>(dialog);
    const auto press = [](QWidget* widget, Qt::Key key) {
        widget->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget, key);
    };
    switch (how) {
    case Close::OkClick:
        QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
        break;
    case Close::CancelClick:
        QTest::mouseClick(dlg.CancelBtn, Qt::LeftButton);
        break;
    case Close::EnterOnOk:
        press(dlg.OKBtn, Qt::Key_Return);
        break;
    case Close::SpaceOnOk:
        press(dlg.OKBtn, Qt::Key_Space);
        break;
    case Close::EnterOnCancel:
        press(dlg.CancelBtn, Qt::Key_Return);
        break;
    case Close::SpaceOnCancel:
        press(dlg.CancelBtn, Qt::Key_Space);
        break;
    case Close::EnterInAList:
        press(dlg.Brightness, Qt::Key_Enter);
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
    // Picks an item with the keyboard, so the change handler runs.
    void chooseDezara() { pickWithKeys(the<QComboBox>("Algorithm"), 1); }
    QString res() const { return the<QLabel>("res")->text(); }

private slots:
    void init() {
        FormTest::init();
        showActive();
    }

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
        QCOMPARE(itemsOf(dlg.FormatScreen), (QStringList{"1:1", "4:3", "16:9"}));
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
        QVERIFY(!the("AlgoOptions")->isEnabled());
        chooseDezara();
        QVERIFY(the("AlgoOptions")->isEnabled());
        QTest::keyClick(the("Algorithm"), Qt::Key_Up);
        QVERIFY(!the("AlgoOptions")->isEnabled());
        // Set by the program, not the user: no change handler.
        the<QComboBox>("Algorithm")->setCurrentIndex(1);
        QVERIFY(!the("AlgoOptions")->isEnabled());
    }

    void closingTheDialog_data() {
        QTest::addColumn<Close>("how");
        QTest::addColumn<bool>("kept");
        QTest::newRow("OK clicked") << Close::OkClick << true;
        QTest::newRow("Enter on OK") << Close::EnterOnOk << true;
        QTest::newRow("Space on OK") << Close::SpaceOnOk << true;
        QTest::newRow("Enter in a list") << Close::EnterInAList << true;
        QTest::newRow("Cancel clicked") << Close::CancelClick << false;
        QTest::newRow("Enter on Cancel") << Close::EnterOnCancel << false;
        QTest::newRow("Space on Cancel") << Close::SpaceOnCancel << false;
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
            // Changed with the keyboard, as a user does.
            shown.FormatScreen->setFocus(Qt::TabFocusReason);
            QTest::keyClick(shown.FormatScreen, Qt::Key_Down);
            shown.MovIndex->setFocus(Qt::TabFocusReason);
            QTest::keyClick(shown.MovIndex, Qt::Key_Home);
            closeBy(d, how);
        });
        chooseDezara();
        QTest::mouseClick(the("AlgoOptions"), Qt::LeftButton);
        QCOMPARE(host->modal.dialogs, QStringList{"Dezara Options"});
        const DezaraOptions now = dlg.options();
        const DezaraOptions expected = kept ? DezaraOptions{2, 0, 4} : DezaraOptions{1, 3, 4};
        QCOMPARE(now.formatScreen, expected.formatScreen);
        QCOMPARE(now.movIndex, expected.movIndex);
        QCOMPARE(now.brightness, expected.brightness);
    }

    void showLocalizedReturnsTheModalResult() {
        TDezaraDlg& dlg = *host->dezaraDlg;
        host->modal.answers.push_back([](QDialog& d) { closeBy(d, Close::EnterOnOk); });
        host->modal.answers.push_back([](QDialog& d) { closeBy(d, Close::EnterOnCancel); });
        QCOMPARE(dlg.ShowLocalized({}), 1);
        QCOMPARE(dlg.ShowLocalized({}), 2);
    }

    void labelsTranslatedFromTheSelectedLanguageWhenOpened() {
        writeFile(host->exeDir / "Deutsch.lang",
                  "[Language]\r\nRLabel1=Bildformat:\r\nRLabel3=\r\nOKBtn=Gut\r\n");
        writeFile(host->currentDir / "Deutsch.lang", "");
        form = host->makeForm(); // lists the language
        showActive();
        QString shownLabel;
        const auto answer = [&shownLabel](QDialog& d) {
            shownLabel = static_cast<TDezaraDlg&>(d).RLabel1->text();
            closeBy(d, Close::OkClick);
        };
        host->modal.answers.push_back(answer);
        form->AlgoOptionsClick(); // no language selected: untranslated
        QCOMPARE(shownLabel, QStringLiteral("Screen Format:"));

        auto* languages = the<QListWidget>("Languages");
        QTest::mouseClick(languages->viewport(), Qt::LeftButton, {},
                          languages->visualItemRect(languages->item(0)).center());
        host->modal.answers.push_back(answer);
        form->AlgoOptionsClick();
        QCOMPARE(shownLabel, QStringLiteral("Bildformat:"));
        TDezaraDlg& dlg = *host->dezaraDlg;
        QCOMPARE(dlg.RLabel3->text(), QStringLiteral("Brightness: (1 = dark; 5 = light)"));
        QCOMPARE(dlg.OKBtn->text(), QStringLiteral("OK")); // buttons are not translated
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Dezara Options"));
    }

    void okKeepsTheChoiceForLaterCalculations() {
        typeAndLeave(the("Times"), "1h 25m 00s");
        typeAndLeave(the("size"), "800");
        typeAndLeave(the("audio"), "128");
        chooseDezara();
        host->modal.answers.push_back([](QDialog& d) {
            auto& dlg = static_cast<TDezaraDlg&>(d);
            dlg.FormatScreen->setFocus(Qt::TabFocusReason);
            QTest::keyClick(dlg.FormatScreen, Qt::Key_Down); // "4:3"
            QTest::keyClick(dlg.FormatScreen, Qt::Key_Down); // "16:9"
            QTest::keyClick(dlg.FormatScreen, Qt::Key_Tab);
            QTest::keyClick(dlg.MovIndex, Qt::Key_Home); // "1"
            QTest::keyClick(dlg.MovIndex, Qt::Key_Tab);
            QTest::keyClick(dlg.Brightness, Qt::Key_End); // "5"
            closeBy(d, Close::EnterInAList);
        });
        QTest::mouseClick(the("AlgoOptions"), Qt::LeftButton);
        QTest::mouseClick(the("button2"), Qt::LeftButton);
        QCOMPARE(res(), QStringLiteral("1489"));
        form->Button2Click();
        QCOMPARE(res(), QStringLiteral("1489"));
    }

    void timerFollowsTheOpenDialogAndCancelRestores() {
        // 1h 45m 30s on 2 × 700 MB at 96: 3076 with the start options; "16:9"
        // adds 1900 to the adjustments.
        typeAndLeave(the("Times"), "1h 45m 30s");
        typeAndLeave(the("ncd"), "2");
        typeAndLeave(the("size"), "700");
        typeAndLeave(the("audio"), "96");
        chooseDezara();
        QString whileOpen;
        TForm1* mainWindow = form.get();
        host->modal.answers.push_back([&whileOpen, mainWindow](QDialog& d) {
            auto& dlg = static_cast<TDezaraDlg&>(d);
            dlg.FormatScreen->setFocus(Qt::TabFocusReason);
            QTest::keyClick(dlg.FormatScreen, Qt::Key_End);
            mainWindow->Timer1Timer();
            whileOpen = control<QLabel>(mainWindow, "res")->text();
            closeBy(d, Close::SpaceOnCancel);
        });
        QTest::mouseClick(the("AlgoOptions"), Qt::LeftButton);
        QCOMPARE(whileOpen, QStringLiteral("4976"));
        form->Timer1Timer();
        QCOMPARE(res(), QStringLiteral("3076"));
    }
};

QTEST_MAIN(DezaraTest)
#include "dezara_test.moc"
