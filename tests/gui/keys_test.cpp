// SPDX-License-Identifier: GPL-3.0-or-later
// Keys typed and pressed in the real Qt widgets, as a person does: what is
// typed stays as typed, Enter, Space and Escape in the window and the
// dialogs, the page keys, the lists by mouse and by arrow keys, and Escape
// stopping a long start-up search.
#include "support.h"

#include "core/calc/plan.h"
#include "core/dvd/titlepick.h"
#include "gui/toolkit/fillpicture.h"
#include "tests/data/bitratecases.h"
#include "tests/support/heldsearch.h"
#include "window/rules/keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace kelm;
using namespace kelm::test;

namespace {

// How a user can end a dialog; every way but OK counts as Cancel.
enum class Close {
    // Each value is one way closeBy ends a dialog; closingTheDezaraDialog_data pairs each with
    // whether the choices made in the dialog are kept, and only the OK ways, Enter in a list and
    // Alt+O keep them.
    OkClick,
    CancelClick,
    EnterOnOk,
    SpaceOnOk,
    EnterOnCancel,
    SpaceOnCancel,
    EnterInAList,
    BackToCancelEnter,
    AltO,
    AltC,
    Escape,
    CloseBox
};

// Finds both buttons by object name and drives the real widgets, so the dialog sets its own
// result. The scripted answer that calls this must leave the dialog closed, and the test reads
// that result after it.
void closeBy(QDialog& dialog, Close how) {
    auto* ok = control<QPushButton>(&dialog, "OKBtn");
    auto* cancel = control<QPushButton>(&dialog, "CancelBtn");
    // Focus comes first, with a tab reason as if the user had tabbed there, so Enter or Space acts
    // on that button. That is why Enter on Cancel rejects even though OK starts as the default.
    const auto press = [](QWidget* widget, Qt::Key key) {
        widget->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget, key);
    };
    switch (how) {
    case Close::OkClick:
        QTest::mouseClick(ok, Qt::LeftButton);
        break;
    case Close::CancelClick:
        QTest::mouseClick(cancel, Qt::LeftButton);
        break;
    case Close::EnterOnOk:
        press(ok, Qt::Key_Return);
        break;
    case Close::SpaceOnOk:
        press(ok, Qt::Key_Space);
        break;
    case Close::EnterOnCancel:
        press(cancel, Qt::Key_Return);
        break;
    case Close::SpaceOnCancel:
        press(cancel, Qt::Key_Space);
        break;
    case Close::EnterInAList:
        // Enter is the keypad key here. The table expects the choices kept, so a list that has
        // focus passes Enter on to the dialog's OK rather than keeping it.
        press(control(&dialog, "Brightness"), Qt::Key_Enter);
        break;
    case Close::BackToCancelEnter:
        // From the lists back to Cancel with Shift+Tab, as a keyboard user goes.
        while (QApplication::focusWidget() != cancel) {
            // Qt sends Shift+Tab as Key_Backtab with Shift. Each press moves focus one stop back
            // until Cancel holds it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        }
        // Enter is only a fair test of Cancel once the default frame has moved off OK; otherwise
        // Enter would still answer as OK.
        QVERIFY(cancel->isDefault() && !ok->isDefault()); // the default frame follows
        QTest::keyClick(cancel, Qt::Key_Return);
        break;
    case Close::AltO: // through the window, where the shortcuts are; the
                      // button shows itself pressed a moment first
        QTest::keyClick(dialog.windowHandle(), Qt::Key_O, Qt::AltModifier);
        // The shortcut closes the dialog only after the button's short pressed look, so this polls
        // with events running until it is hidden. Returning earlier would leave the dialog open
        // when the answer ends.
        QTRY_VERIFY(!dialog.isVisible());
        break;
    case Close::AltC:
        QTest::keyClick(dialog.windowHandle(), Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(!dialog.isVisible());
        break;
    case Close::Escape:
        // Escape goes to whatever widget has focus, so whichever control the answer left focused
        // must pass it on for the dialog to reject.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    case Close::CloseBox:
        // close() is what the close box does. The result stays Rejected, the value the dialog is
        // given before it is shown.
        dialog.close();
        break;
    }
}

} // namespace

// Registers Close with Qt's meta-type system so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Close)

class KeysTest : public QtWindowTest {
    Q_OBJECT

private:
    // The result label is empty until a calculation has run, which several tests use to prove that
    // none did.
    QString res() const { return the<QLabel>("res")->text(); }
    // Fills the four first-page inputs in the order Times, ncd, size, audio, each through the
    // support helper, so the text a person types becomes each field's value.
    void typeInputs(const QString& time, const QString& cds, const QString& size,
                    const QString& audio) {
        typeAndLeave(the("Times"), time);
        typeAndLeave(the("ncd"), cds);
        typeAndLeave(the("size"), size);
        typeAndLeave(the("audio"), audio);
    }
    QTabWidget* pages() const { return the<QTabWidget>("PageControl1"); }

private slots:
    // Both codec keys exist in the fake registry for every test here, and the window is shown and
    // made active before each test starts.
    void init() {
        QtWindowTest::init();
        host->registry.existing = {kXvidKey, kDivxKey};
        showActive();
    }

    // For each worked case the inputs are typed and the algorithm is picked by keys. When Dezara
    // is picked, its options dialog is scripted before AlgoOptions is clicked, because the answer
    // runs inside that click. button2 then calculates, and the label, the clipboard and Label17
    // are checked.
    void workedExamplesTypedAndPicked() {
        for (const BitrateCase& c : kBitrateCases) {
            typeInputs(QString::fromLatin1(c.time), QString::fromLatin1(c.cds),
                       QString::fromLatin1(c.size), QString::fromLatin1(c.audio));
            pickWithKeys(the<QComboBox>("Algorithm"), c.dezara ? 1 : 0);
            if (c.dezara) {
                // The case is captured by value. The answer picks the three Dezara lists with the
                // keyboard and confirms with Enter on OK.
                host->dialogs.answers.push_back([c](QDialog& d) {
                    pickWithKeys(control<QComboBox>(&d, "FormatScreen"), c.format);
                    pickWithKeys(control<QComboBox>(&d, "MovIndex"), c.movement);
                    pickWithKeys(control<QComboBox>(&d, "Brightness"), c.brightness);
                    closeBy(d, Close::EnterOnOk);
                });
                QTest::mouseClick(the("AlgoOptions"), Qt::LeftButton);
            }
            QTest::mouseClick(the("button2"), Qt::LeftButton);
            // QVERIFY2 names the failing case, since every case runs inside this one test
            // function.
            QVERIFY2(res() == QString::number(c.result), c.name);
            QCOMPARE(host->clipboard.text, std::to_string(c.result));
            QVERIFY(!the("Label17")->isHidden());
        }
        QVERIFY(host->dialogs.errors.isEmpty());
    }

    // Each row starts from 1:00:00, 1 CD, 700 and 96, then retypes one field. For example a size
    // of 6 gives -83, which shows the value used was 6 and not the 650 item that begins with it.
    void whatIsTypedIsWhatIsCalculated_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        // Each typed text begins an item of its list; the item is not used.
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
    // The first half leaves the field and ticks the timer by hand, since the tests drive it
    // themselves. The second half retypes the text and presses Return, which must calculate the
    // same number without completing the text.
    void whatIsTypedIsWhatIsCalculated() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        const QByteArray name = field.toLatin1();
        typeInputs("1:00:00", "1", "700", "96");
        // The support helper types the text and moves focus away; leaving the field must not
        // replace a prefix with the list item it begins.
        typeAndLeave(the(name.constData()), typed);
        QCOMPARE(the<QComboBox>(name.constData())->currentText(), typed);
        window->forms->form.Timer1Timer();
        QCOMPARE(res(), result);
        // Enter in the field calculates with the typed text too.
        typeInto(the(name.constData()), typed);
        QTest::keyClick(typingTarget(the(name.constData())), Qt::Key_Return);
        QCOMPARE(the<QComboBox>(name.constData())->currentText(), typed);
        QCOMPARE(res(), result);
    }

    void aTypedTimeIsNotCompletedFromTheTitles() {
        // Loading the title fills the Times list with one item, 2h 03m 55s, which begins with the
        // 2 typed below.
        window->forms->form.LoadIfoFile(
            std::filesystem::path(KELM_TEST_DATA) / "dvd/shadok1/VIDEO_TS/VTS_08_0.IFO", true);
        QCOMPARE(the<QComboBox>("Times")->currentText(), QStringLiteral("2h 03m 55s"));
        typeInputs("1", "1", "700", "96"); // "1" begins no title, "2" would
        typeAndLeave(the("Times"), "2");
        QCOMPARE(the<QComboBox>("Times")->currentText(), QStringLiteral("2"));
        window->forms->form.Timer1Timer();
        // With 1 CD, 700 and 96 kept, the result 681 is what two hours give, so the typed 2 was
        // used as it stands.
        QCOMPARE(res(), QStringLiteral("681"));        // 2 hours, not 2h 03m 55s
        QCOMPARE(the<QComboBox>("Times")->count(), 1); // typing adds no item
    }

    // Return in ncd calculates 756 for 1h 45m 30s, 1, 700 and 128. Audio is then changed to 96 and
    // the keypad Enter in Times gives 788, which shows both Enter keys calculate from any
    // first-page field.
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

    // When a button has focus, Return presses it rather than calculating. Load's open-file dialog
    // is answered with Cancel, so it is the only dialog recorded and no result appears.
    void enterPressesAFocusedButtonInstead() {
        typeInputs("1h 45m 30s", "1", "700", "128");
        host->dialogs.fileAnswers.push_back(std::nullopt); // the open dialog is cancelled
        the("LdButton")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(the("LdButton"), Qt::Key_Return);
        QCOMPARE(host->dialogs.dialogs, QStringList{"open"});
        QCOMPARE(res(), QString());
    }

    // The sheet dialog is opened with Space on SheetBtn after a 756 result that fits. The answer
    // reads the sheet, tries typing into it, copies it with Space on CopyBtn and leaves with
    // Escape.
    void theSheetBesideTheResultWithKeys() {
        typeInputs("1h 45m 30s", "1", "700", "128");
        typingTarget(the("audio"))->setFocus();
        QTest::keyClick(typingTarget(the("audio")), Qt::Key_Return);
        QCOMPARE(res(), QStringLiteral("756"));
        QVERIFY(the("FitNote")->isHidden()); // the file fits the CD-R
        QString shown;
        QString afterTyping;
        std::string copied;
        host->dialogs.answers.push_back([&](QDialog& d) {
            auto* sheet = control<QPlainTextEdit>(&d, "Sheet");
            shown = sheet->toPlainText();
            sheet->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(sheet, "x");
            QTest::keyClick(sheet, Qt::Key_Delete);
            afterTyping = sheet->toPlainText();
            auto* copy = control<QPushButton>(&d, "CopyBtn");
            copy->setFocus(Qt::TabFocusReason);
            QTest::keyClick(copy, Qt::Key_Space);
            copied = host->clipboard.text;
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        the("SheetBtn")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(the("SheetBtn"), Qt::Key_Space);
        // An empty queue shows the sheet dialog really opened and took its scripted answer.
        QVERIFY(host->dialogs.answers.empty());
        QVERIFY(shown.contains(QStringLiteral("\nresult: 756 kbit/s\n")));
        QVERIFY(shown.contains(QStringLiteral("\nfits: yes\n")));
        QCOMPARE(afterTyping, shown); // read-only
        QCOMPARE(QString::fromStdString(copied), shown);
        QVERIFY(!window->sheetDialog->isVisible());
        QVERIFY(!window->forms->sheet.isOpen());
        // Without activating the main window again, keys sent later would reach no active window.
        main()->activateWindow(); // the window manager's part, when a dialog closes
        QVERIFY(QTest::qWaitForWindowActive(main()));

        // Dezara's 749 for 2h 05m 10s makes a file too big for the CD-R: the
        // warning shows, the number and the clipboard stay the formula's.
        typeInputs("2h 05m 10s", "1", "700", "96");
        // Index 1 of Algorithm is Dezara, as in the worked cases, and here it gives 749.
        pickWithKeys(the<QComboBox>("Algorithm"), 1);
        typingTarget(the("audio"))->setFocus();
        QTest::keyClick(typingTarget(the("audio")), Qt::Key_Return);
        QCOMPARE(res(), QStringLiteral("749"));
        QCOMPARE(host->clipboard.text, std::string("749"));
        QVERIFY(!the("FitNote")->isHidden());
        QVERIFY(the("res")->toolTip().contains(QStringLiteral("would not fit")));
    }

    // A title loaded, the Plan dialog opened with the keyboard, a track
    // unticked, a DVD+R, Matroska, two parts, then a size typed a key at a
    // time: the bitrate and the picture follow each, as the core plans the
    // same choices; Enter uses it.
    void thePlanWithKeysAsANewUserMeetsIt() {
        // Loads the same title as before. The PlanInputs below mirror each choice made in the
        // dialog, and planned() reads them by reference, so each call gives the core's plan for
        // the choices so far.
        window->forms->form.LoadIfoFile(
            std::filesystem::path(KELM_TEST_DATA) / "dvd/shadok1/VIDEO_TS/VTS_08_0.IFO", true);
        PlanInputs in;
        in.milliseconds = *titleMilliseconds("2h 03m 55s");
        in.target = presetTarget(*mediumPreset("cd700"));
        const auto planned = [&in] { return QString::number(makePlan(in).videoKbps); };
        QStringList shown;
        QStringList expected;
        std::size_t bars = 0;
        host->dialogs.answers.push_back([&](QDialog& d) {
            auto* kbps = control<QLabel>(&d, "VideoKbps");
            shown << kbps->text(); // two hours of LPCM fill no CD-R
            expected << QString();
            auto* tracks = control<QListWidget>(&d, "AudioTracks");
            tracks->setFocus(Qt::TabFocusReason);
            // Tab moves from the list to the track's tick box, and Space then unticks the track.
            QTest::keyClick(tracks, Qt::Key_Tab); // to the track's tick
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            shown << kbps->text();
            expected << planned();
            // Item 5 of the target list is mirrored as the dvd+r preset, and item 2 of the
            // container list as Matroska below.
            pickWithKeys(control<QComboBox>(&d, "TargetList"), 5);
            in.target = presetTarget(*mediumPreset("dvd+r"));
            shown << kbps->text();
            expected << planned();
            pickWithKeys(control<QComboBox>(&d, "ContainerList"), 2);
            in.container = Container::Matroska;
            shown << kbps->text();
            expected << planned();
            typeInto(control(&d, "Parts"), "2");
            in.parts = 2;
            shown << kbps->text();
            expected << planned();
            // Read after two parts are typed; the check below expects one bar per part, two in
            // all.
            bars = control<FillPicture>(&d, "Fill")->bars().size();
            // A size in MB, a key at a time.
            pickWithKeys(control<QComboBox>(&d, "TargetList"), 9);
            typeInto(control(&d, "Size"), "");
            for (const char* size : {"4", "47", "470", "4700"}) {
                // Only the last character of each string is sent, so the field reads 4, 47, 470
                // and then 4700 after the four keys.
                QTest::keyClick(QApplication::focusWidget(), size[std::strlen(size) - 1]);
                in.target = *parseTarget(std::string(size) + "MB").target;
                const Plan plan = makePlan(in);
                shown << kbps->text();
                // A plan with no bitrate is expected to show an empty label rather than a number.
                expected << (plan.noBitrate ? QString() : QString::number(plan.videoKbps));
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // Use
        });
        the("PlanBtn")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(the("PlanBtn"), Qt::Key_Space);
        QVERIFY(host->dialogs.answers.empty());
        QCOMPARE(shown, expected);
        QCOMPARE(bars, std::size_t{2});
        QVERIFY(!window->planDialog->isVisible());
        // The last expected value is the plan for 4700 MB; Use puts it into the result label and
        // onto the clipboard.
        QCOMPARE(res(), expected.back());
        QCOMPARE(QString::fromStdString(host->clipboard.text), expected.back());
        // It stays while the inputs do.
        window->forms->form.Timer1Timer();
        QCOMPARE(res(), expected.back());
    }

    // Return in msx on the second page must not run the first page's calculation, so the result
    // label stays empty.
    void enterOnAnotherPageDoesNotCalculate() {
        typeInputs("1h 45m 30s", "1", "700", "128");
        pages()->setCurrentWidget(the("TabSheet2"));
        typeInto(the("msx"), "720");
        QTest::keyClick(the("msx"), Qt::Key_Return);
        QCOMPARE(res(), QString());
    }

    // Each row holds a control and the index of the page it is on, one control of each kind on
    // every page.
    void pageKeysFromEveryKindOfControl_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("page");
        // An editable list, a fixed list, an edit, a check box, a button and
        // a list box, on every page.
        const std::pair<const char*, int> where[] = {
            {"Times", 0},    {"Algorithm", 0}, {"button2", 0},   {"msx", 1},
            {"pg", 1},       {"algo", 1},      {"BitBtn1", 1},   {"ComboBox1", 2},
            {"AutoCalc", 3}, {"DirLevel", 3},  {"SelDirBtn", 3}, {"Languages", 5},
        };
        for (const auto& [name, page] : where) {
            QTest::newRow(name) << QString::fromLatin1(name) << page;
        }
    }
    // Every page key is tried from the control's own page, which showPageOf restores before each
    // key. The control's text and item are saved first so the check can show the key changed no
    // value.
    void pageKeysFromEveryKindOfControl() {
        QFETCH(QString, control);
        QFETCH(int, page);
        const QByteArray name = control.toLatin1();
        QWidget* widget = the(name.constData());
        // Any folder answers left over from an earlier row are dropped before this row runs.
        host->dialogs.folderAnswers.clear();
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int step;
        } keys[] = {{Qt::Key_Tab, Qt::ControlModifier, 1},
                    {Qt::Key_PageDown, Qt::ControlModifier, 1},
                    {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
                    {Qt::Key_PageUp, Qt::ControlModifier, -1}};
        QtFormView& view = window->main->view();
        // value() throws if the widget maps to no control, which ends the row at once.
        const ControlId id = view.controlOf(widget).value();
        for (const auto& key : keys) {
            showPageOf(widget);
            QCOMPARE(pages()->currentIndex(), page);
            widget->setFocus(Qt::TabFocusReason);
            const std::string text = view.text(id);
            const int item = view.itemIndex(id);
            QTest::keyClick(typingTarget(widget), key.key, key.modifiers);
            // The six pages wrap around. For example page 0 with step -1 gives (0 - 1 + 6) % 6 =
            // 5, and page 5 with step 1 gives 0.
            QCOMPARE(pages()->currentIndex(), (page + key.step + 6) % 6);
            QCOMPARE(view.text(id), text);
            // An editable list's value is its text; leaving it may mark the
            // item that text is, which changes nothing.
            if (!qobject_cast<QComboBox*>(widget) ||
                !qobject_cast<QComboBox*>(widget)->isEditable()) {
                QCOMPARE(view.itemIndex(id), item);
            }
        }
        // Audio still reads 96, so none of the page keys was typed into it.
        QCOMPARE(the<QComboBox>("audio")->currentText(), QStringLiteral("96"));
        QVERIFY(host->dialogs.errors.isEmpty());
    }

    void closingTheDezaraDialog_data() {
        QTest::addColumn<Close>("how");
        QTest::addColumn<bool>("kept");
        QTest::newRow("OK clicked") << Close::OkClick << true;
        QTest::newRow("Enter on OK") << Close::EnterOnOk << true;
        QTest::newRow("Space on OK") << Close::SpaceOnOk << true;
        QTest::newRow("Enter in a list") << Close::EnterInAList << true;
        QTest::newRow("Cancel clicked") << Close::CancelClick << false;
        QTest::newRow("Enter on Cancel") << Close::EnterOnCancel << false;
        QTest::newRow("Space on Cancel") << Close::SpaceOnCancel << false;
        QTest::newRow("Shift+Tab to Cancel, Enter") << Close::BackToCancelEnter << false;
        QTest::newRow("Alt+O") << Close::AltO << true;
        QTest::newRow("Alt+C") << Close::AltC << false;
        QTest::newRow("Esc") << Close::Escape << false;
        QTest::newRow("close box") << Close::CloseBox << false;
    }
    // The dialog opens on formatScreen 1, movIndex 3 and brightness 4. Down moves the first to 2
    // and Home moves the second to 0, so a kept choice reads {2, 0, 4} and any way of cancelling
    // restores {1, 3, 4}.
    void closingTheDezaraDialog() {
        QFETCH(Close, how);
        QFETCH(bool, kept);
        window->forms->dezara.setOptions({1, 3, 4}); // a choice confirmed earlier
        host->dialogs.answers.push_back([how](QDialog& d) {
            auto* format = control<QComboBox>(&d, "FormatScreen");
            format->setFocus(Qt::TabFocusReason);
            QTest::keyClick(format, Qt::Key_Down);
            auto* movement = control<QComboBox>(&d, "MovIndex");
            movement->setFocus(Qt::TabFocusReason);
            QTest::keyClick(movement, Qt::Key_Home);
            closeBy(d, how);
        });
        pickWithKeys(the<QComboBox>("Algorithm"), 1);
        QTest::mouseClick(the("AlgoOptions"), Qt::LeftButton);
        // Exactly one dialog was shown, with the Dezara title, whatever way it was closed.
        QCOMPARE(host->dialogs.dialogs, QStringList{"Dezara Options"});
        const DezaraOptions now = window->forms->dezara.options();
        const DezaraOptions expected = kept ? DezaraOptions{2, 0, 4} : DezaraOptions{1, 3, 4};
        QCOMPARE(now.formatScreen, expected.formatScreen);
        QCOMPARE(now.movIndex, expected.movIndex);
        QCOMPARE(now.brightness, expected.brightness);
    }

    // For each page, the expected cycle comes from the tab rules, starting at the tab strip and
    // following nextTabStop until it comes back or ends. Real Tab presses must visit the same
    // controls in the same order.
    void tabGoesRoundEveryPageWithTheTabStripOneStop() {
        QtFormView& view = window->main->view();
        for (const ControlId page : pagesOf(kMainForm, main_controls::PageControl1)) {
            const QByteArray name(kMainForm[page].name.data(),
                                  qsizetype(kMainForm[page].name.size()));
            pages()->setCurrentWidget(view.widget(page));
            // The cycle the rules give, from the tab strip round to it.
            std::vector<std::optional<ControlId>> expected{main_controls::PageControl1};
            for (auto next = nextTabStop(view, main_controls::PageControl1, true);
                 next && *next != main_controls::PageControl1;
                 next = nextTabStop(view, *next, true)) {
                expected.emplace_back(next);
            }
            // Focus starts on the tab bar, which controlOf must map to PageControl1 for the first
            // entries to match.
            pages()->tabBar()->setFocus(Qt::TabFocusReason);
            std::vector<std::optional<ControlId>> visited{
                view.controlOf(QApplication::focusWidget())};
            for (std::size_t i = 1; i < expected.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                visited.push_back(view.controlOf(QApplication::focusWidget()));
            }
            QVERIFY2(visited == expected, name.constData());
            // One more Tab returns to the tab strip, and Shift+Tab from there goes back to the
            // page's last stop.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(view.controlOf(QApplication::focusWidget()) == main_controls::PageControl1,
                     name.constData());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY2(view.controlOf(QApplication::focusWidget()) == expected.back(),
                     name.constData());
        }
    }

    // Audio is first set to 999 so that each pick is seen to change it. Each pick opens the popup,
    // waits until it is shown, scrolls the row into view and clicks the row's centre.
    void audioChoiceByMouse() {
        pages()->setCurrentWidget(the("TabSheet5"));
        typeAndLeave(the("audio"), "999");
        auto* picker = the<QComboBox>("ComboBox1");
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
        QCOMPARE(the<QComboBox>("audio")->count(), 5); // only the text changes, not the list
    }

    void audioChoiceByArrowKeys() {
        pages()->setCurrentWidget(the("TabSheet5"));
        auto* picker = the<QComboBox>("ComboBox1");
        picker->setFocus();
        // Setting the index directly writes nothing into audio, so only the arrow keys below can
        // change it.
        picker->setCurrentIndex(6); // "48000 Hz, Stereo: 112 Kbit/s", set quietly
        // Down onto the separator leaves the previous value, 96, and Up from item 10 goes back to
        // 64.
        const char* expected[] = {"96", "96", "64", "56"}; // items 7, 8 (separator), 9, 10
        for (const char* value : expected) {
            QTest::keyClick(picker, Qt::Key_Down);
            QCOMPARE(the<QComboBox>("audio")->currentText(), QString::fromLatin1(value));
        }
        QTest::keyClick(picker, Qt::Key_Up);
        QCOMPARE(the<QComboBox>("audio")->currentText(), QStringLiteral("64"));
    }

    void aChosenLanguageCannotBeUnchosen() {
        writeFile(host->exeDir / "a.lang", "[Language]\r\nLabel2=A2\r\n");
        writeFile(host->currentDir / "a.lang", "");
        writeFile(host->currentDir / "b.lang", "");
        // The window is rebuilt so that the new one finds the language files written just above.
        window.reset();
        window = std::make_unique<QtWindow>(host->context());
        showActive();
        pages()->setCurrentWidget(the("TabSheet4"));
        auto* languages = the<QListWidget>("Languages");
        const auto click = [languages](int row, Qt::KeyboardModifiers modifiers = {}) {
            QTest::mouseClick(languages->viewport(), Qt::LeftButton, modifiers,
                              languages->visualItemRect(languages->item(row)).center());
        };
        // Item 1 is a.lang, whose only caption turns Label2 into A2.
        QCOMPARE(languages->item(0)->text(), QStringLiteral("English")); // the built-in
        click(1);
        QCOMPARE(the<QLabel>("Label2")->text(), QStringLiteral("A2"));
        // A translated label that fits its text follows its new length, at
        // the latest when its page is shown.
        showPageOf(the("Label2"));
        QCOMPARE(the("Label2")->width(), the("Label2")->sizeHint().width());
        pages()->setCurrentWidget(the("TabSheet4"));
        // Neither Ctrl+click nor Ctrl+Space may leave the list with no language chosen.
        click(1, Qt::ControlModifier); // Ctrl+click
        QVERIFY(languages->item(1)->isSelected());
        languages->setFocus();
        QTest::keyClick(languages, Qt::Key_Space, Qt::ControlModifier); // Ctrl+Space
        QVERIFY(languages->item(1)->isSelected());
        QTest::keyClick(languages, Qt::Key_Down); // "b.lang", by keyboard
        QVERIFY(languages->item(2)->isSelected());
        // Destroying the window saves its settings, which the file read below then shows.
        window.reset();
        const auto saved = [this] {
            std::ifstream in(host->settingsPath(), std::ios::binary);
            return std::string{std::istreambuf_iterator<char>(in), {}};
        };
        QVERIFY(saved().find("Language=b.lang\r\n") != std::string::npos);

        // Back to the built-in captions, with the arrow keys: no language saved.
        writeFile(host->settingsPath(), "[Settings]\r\nLanguage=a.lang\r\n");
        window = std::make_unique<QtWindow>(host->context());
        QCOMPARE(the<QLabel>("Label2")->text(), QStringLiteral("A2"));
        showActive();
        pages()->setCurrentWidget(the("TabSheet4"));
        languages = the<QListWidget>("Languages");
        languages->setFocus();
        // Home goes back to the built-in English at item 0, which restores the built-in caption
        // and saves an empty language.
        QTest::keyClick(languages, Qt::Key_Home);
        QCOMPARE(the<QLabel>("Label2")->text(), QStringLiteral("How many CD?"));
        window.reset();
        QVERIFY(saved().find("Language=\r\n") != std::string::npos);
    }

    // Each row gives the list row picked, or -1 for none, the way the chooser is closed, and the
    // row expected to load.
    void chooserAnsweredWithKeys_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("how"); // 0 Enter, 1 Space on OK, 2 double click, 3 Enter on Cancel,
                                      // 4 Esc, 5 Shift+Tab to Cancel and Enter
        QTest::addColumn<int>("loaded"); // -1: nothing
        QTest::newRow("second row, Enter") << 1 << 0 << 1;
        QTest::newRow("first row, Enter") << 0 << 0 << 0;
        QTest::newRow("second row, Space on OK") << 1 << 1 << 1;
        QTest::newRow("second row, double click") << 1 << 2 << 1;
        QTest::newRow("second row, Enter on Cancel") << 1 << 3 << -1;
        QTest::newRow("second row, Shift+Tab to Cancel, Enter") << 1 << 5 << -1;
        QTest::newRow("second row, Esc") << 1 << 4 << -1;
        QTest::newRow("no row, Enter") << -1 << 0 << -1;
    }
    // Two discs are put under the saved starting folder, so showing the window opens the chooser.
    // The answer first records whether OK has focus while no row is current or selected.
    void chooserAnsweredWithKeys() {
        QFETCH(int, row);
        QFETCH(int, how);
        QFETCH(int, loaded);
        const std::filesystem::path saved = host->root / "saved";
        putDisc(saved / "a", "dvd2");
        putDisc(saved / "b", "dvd1");
        startWith("StartDir=" + pathToBytes(saved) + "\r\n");
        bool okFocused = false;
        host->dialogs.answers.push_back([&okFocused, row, how](QDialog& d) {
            auto* list = control<QListWidget>(&d, "Directories");
            auto* ok = control<QPushButton>(&d, "OKBtn");
            okFocused = QApplication::focusWidget() == ok && list->currentRow() == -1 &&
                        list->selectedItems().isEmpty();
            if (row >= 0) {
                // Shift+Tab from OK to the list, where no row is current yet;
                // Down goes to the first row, and on.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
                QCOMPARE(QApplication::focusWidget(), list);
                // row + 1 presses are needed: the first Down only makes row 0 current, and each
                // further press moves one row on.
                for (int i = 0; i <= row; ++i) {
                    QTest::keyClick(list, Qt::Key_Down);
                }
                QVERIFY(list->item(row)->isSelected());
            }
            switch (how) {
            case 0:
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                break;
            case 1:
                ok->setFocus(Qt::TabFocusReason);
                QTest::keyClick(ok, Qt::Key_Space);
                break;
            case 2: {
                // A double click is a click and a second one that doubles it.
                const QPoint at = list->visualItemRect(list->item(row)).center();
                // The first click selects the row; the double click that follows is what the
                // chooser answers as OK.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
                break;
            }
            case 3: {
                auto* cancel = control<QPushButton>(&d, "CancelBtn");
                cancel->setFocus(Qt::TabFocusReason);
                QTest::keyClick(cancel, Qt::Key_Return);
                break;
            }
            case 5: // from the list back to Cancel
                // From the list, one Shift+Tab reaches Cancel, where Return rejects.
                QTest::keyClick(list, Qt::Key_Backtab, Qt::ShiftModifier);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                break;
            default:
                QTest::keyClick(&d, Qt::Key_Escape);
                break;
            }
        });
        main()->show();
        QTRY_COMPARE(host->dialogs.dialogs.size(), 1);
        QVERIFY(okFocused);
        auto* times = the<QComboBox>("Times");
        if (loaded < 0) {
            QCOMPARE(times->count(), 0);
        } else {
            // The disc in row 0 has one title of 0h 00m 07s; the one in row 1 has four, and 0h 02m
            // 05s is the one shown.
            QCOMPARE(times->count(), loaded == 0 ? 1 : 4);
            QCOMPARE(times->currentText(),
                     loaded == 0 ? QStringLiteral("0h 00m 07s") : QStringLiteral("0h 02m 05s"));
        }
    }

    void aLongStartUpSearchShowsItsProgress_data() {
        QTest::addColumn<bool>("escape"); // else the search goes on to its end
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("Escape: the one disc found so far") << true << QStringList{"0h 00m 07s"};
        QTest::newRow("left to end: two discs, the user will choose") << false << QStringList{};
    }
    // The search is held in b, so the progress dialog can be read while it runs. Escape stops it
    // with only the first disc found, which is loaded directly. Left to run, it finds two discs
    // and the chooser is left for later.
    void aLongStartUpSearchShowsItsProgress() {
        QFETCH(bool, escape);
        QFETCH(QStringList, titles);
        // Searched in the order saved, a, b, c: held in b.
        const std::filesystem::path saved = host->root / "saved";
        putDisc(saved / "a", "dvd2");
        putDisc(saved / "b", "dvd1");
        std::filesystem::create_directories(saved / "c");
        // The old window is destroyed before the settings are written, so its own save on
        // destruction cannot overwrite them.
        window.reset();
        writeFile(host->settingsPath(), "[Settings]\r\nStartDir=" + pathToBytes(saved) + "\r\n");
        HeldSearch held(withSeparator(pathToBytes(saved / "b")));
        AppContext context = host->context();
        context.discover = held.discover();
        // With no delay the progress dialog appears at once instead of after a wait.
        context.searchDlgDelay = std::chrono::milliseconds(0);
        QString count;
        QString folder;
        bool cancelFocused = false;
        host->dialogs.answers.push_back([&](QDialog& d) {
            QVERIFY(held.waitUntilHeld());
            // Its timer shows where the search is.
            auto* counted = control<QLabel>(&d, "FolderCount");
            // Three folders are counted by then: saved, a and b.
            QTRY_COMPARE(counted->text(), QStringLiteral("Folders searched: 3"));
            count = counted->text();
            folder = control<QLabel>(&d, "SearchedFolder")->text();
            cancelFocused = QApplication::focusWidget() == control<QPushButton>(&d, "CancelBtn");
            if (escape) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            } else {
                held.release();
                QTRY_VERIFY(!d.isVisible()); // it closes by itself
            }
        });
        window = std::make_unique<QtWindow>(context);
        QCOMPARE(host->dialogs.dialogs, QStringList{"Searching for DVDs..."});
        QCOMPARE(count, QStringLiteral("Folders searched: 3"));
        // The folder label shows the folder being searched, with its trailing separator.
        QVERIFY2(folder.endsWith(QStringLiteral("b/")), qPrintable(folder));
        QVERIFY(cancelFocused);
        QCOMPARE(held.afterStop().empty(), true);
        QCOMPARE(itemsOf(the<QComboBox>("Times")), titles);
        if (!escape) {
            // The chooser for the two discs found is scripted to be rejected; it comes only when
            // the window is first activated.
            host->dialogs.answers.push_back([](QDialog& d) { d.reject(); });
        }
        main()->show(); // the chooser comes at its first activation
        QTRY_COMPARE(host->dialogs.dialogs.size(), escape ? 1 : 2);
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test, with init before each
// one.
QTEST_MAIN(KeysTest)
#include "keys_test.moc"
