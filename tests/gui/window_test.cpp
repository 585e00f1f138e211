// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as designed: pages, controls, texts, start states, links,
// pictures, colours and where the keyboard starts.
#include "support.h"

#include "gui/app/aboutinfo.h"
#include "gui/app/pictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QtTest>

using namespace kelm;
using namespace kelm::test;

class WindowTest : public FormTest {
    Q_OBJECT

private slots:
    void windowFrame() {
        QCOMPARE(form->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Kelm's Calc SIX.1a"));
        QCOMPARE(form->size(), QSize(378, 418));
        QCOMPARE(form->minimumSize(), form->maximumSize()); // not resizable
        QCOMPARE(the<QTabWidget>("PageControl1")->geometry(), QRect(0, 0, 377, 417));
        // A normal top-level window, so task bars list it, with a system menu
        // and a close box but no maximize button.
        QCOMPARE(form->windowType(), Qt::Window);
        QVERIFY(form->windowFlags() & Qt::WindowSystemMenuHint);
        QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!form->windowIcon().isNull());
    }

    void pagesInTabOrderFirstShown() {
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
        QCOMPARE(tabs->currentIndex(), 0);
    }

    void typingStartsInTheRunningTime() {
        showActive();
        QVERIFY(QApplication::focusWidget() == the("Times") ||
                QApplication::focusWidget() == typingTarget(the("Times")));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1:30"));
        QCOMPARE(the<QComboBox>("Times")->currentText(), QStringLiteral("1:30"));
        // The arrow keys move in the field, not between the pages.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(the<QTabWidget>("PageControl1")->currentIndex(), 0);
    }

    void everyControlExistsOnItsPage_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("controls");
        QTest::newRow("calc") << "TabSheet1"
                              << QStringList{"Label1",    "Times",       "DVDFound", "LdButton",
                                             "Label2",    "ncd",         "Label3",   "size",
                                             "Label4",    "Label5",      "audio",    "Label15",
                                             "Algorithm", "AlgoOptions", "button2",  "Label6",
                                             "res",       "Label17",     "Label7",   "Label16",
                                             "Image2",    "Image3",      "Image4"};
        QTest::newRow("propos") << "TabSheet2"
                                << QStringList{"Label18", "msx",     "Label22", "msy",
                                               "Label8",  "Label19", "osx",     "Label24",
                                               "osy",     "Label20", "pg",      "Label21",
                                               "algo",    "BitBtn1", "Label25", "Res2",
                                               "Label26", "Res3",    "Image5",  "Image6",
                                               "Image8",  "Image9"};
        QTest::newRow("audio") << "TabSheet5" << QStringList{"Label23", "ComboBox1", "Label27"};
        QTest::newRow("options") << "TabSheet6"
                                 << QStringList{"AutoCalc",  "AutoInsert", "AutoDVD",
                                                "SelDrives", "AutoDir",    "SelDirBtn",
                                                "Label32",   "Label31",    "DirLevel"};
        QTest::newRow("about") << "TabSheet3"
                               << QStringList{"Image1",  "Label9",  "Label28", "Label29",
                                              "Label30", "Label10", "Label11", "Label13",
                                              "Label12", "Label14"};
        QTest::newRow("language") << "TabSheet4" << QStringList{"Image7", "Languages"};
    }
    void everyControlExistsOnItsPage() {
        QFETCH(QString, page);
        QFETCH(QStringList, controls);
        auto* sheet = form->findChild<QWidget*>(page);
        QVERIFY(sheet != nullptr);
        for (const QString& name : controls) {
            auto* widget = sheet->findChild<QWidget*>(name);
            QVERIFY2(widget != nullptr, qPrintable(name));
            // Each control fits inside its page.
            QVERIFY2(widget->geometry().right() < 377 && widget->geometry().bottom() < 395,
                     qPrintable(name));
        }
    }

    void calculatorPageDesignValues() {
        QCOMPARE(the<QLabel>("Label1")->text(),
                 QStringLiteral("Open a IFO file or write movie time"));
        QCOMPARE(the<QComboBox>("Times")->currentText(), QString());
        QCOMPARE(the<QComboBox>("Times")->count(), 0);
        QVERIFY(the<QComboBox>("Times")->isEditable());
        QCOMPARE(the<QComboBox>("ncd")->currentText(), QStringLiteral("1"));
        QCOMPARE(itemsOf(the<QComboBox>("ncd")), (QStringList{"1", "2", "3"}));
        QCOMPARE(the<QComboBox>("size")->currentText(), QStringLiteral("700")); // first start
        QCOMPARE(itemsOf(the<QComboBox>("size")), (QStringList{"650", "700"}));
        QCOMPARE(the<QComboBox>("audio")->currentText(), QStringLiteral("96"));
        QCOMPARE(itemsOf(the<QComboBox>("audio")), (QStringList{"384", "192", "128", "96", "64"}));
        auto* algorithm = the<QComboBox>("Algorithm");
        QVERIFY(!algorithm->isEditable());
        QCOMPARE(itemsOf(algorithm), (QStringList{"Normal (CBR)", "Dezara"}));
        QCOMPARE(algorithm->currentIndex(), 0);
        QVERIFY(!the<QPushButton>("AlgoOptions")->isEnabled());
        QCOMPARE(the<QPushButton>("button2")->text(), QStringLiteral("Calculate!"));
        QVERIFY(the<QPushButton>("button2")->isDefault());
        QCOMPARE(the<QPushButton>("LdButton")->text(), QStringLiteral("Open IFO"));
        QCOMPARE(the<QLabel>("res")->text(), QString());
        QCOMPARE(the<QLabel>("res")->geometry(), QRect(64, 312, 153, 33));
        QCOMPARE(the<QLabel>("res")->font().pixelSize(), 19);
        auto* notice = the<QLabel>("Label17");
        QCOMPARE(notice->text(), QStringLiteral("This value is copied into clipboard!"));
        QVERIFY(notice->isHidden());
        QCOMPARE(the<QLabel>("Label6")->text(), QStringLiteral("The result is:"));
        QCOMPARE(the<QLabel>("Label7")->text(),
                 QStringLiteral("Value to write in the compressor window."));
        QCOMPARE(the<QLabel>("Label16")->text(),
                 QStringLiteral("It's copied into clipboard so you can paste it."));
        QCOMPARE(the<QComboBox>("ncd")->palette().color(QPalette::Base), QColor(255, 255, 0));
        QCOMPARE(the<QComboBox>("Times")->palette().color(QPalette::Base), QColor(0, 255, 255));
        QVERIFY(the<QComboBox>("audio")->font().bold());
    }

    void otherPagesDesignValues() {
        QCOMPARE(the<QLineEdit>("msx")->text(), QString());
        QCOMPARE(the<QLineEdit>("osx")->text(), QStringLiteral("800"));
        QCOMPARE(the<QLineEdit>("osy")->text(), QStringLiteral("600"));
        QCOMPARE(the<QComboBox>("pg")->currentText(), QStringLiteral("75"));
        QCOMPARE(itemsOf(the<QComboBox>("pg")), (QStringList{"50", "60", "70", "75", "80", "100"}));
        QCOMPARE(itemsOf(the<QComboBox>("algo")), (QStringList{"none", "100th rule"}));
        QCOMPARE(the<QComboBox>("algo")->currentIndex(), 0);
        QVERIFY(!the<QPushButton>("BitBtn1")->isDefault());

        auto* picker = the<QComboBox>("ComboBox1");
        QCOMPARE(picker->count(), 34);
        QCOMPARE(picker->currentIndex(), -1);
        QCOMPARE(picker->itemText(8), QString(46, QLatin1Char('-')));
        QCOMPARE(picker->itemText(19), QStringLiteral("44100 Hz, Stereo: 112 Kbit/s"));

        QCOMPARE(the<QCheckBox>("AutoCalc")->text(),
                 QStringLiteral("Calculate bitrate automatically "));
        for (const char* name : {"AutoCalc", "AutoInsert", "AutoDVD", "AutoDir"}) {
            QVERIFY2(the<QCheckBox>(name)->isChecked(), name);
        }
        QCOMPARE(the<QListWidget>("SelDrives")->count(), 0);
        QCOMPARE(the<QComboBox>("DirLevel")->currentText(), QStringLiteral("1"));
        QCOMPARE(the<QPushButton>("SelDirBtn")->text(), QStringLiteral("Starting Directory"));

        QCOMPARE(the<QLabel>("Label28")->text(), QStringLiteral("SIX"));
        QCOMPARE(the<QLabel>("Label13")->text(), QString::fromUtf8(about::kEmail));
        QCOMPARE(the<QLabel>("Label14")->text(), QString::fromUtf8(about::kWeb));
        QCOMPARE(the<QListWidget>("Languages")->count(), 0);
        QCOMPARE(the<QListWidget>("Languages")->selectionMode(),
                 QAbstractItemView::SingleSelection);
        QCOMPARE(the("Image7")->geometry(), QRect(96, 0, 129, 105));
    }

    void everyPictureIsOurOwn_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("picture");
        const std::pair<const char*, const char*> pictures[] = {
            {"Image1", "app"},   {"Image2", "disc"},       {"Image3", "speaker"},
            {"Image4", "gauge"}, {"Image5", "arrow-left"}, {"Image6", "monitor"},
            {"Image7", "info"},  {"Image8", "filmstrip"},  {"Image9", "arrow-left"},
        };
        for (const auto& [control, picture] : pictures) {
            QTest::newRow(control) << control << picture;
        }
    }
    void everyPictureIsOurOwn() {
        QFETCH(QString, control);
        QFETCH(QString, picture);
        auto* label = form->findChild<QLabel*>(control);
        QVERIFY(label != nullptr);
        QCOMPARE(pictureNameOf(label), picture);
        QVERIFY(QFile::exists(picturePath(picture.toLatin1().constData())));
        const QImage image = label->pixmap().toImage();
        QVERIFY(!image.isNull());
        // Drawn: something is there that is not transparent.
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y) {
            for (int x = 0; x < image.width() && !drawn; ++x) {
                drawn = qAlpha(image.pixel(x, y)) > 0;
            }
        }
        QVERIFY(drawn);
        QVERIFY(label->width() >= image.width() / image.devicePixelRatio());
    }

    void buttonsCarryOurPictures() {
        for (const char* name : {"LdButton", "button2", "BitBtn1"}) {
            QVERIFY2(!the<QPushButton>(name)->icon().isNull(), name);
        }
        QVERIFY(!QApplication::windowIcon().isNull() || !form->windowIcon().isNull());
    }

    void labelsShowPlainText() {
        for (const QLabel* label : form->findChildren<QLabel*>()) {
            if (pictureNameOf(label).isEmpty()) {
                QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
            }
        }
    }

    void coloursAreFlat() {
        // The two fixed lists are drawn in their own colour, not shaded.
        form->show();
        const std::pair<const char*, QColor> lists[] = {{"Algorithm", QColor(192, 220, 192)},
                                                        {"algo", QColor(255, 255, 0)}};
        for (const auto& [name, colour] : lists) {
            auto* combo = the<QComboBox>(name);
            const QImage image = combo->grab().toImage();
            const int h = image.height();
            // Top, middle and bottom, clear of the text and the arrow.
            for (const QPoint p :
                 {QPoint(3, 3), QPoint(image.width() - 24, h / 2), QPoint(3, h - 4)}) {
                QVERIFY2(QColor(image.pixel(p)) == colour,
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(name).arg(p.x()).arg(p.y())));
            }
        }
        // The found-DVD note has its grey background before anything is found.
        auto* found = the<QLabel>("DVDFound");
        QVERIFY(found->autoFillBackground());
        QCOMPARE(found->palette().color(QPalette::Window), QColor(212, 208, 200));
    }

    void shortListsShowTheirWholeItems() {
        TDezaraDlg& dlg = *host->dezaraDlg;
        for (QComboBox* combo : {dlg.FormatScreen, dlg.MovIndex, dlg.Brightness}) {
            QCOMPARE(combo->width(), 49);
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

    void aboutLinksGoToTheShell() {
        showActive();
        the<QTabWidget>("PageControl1")->setCurrentWidget(the("TabSheet3"));
        QTest::mouseClick(the("Label13"), Qt::LeftButton);
        QTest::mouseClick(the("Label14"), Qt::LeftButton);
        QCOMPARE(host->shell.opened, (QStringList{QStringLiteral("mailto:") + about::kEmail,
                                                  QString::fromUtf8(about::kWeb)}));
        QCOMPARE(the("Label13")->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(host->modal.errors.isEmpty());
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
