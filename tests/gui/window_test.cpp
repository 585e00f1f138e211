// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt windows as designed: every control of the form tables at its place
// with its caption, colours and pictures; plain text everywhere; long paths
// shortened in the middle; where the keyboard starts.
#include "gui/toolkit/hostservices.h"
#include "gui/toolkit/pictures.h"
#include "support.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTextDocument>
#include <QtTest>

using namespace kelm;
using namespace kelm::test;

namespace {

// A tooltip's text as the user reads it: Qt shows it as markup when it
// guesses it is markup, and as it stands otherwise.
QString shownTip(const QString& tip) {
    // Qt::mightBeRichText is Qt's own guess, so a tip is read here the way Qt decides to show it.
    // A name with tag-like text such as "<b>1</b>" compares equal to its raw form only if the
    // tooltip escapes it or Qt does not take it for markup.
    if (!Qt::mightBeRichText(tip)) {
        return tip;
    }
    // Rendering through a QTextDocument turns entities such as &amp; and &lt; back into
    // characters. An escaped tooltip therefore reads back as the raw name.
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// Each row of a list as the user sees it: shortened in the middle to the
// list's width (a list that scrolls sideways paints its rows whole and cut
// at the edge), with the whole name as its tooltip.
void checkRowsFitAndTell(const QListWidget* list, const QStringList& names) {
    // Eliding in the middle keeps both the start and the end of a long path in view. The next two
    // checks rule out the other way a list can cope, which is scrolling sideways.
    QCOMPARE(list->textElideMode(), Qt::ElideMiddle);
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    // A scroll bar maximum of 0 means no row reaches past the viewport. This holds even while the
    // bar is hidden or the list itself is not shown.
    QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    // Rows and names are matched by index, so callers must give the names in the list's row order.
    QCOMPARE(list->count(), names.size());
    for (int i = 0; i < list->count(); ++i) {
        // Only the tooltip is compared. The painted row text is elided and so differs from the
        // name.
        QCOMPARE(shownTip(list->item(i)->toolTip()), names[i]);
    }
}

} // namespace

// QtTest runs each private slot below as its own case, in declaration order. The window, the host
// and the helpers the(), control(), main() and showActive() come from QtWindowTest.
class WindowTest : public QtWindowTest {
    Q_OBJECT

private slots:
    // A dialog costs the start nothing: its controls are made when it is
    // first used or shown, and then it is whole.
    void dialogsMadeWhenFirstNeeded() {
        // A dialog with no child widgets at all proves its controls were not built when it was
        // constructed. The object name in the message tells which of the four failed.
        for (FormDialog* dialog : {window->chooserDialog.get(), window->sheetDialog.get(),
                                   window->searchDialog.get(), window->planDialog.get()}) {
            QVERIFY2(dialog->findChildren<QWidget*>().isEmpty(), qPrintable(dialog->objectName()));
        }
        // Showing is one of the triggers that builds the controls. After it, every name in
        // kPlanForm's table must resolve to a widget.
        window->planDialog->show();
        for (const ControlDesign& design : kPlanForm.controls) {
            // design.name is taken by data() and size() and converted with that explicit length
            // rather than read up to a terminator.
            const QString name =
                QString::fromLatin1(design.name.data(), qsizetype(design.name.size()));
            QVERIFY2(window->planDialog->findChild<QWidget*>(name) != nullptr, qPrintable(name));
        }
        // Hidden again, so the dialog does not stay open for the cases that follow.
        window->planDialog->hide();
    }

    void windowFrame() {
        QCOMPARE(main()->objectName(), QStringLiteral("Form1"));
        QCOMPARE(main()->windowTitle(), QStringLiteral("Kelm's Calc SIX.1a"));
        QCOMPARE(main()->size(), QSize(378, 418));
        QCOMPARE(main()->pos(), QPoint(623, 193));
        QCOMPARE(main()->minimumSize(), main()->maximumSize()); // not resizable
        // The tab control starts at the window's top-left corner and is one pixel narrower and
        // shorter than the 378 by 418 window.
        QCOMPARE(the<QTabWidget>("PageControl1")->geometry(), QRect(0, 0, 377, 417));
        // A normal top-level window, so task bars list it, with a system menu
        // and a close box but no maximize button.
        QCOMPARE(main()->windowType(), Qt::Window);
        QVERIFY(main()->windowFlags() & Qt::WindowSystemMenuHint);
        QVERIFY(main()->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(main()->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!main()->windowIcon().isNull());
    }

    void pagesInTabOrderFirstShown() {
        // Object names and tab captions are paired by index. TabSheet5 and TabSheet6 come before
        // TabSheet3 and TabSheet4 because this is the tab order as designed, not the numbering.
        const QStringList names{"TabSheet1", "TabSheet2", "TabSheet5",
                                "TabSheet6", "TabSheet3", "TabSheet4"};
        const QStringList captions{"Kelm's Calc", "Kelm's Propos", "Kelm's Audio",
                                   "Options",     "About",         "Language"};
        auto* tabs = the<QTabWidget>("PageControl1");
        QCOMPARE(tabs->count(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(tabs->widget(i)->objectName(), names[i]);
            QCOMPARE(tabs->tabText(i), captions[i]);
        }
        // The calculator page, at index 0, is the one current when the window first appears.
        QCOMPARE(tabs->currentIndex(), 0);
    }

    void everyControlWhereTheTableSays() {
        for (const FormDesign* form : {&kMainForm, &kDezaraForm, &kChooserForm}) {
            // The main form's controls are searched under the main window, the Dezara form's under
            // dezaraDialog, and the chooser table's under chooserDialog. The cast gives the
            // conditional operator one common pointer type.
            QWidget* root = form == &kMainForm ? main()
                            : form == &kDezaraForm
                                ? static_cast<QWidget*>(window->dezaraDialog.get())
                                : window->chooserDialog.get();
            for (const ControlDesign& design : form->controls) {
                const QByteArray name(design.name.data(), qsizetype(design.name.size()));
                // The lookup comes before the skip, so pages and tab controls must also exist
                // under their table names.
                auto* widget = control(root, name.constData());
                // Pages and the tab control are placed by QTabWidget itself, so their table
                // rectangles are not compared.
                if (design.kind == ControlKind::Page || design.kind == ControlKind::Tabs) {
                    continue;
                }
                QCOMPARE(widget->pos(), QPoint(design.rect.x, design.rect.y));
                // A fixed size is kept; a label only grows, for a longer caption.
                if (design.rect.width > 0 && design.kind != ControlKind::Label) {
                    QVERIFY2(widget->size() == QSize(design.rect.width, design.rect.height),
                             name.constData());
                }
                // An empty parent in the table leaves the parent unchecked. Otherwise the direct
                // parent's object name must match, for example "TabSheet1" for a control on the
                // first page.
                if (!design.parent.empty()) {
                    const QByteArray page(design.parent.data(), qsizetype(design.parent.size()));
                    QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(page));
                }
                // Each control fits inside its page.
                QVERIFY2(widget->geometry().right() < 377 && widget->geometry().bottom() < 395,
                         name.constData());
            }
        }
    }

    void calculatorPageDesignValues() {
        QCOMPARE(the<QLabel>("Label1")->text(),
                 QStringLiteral("Open a IFO file or write movie time"));
        // Times starts empty, with no entries. It is editable, so a running time can be typed
        // straight in.
        QCOMPARE(the<QComboBox>("Times")->currentText(), QString());
        QCOMPARE(the<QComboBox>("Times")->count(), 0);
        QVERIFY(the<QComboBox>("Times")->isEditable());
        QCOMPARE(itemsOf(the<QComboBox>("ncd")), (QStringList{"1", "2", "3"}));
        QCOMPARE(the<QComboBox>("size")->currentText(), QStringLiteral("700")); // first start
        QCOMPARE(itemsOf(the<QComboBox>("audio")), (QStringList{"384", "192", "128", "96", "64"}));
        auto* algorithm = the<QComboBox>("Algorithm");
        QVERIFY(!algorithm->isEditable());
        QCOMPARE(itemsOf(algorithm), (QStringList{"Normal (CBR)", "Dezara"}));
        QCOMPARE(algorithm->currentIndex(), 0);
        // The options button starts disabled while Algorithm sits on its first entry, "Normal
        // (CBR)".
        QVERIFY(!the<QPushButton>("AlgoOptions")->isEnabled());
        QCOMPARE(the<QPushButton>("button2")->text(), QStringLiteral("Calculate!"));
        QVERIFY(the<QPushButton>("button2")->isDefault());
        // The result label is drawn with a 19-pixel font, yellow text on a black window colour.
        QCOMPARE(the<QLabel>("res")->font().pixelSize(), 19);
        QCOMPARE(the<QLabel>("res")->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(the<QLabel>("res")->palette().color(QPalette::WindowText), QColor(Qt::yellow));
        // Label17 exists in the design but starts hidden.
        QVERIFY(the<QLabel>("Label17")->isHidden());
        // The Base role is the field's background, so ncd is yellow and Times cyan, each as an
        // exact RGB value.
        QCOMPARE(the<QComboBox>("ncd")->palette().color(QPalette::Base), QColor(255, 255, 0));
        QCOMPARE(the<QComboBox>("Times")->palette().color(QPalette::Base), QColor(0, 255, 255));
        QVERIFY(the<QComboBox>("audio")->font().bold());
    }

    void otherPagesDesignValues() {
        QCOMPARE(the<QLineEdit>("osx")->text(), QStringLiteral("800"));
        QCOMPARE(the<QComboBox>("pg")->currentText(), QStringLiteral("75"));
        QCOMPARE(itemsOf(the<QComboBox>("algo")), (QStringList{"none", "100th rule"}));
        QVERIFY(!the<QPushButton>("BitBtn1")->isDefault());
        auto* picker = the<QComboBox>("ComboBox1");
        // The picker holds 34 entries with none chosen at start. Entry 8 is a line of 46 hyphens.
        QCOMPARE(picker->count(), 34);
        QCOMPARE(picker->currentIndex(), -1);
        QCOMPARE(picker->itemText(8), QString(46, QLatin1Char('-')));
        // The caption keeps its trailing space exactly as designed.
        QCOMPARE(the<QCheckBox>("AutoCalc")->text(),
                 QStringLiteral("Calculate bitrate automatically "));
        // All four automatic options start checked.
        for (const char* name : {"AutoCalc", "AutoInsert", "AutoDVD", "AutoDir"}) {
            QVERIFY2(the<QCheckBox>(name)->isChecked(), name);
        }
        QCOMPARE(the<QComboBox>("DirLevel")->currentText(), QStringLiteral("1"));
        QCOMPARE(the<QLabel>("Label28")->text(), QStringLiteral("SIX"));
        QCOMPARE(the<QLabel>("Label13")->text(), QString::fromUtf8(kContactEmail));
        QCOMPARE(the<QLabel>("Label14")->text(), QString::fromUtf8(kHomepage));
        // Label13 shows a pointing hand because it is clicked like a link; see
        // aboutLinksAreClicked.
        QCOMPARE(the("Label13")->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(the<QListWidget>("Languages")->selectionMode(),
                 QAbstractItemView::SingleSelection);
        QCOMPARE(the("Image7")->geometry(), QRect(96, 0, 129, 105));
    }

    void dialogsAsDesigned() {
        QDialog& dezara = *window->dezaraDialog;
        QCOMPARE(dezara.windowTitle(), QStringLiteral("Dezara Options"));
        QCOMPARE(dezara.size(), QSize(335, 141));
        QVERIFY(control<QPushButton>(&dezara, "OKBtn")->isDefault());
        // The focus chain runs from OK directly to Cancel, so Tab moves from one button to the
        // other.
        QCOMPARE(control<QPushButton>(&dezara, "OKBtn")->nextInFocusChain(),
                 control<QPushButton>(&dezara, "CancelBtn"));
        QDialog& chooser = *window->chooserDialog;
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Please select a directory..."));
        QCOMPARE(chooser.size(), QSize(384, 175));
        // This dialog is built straight from kOkBottomForm rather than taken from the window. Its
        // title, size and OK button place come from that table alone.
        FormDialog base(kOkBottomForm);
        QCOMPARE(base.windowTitle(), QStringLiteral("Dialog"));
        QCOMPARE(base.size(), QSize(313, 214));
        QCOMPARE(control<QPushButton>(&base, "OKBtn")->geometry(), QRect(79, 180, 75, 25));
    }

    void browserRootsOnThisHost() {
#ifndef Q_OS_WIN
        // On hosts other than Windows, the drives root is the file system root.
        QCOMPARE(specialFolderPath(RootPlace::Drives), std::filesystem::path("/"));
#endif
        QVERIFY(specialFolderPath(RootPlace::BitBucket).empty()); // no folder here
        // Printers, like the bit bucket, give an empty path.
        QVERIFY(specialFolderPath(RootPlace::Printers).empty());
    }

    void everyPictureIsOurOwn() {
        // Each label name is paired with the picture it must carry. Image5 and Image9 both carry
        // "arrow-left".
        const std::pair<const char*, const char*> pictures[] = {
            {"Image1", "app"},   {"Image2", "disc"},       {"Image3", "speaker"},
            {"Image4", "gauge"}, {"Image5", "arrow-left"}, {"Image6", "monitor"},
            {"Image7", "info"},  {"Image8", "filmstrip"},  {"Image9", "arrow-left"},
        };
        // The window must be shown for showPageOf to bring each label's page up.
        showActive();
        for (const auto& [name, picture] : pictures) {
            auto* label = the<QLabel>(name);
            showPageOf(label); // drawn when first shown
            QCOMPARE(pictureNameOf(label), QString::fromLatin1(picture));
            // The picture must also exist as a file under picturePath. A right name with no file
            // behind it fails here.
            QVERIFY(QFile::exists(picturePath(picture)));
            const QImage image = label->pixmap().toImage();
            QVERIFY(!image.isNull());
            // Drawn: something is there that is not transparent.
            bool drawn = false;
            // Both loops stop at the first pixel with alpha above zero. A fully transparent image
            // leaves drawn false.
            for (int y = 0; y < image.height() && !drawn; ++y) {
                for (int x = 0; x < image.width() && !drawn; ++x) {
                    drawn = qAlpha(image.pixel(x, y)) > 0;
                }
            }
            QVERIFY2(drawn, name);
            // Dividing by devicePixelRatio gives logical pixels, which is what width() counts. A
            // 2x image 200 pixels wide needs a label at least 100 wide.
            QVERIFY(label->width() >= image.width() / image.devicePixelRatio());
        }
        // These three buttons carry icons as well as their captions.
        for (const char* name : {"LdButton", "button2", "BitBtn1"}) {
            QVERIFY2(!the<QPushButton>(name)->icon().isNull(), name);
        }
    }

    void labelsShowPlainText() {
        for (const QLabel* label : main()->findChildren<QLabel*>()) {
            // Only labels without a picture are checked. Captions containing '<' or '&' are then
            // shown as typed, not as markup.
            if (pictureNameOf(label).isEmpty()) {
                QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
            }
        }
    }

    void coloursAreFlat() {
        // The two fixed lists are drawn in their own colour, not shaded.
        main()->show();
        // Each flat combo is paired with the exact RGB colour its whole face must have.
        const std::pair<const char*, QColor> lists[] = {{"Algorithm", QColor(192, 220, 192)},
                                                        {"algo", QColor(255, 255, 0)}};
        for (const auto& [name, colour] : lists) {
            auto* combo = the<QComboBox>(name);
            const QImage image = combo->grab().toImage();
            const int h = image.height();
            // Top, middle and bottom, clear of the text and the arrow.
            for (const QPoint p :
                 {QPoint(3, 3), QPoint(image.width() - 24, h / 2), QPoint(3, h - 4)}) {
                // QColor built from the pixel compares RGB exactly, so any gradient or shading
                // fails.
                QVERIFY2(QColor(image.pixel(p)) == colour,
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(name).arg(p.x()).arg(p.y())));
            }
        }
        // The found-DVD note has its grey background before anything is found.
        auto* found = the<QLabel>("DVDFound");
        QVERIFY(found->autoFillBackground());
        // Compare foundNoteStaysClearOfOpenIfo, where a found disc turns the same label yellow and
        // bold.
        QCOMPARE(found->palette().color(QPalette::Window), QColor(212, 208, 200));
    }

    void focusFramesShow() {
        showActive();
        // The flat lists are framed in the highlight colour while they have
        // the keyboard's focus, and not otherwise.
        for (const char* name : {"Algorithm", "algo"}) {
            auto* combo = the<QComboBox>(name);
            showPageOf(combo);
            // Focus is first moved away to the tab control, so "before" shows the combo unfocused.
            // TabFocusReason marks both moves as keyboard focus, which the frame depends on.
            the("PageControl1")->setFocus(Qt::TabFocusReason);
            const QImage before = combo->grab().toImage();
            combo->setFocus(Qt::TabFocusReason);
            // This proves focus really landed; otherwise comparing the two grabs would show
            // nothing.
            QVERIFY(combo->hasFocus());
            const QImage focused = combo->grab().toImage();
            const QColor highlight = combo->palette().color(QPalette::Highlight);
            // The left edge at half height is a frame pixel. It must be the highlight colour only
            // in the focused grab.
            const QPoint edge(0, focused.height() / 2);
            QCOMPARE(QColor(focused.pixel(edge)), highlight);
            QVERIFY(QColor(before.pixel(edge)) != highlight);
        }
        // The Dezara dialog shows its focus frame each time it opens, after a
        // close by the mouse too.
        QTest::keyClick(the("Algorithm"), Qt::Key_Down);
        // The first opening is closed by the mouse, and the second checks the frame still shows
        // after that.
        for (int opening = 0; opening < 2; ++opening) {
            bool framed = false;
            // Each answer is queued before the click and receives the opened dialog. It records
            // whether keyboard focus change is set and focus is inside the dialog, then closes it
            // by clicking OK.
            host->dialogs.answers.push_back([&framed](QDialog& d) {
                framed = d.testAttribute(Qt::WA_KeyboardFocusChange) &&
                         QApplication::focusWidget() != nullptr &&
                         d.isAncestorOf(QApplication::focusWidget());
                QTest::mouseClick(control(&d, "OKBtn"), Qt::LeftButton);
            });
            QTest::mouseClick(the("AlgoOptions"), Qt::LeftButton);
            // framed is captured by reference and set inside the answer, so it is read only after
            // the click returns.
            QVERIFY(framed);
        }
    }

    void shortListsShowTheirWholeItems() {
        for (const char* name : {"FormatScreen", "MovIndex", "Brightness"}) {
            auto* combo = control<QComboBox>(window->dezaraDialog.get(), name);
            // All three short lists are 49 pixels wide.
            QCOMPARE(combo->width(), 49);
            // A style option built from the combo but forced non-editable gives the rectangle the
            // style leaves for the text. Every item's advance must fit in it, so no item is cut.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = false;
            const QRect text = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, combo);
            for (int i = 0; i < combo->count(); ++i) {
                QVERIFY2(combo->fontMetrics().horizontalAdvance(combo->itemText(i)) <= text.width(),
                         qPrintable(combo->itemText(i)));
            }
        }
    }

    void typingStartsInTheRunningTime() {
        showActive();
        // The focus may be on Times itself or on the widget typingTarget gives for it.
        QVERIFY(QApplication::focusWidget() == the("Times") ||
                QApplication::focusWidget() == typingTarget(the("Times")));
        // Keys go to whichever widget has focus. The text arriving in Times proves typing starts
        // there.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1:30"));
        QCOMPARE(the<QComboBox>("Times")->currentText(), QStringLiteral("1:30"));
        // The arrow keys move in the field, not between the pages.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        // The first page is still current after Key_Right, so the arrow moved within the field.
        QCOMPARE(the<QTabWidget>("PageControl1")->currentIndex(), 0);
    }

    void aboutLinksAreClicked() {
        showActive();
        // The two links are on TabSheet3, the About page, which is made current before clicking.
        the<QTabWidget>("PageControl1")->setCurrentWidget(the("TabSheet3"));
        QTest::mouseClick(the("Label13"), Qt::LeftButton);
        QTest::mouseClick(the("Label14"), Qt::LeftButton);
        // Each click reaches the host shell once, so exactly two openings are recorded.
        QCOMPARE(host->shell.opened.size(), size_t{2});
        // The address opens as "mailto:" plus kContactEmail. The homepage's entry is not compared.
        QCOMPARE(host->shell.opened.front(), std::string("mailto:") + kContactEmail);
    }

    void longPathsShortenedInTheMiddle() {
        // The chooser's rows, the drive list, the found-DVD note and Label32.
        const std::vector<std::string> names = {
            "a folder with a rather long name/and below it/the film itself (2001)",
            "Tom & Jerry <b>1</b>"}; // in list order
        // The long folder names make the full paths wider than the rows and labels, so they must
        // be elided.
        const std::filesystem::path saved =
            host->root / "saved films of a rather long name" / "and below them";
        QStringList shownFolders;
        QStringList shownDrives;
        for (const std::string& name : names) {
            // Each name gives one saved disc folder and one drive, both appended in names order so
            // rows match by index. The second name's '&' and tags check that tooltips are not read
            // as markup.
            shownFolders << shown(putDisc(saved / pathFromBytes(name), "dvd2"));
            host->drives.drives.push_back(pathToBytes(host->root / pathFromBytes(name + " drive")));
            shownDrives << shown(host->drives.drives.back());
        }
        // StartDir names the saved folder. The chooser opens during start, so its answer is queued
        // before show and the test waits for that one dialog.
        startWith("StartDir=" + pathToBytes(saved) + "\r\nDirLevel=-1\r\n");
        // The answer checks the chooser's Directories rows while the dialog is up, then closes it
        // with Escape.
        host->dialogs.answers.push_back([&shownFolders](QDialog& d) {
            checkRowsFitAndTell(control<QListWidget>(&d, "Directories"), shownFolders);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        main()->show();
        // QTRY_COMPARE keeps processing events until one dialog has been opened, or times out.
        QTRY_COMPARE(host->dialogs.dialogs.size(), 1);
        auto* drives = the<QListWidget>("SelDrives");
        showPageOf(drives);
        checkRowsFitAndTell(drives, shownDrives);
        auto* label32 = the<QLabel>("Label32");
        // U+2026 is the ellipsis, so the path in the label was shortened.
        QVERIFY(label32->text().contains(QChar(0x2026)));
        // section('\n', 1) is the second line, the one holding the path. Its width must fit the
        // label.
        QVERIFY(label32->fontMetrics().horizontalAdvance(label32->text().section('\n', 1)) <=
                label32->width());
        // The tooltip still carries the whole saved path.
        QCOMPARE(shownTip(label32->toolTip()), shown(pathToBytes(saved)));
    }

    void foundNoteStaysClearOfOpenIfo() {
        const std::string deep = "saved/a rather long folder name/another long one/"
                                 "and the film itself (2001)";
        // The disc lies four folders deep under "saved", so its path is long.
        const std::string folder = putDisc(host->root / pathFromBytes(deep), "dvd2");
        // StartDir is "saved" itself, so the disc is found further down.
        startWith("StartDir=" + pathToBytes(host->root / "saved") + "\r\nDirLevel=-1\r\n");
        showActive();
        auto* found = the<QLabel>("DVDFound");
        // The tooltip holds the whole folder while the note's text is elided.
        QCOMPARE(shownTip(found->toolTip()), shown(folder));
        QVERIFY(found->text().contains(QChar(0x2026)));
        // The note ends left of LdButton, so even shortened it never runs under the button.
        QVERIFY(found->geometry().right() < the("LdButton")->geometry().left());
        // After a find, the note turns yellow and bold, replacing the grey set before anything is
        // found.
        QCOMPARE(found->palette().color(QPalette::Window), QColor(Qt::yellow));
        QVERIFY(found->font().bold());
    }
};

// QTEST_MAIN builds the application and runs WindowTest. The .moc include supplies the Q_OBJECT
// code for a class defined in a .cpp.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
