// The main window as designed: pages, controls, texts, start states, links.
#include "fakes.h"

#include "gui/app/aboutinfo.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using namespace kelm;
using namespace kelm::test;

namespace {

QStringList itemsOf(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) {
        items << combo->itemText(i);
    }
    return items;
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private:
    FakeHost host;
    std::unique_ptr<TForm1> form;

    template <typename T> T* control(const char* name) {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr) {
            qFatal("no control %s", name);
        }
        return widget;
    }

private slots:
    void init() { form = host.makeForm(); }
    void cleanup() { form.reset(); }

    void windowFrame() {
        QCOMPARE(form->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Kelm's Calc SIX.1a"));
        QCOMPARE(form->size(), QSize(378, 418));
        QCOMPARE(form->minimumSize(), form->maximumSize()); // not resizable
        QCOMPARE(form->PageControl1->geometry(), QRect(0, 0, 377, 417));
    }

    void pagesInTabOrderFirstShown() {
        const QStringList names{"TabSheet1", "TabSheet2", "TabSheet5",
                                "TabSheet6", "TabSheet3", "TabSheet4"};
        const QStringList captions{"Kelm's Calc", "Kelm's Propos", "Kelm's Audio",
                                   "Options",     "About",         "Language"};
        QCOMPARE(form->PageControl1->count(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(form->PageControl1->widget(i)->objectName(), names[i]);
            QCOMPARE(form->PageControl1->tabText(i), captions[i]);
        }
        QCOMPARE(form->PageControl1->currentIndex(), 0);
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
        QCOMPARE(control<QLabel>("Label1")->text(),
                 QStringLiteral("Open a IFO file or write movie time"));
        QCOMPARE(control<QComboBox>("Times")->currentText(), QString());
        QCOMPARE(control<QComboBox>("Times")->count(), 0);
        QVERIFY(control<QComboBox>("Times")->isEditable());
        QCOMPARE(control<QComboBox>("ncd")->currentText(), QStringLiteral("1"));
        QCOMPARE(itemsOf(control<QComboBox>("ncd")), (QStringList{"1", "2", "3"}));
        QCOMPARE(control<QComboBox>("size")->currentText(), QStringLiteral("700")); // first start
        QCOMPARE(itemsOf(control<QComboBox>("size")), (QStringList{"650", "700"}));
        QCOMPARE(control<QComboBox>("audio")->currentText(), QStringLiteral("96"));
        QCOMPARE(itemsOf(control<QComboBox>("audio")),
                 (QStringList{"384", "192", "128", "96", "64"}));
        auto* algorithm = control<QComboBox>("Algorithm");
        QVERIFY(!algorithm->isEditable());
        QCOMPARE(itemsOf(algorithm), (QStringList{"Normal (CBR)", "Dezara"}));
        QCOMPARE(algorithm->currentIndex(), 0);
        QVERIFY(!control<QPushButton>("AlgoOptions")->isEnabled());
        QCOMPARE(control<QPushButton>("button2")->text(), QStringLiteral("Calculate!"));
        QVERIFY(control<QPushButton>("button2")->isDefault());
        QCOMPARE(control<QPushButton>("LdButton")->text(), QStringLiteral("Open IFO"));
        QCOMPARE(control<QLabel>("res")->text(), QString());
        QCOMPARE(control<QLabel>("res")->geometry(), QRect(64, 312, 153, 33));
        QCOMPARE(control<QLabel>("res")->font().pixelSize(), 19);
        auto* notice = control<QLabel>("Label17");
        QCOMPARE(notice->text(), QStringLiteral("This value is copied into clipboard!"));
        QVERIFY(notice->isHidden());
        QCOMPARE(control<QLabel>("Label6")->text(), QStringLiteral("The result is:"));
        QCOMPARE(control<QLabel>("Label7")->text(),
                 QStringLiteral("Value to write in the compressor window."));
        QCOMPARE(control<QLabel>("Label16")->text(),
                 QStringLiteral("It's copied into clipboard so you can paste it."));
        QCOMPARE(control<QComboBox>("ncd")->palette().color(QPalette::Base), QColor(255, 255, 0));
        QCOMPARE(control<QComboBox>("Times")->palette().color(QPalette::Base), QColor(0, 255, 255));
        QVERIFY(control<QComboBox>("audio")->font().bold());
    }

    void otherPagesDesignValues() {
        QCOMPARE(control<QLineEdit>("msx")->text(), QString());
        QCOMPARE(control<QLineEdit>("osx")->text(), QStringLiteral("800"));
        QCOMPARE(control<QLineEdit>("osy")->text(), QStringLiteral("600"));
        QCOMPARE(control<QComboBox>("pg")->currentText(), QStringLiteral("75"));
        QCOMPARE(itemsOf(control<QComboBox>("pg")),
                 (QStringList{"50", "60", "70", "75", "80", "100"}));
        QCOMPARE(itemsOf(control<QComboBox>("algo")), (QStringList{"none", "100th rule"}));
        QCOMPARE(control<QComboBox>("algo")->currentIndex(), 0);
        QVERIFY(!control<QPushButton>("BitBtn1")->isDefault());

        auto* picker = control<QComboBox>("ComboBox1");
        QCOMPARE(picker->count(), 34);
        QCOMPARE(picker->currentIndex(), -1);
        QCOMPARE(picker->itemText(8), QString(46, QLatin1Char('-')));
        QCOMPARE(picker->itemText(19), QStringLiteral("44100 Hz, Stereo: 112 Kbit/s"));

        QCOMPARE(control<QCheckBox>("AutoCalc")->text(),
                 QStringLiteral("Calculate bitrate automatically "));
        for (const char* name : {"AutoCalc", "AutoInsert", "AutoDVD", "AutoDir"}) {
            QVERIFY2(control<QCheckBox>(name)->isChecked(), name);
        }
        QCOMPARE(control<QListWidget>("SelDrives")->count(), 0);
        QCOMPARE(control<QComboBox>("DirLevel")->currentText(), QStringLiteral("1"));
        QCOMPARE(control<QPushButton>("SelDirBtn")->text(), QStringLiteral("Starting Directory"));

        QCOMPARE(control<QLabel>("Label28")->text(), QStringLiteral("SIX"));
        QCOMPARE(control<QLabel>("Label13")->text(), QString::fromUtf8(about::kEmail));
        QCOMPARE(control<QLabel>("Label14")->text(), QString::fromUtf8(about::kWeb));
        QCOMPARE(control<QListWidget>("Languages")->count(), 0);
        QCOMPARE(control<QListWidget>("Languages")->selectionMode(),
                 QAbstractItemView::SingleSelection);
    }

    void aboutLinksGoToTheShell() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->PageControl1->setCurrentWidget(form->about.TabSheet3);
        QTest::mouseClick(form->about.Label13, Qt::LeftButton);
        QTest::mouseClick(form->about.Label14, Qt::LeftButton);
        QCOMPARE(host.shell.opened, (QStringList{QStringLiteral("mailto:") + about::kEmail,
                                                 QString::fromUtf8(about::kWeb)}));
        QCOMPARE(form->about.Label13->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(host.modal.errors.isEmpty());
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
