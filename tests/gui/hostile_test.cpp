// SPDX-License-Identifier: GPL-3.0-or-later
// Text from files, folder names and the settings is shown as plain text: a
// caption or a name that looks like markup naming a FIFO never makes the
// window open it (which would block for ever).
#include "support.h"

#include "gui/toolkit/hostservices.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QtTest>

#include <sys/stat.h>

using namespace kelm;
using namespace kelm::test;

namespace {
namespace fs = std::filesystem;
}

class HostileTest : public QtWindowTest {
    Q_OBJECT

private:
    fs::path fifo;
    QString markup; // an image whose source is the FIFO

    // Shows every page and paints every label of the window (rich text
    // would load its images now).
    void paintEverything() {
        main()->show();
        auto* pages = the<QTabWidget>("PageControl1");
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QApplication::processEvents();
        }
        for (QLabel* label : main()->findChildren<QLabel*>()) {
            label->grab();
        }
        QApplication::processEvents();
    }

private slots:
    void init() {
        QtWindowTest::init();
        // Beside the host's folders, under a name markup can spell.
        fifo = host->root.parent_path() / "fifo";
        QVERIFY(::mkfifo(fifo.c_str(), 0644) == 0);
        markup = QStringLiteral("<img src=\"%1\">").arg(QString::fromStdString(fifo.string()));
    }

    void captionFromALanguageFile() {
        writeFile(host->exeDir / "evil.lang",
                  "[Language]\r\nLabel1=" + markup.toStdString() + "\r\nLabel2=<b>bold</b>\r\n");
        writeFile(host->currentDir / "evil.lang", "");
        startWith("Language=evil.lang\r\n");
        showActive();
        paintEverything();
        QCOMPARE(the<QLabel>("Label1")->text(), markup);
        QCOMPARE(the<QLabel>("Label2")->text(), QStringLiteral("<b>bold</b>"));
    }

    void startingFolderFromTheSettings() {
        startWith("StartDir=" + markup.toStdString() + "\r\n");
        showActive();
        paintEverything();
        QVERIFY(the<QLabel>("Label32")->text().contains(QStringLiteral("<img")));
        QVERIFY(!the("Label32")->toolTip().contains(QStringLiteral("<img")));
    }

    void errorMessageFromTheSettings() {
        startWith("DirLevel=" + markup.toStdString() + "\r\n");
        QCOMPARE(host->dialogs.errors.size(), 1);
        const auto box = QtDialogs::makeErrorBox(QStringLiteral("Kelm's Calc SIX.1a"),
                                                 host->dialogs.errors.front());
        QCOMPARE(box->textFormat(), Qt::PlainText);
        box->grab();
        QVERIFY(box->text().contains(QStringLiteral("<img")));
    }

    void folderNamesOfFoundDvds() {
        // Relative sources resolve against the current folder, where the FIFO is.
        const QString before = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(fifo.parent_path().string()));
        const fs::path saved = host->root / "saved";
        putDisc(saved / "<img src=fifo>", "dvd2");
        putDisc(saved / "<font size=7>BIG", "dvd1");
        startWith("StartDir=" + pathToBytes(saved) + "\r\n");
        host->dialogs.answers.push_back([](QDialog& d) {
            auto* list = control<QListWidget>(&d, "Directories");
            list->grab();
            for (int i = 0; i < list->count(); ++i) {
                QVERIFY(!list->item(i)->toolTip().contains(QStringLiteral("<img")));
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Down); // "<img src=fifo>", after "<font ..."
            QTest::keyClick(list, Qt::Key_Return);
        });
        main()->show();
        QTRY_COMPARE(host->dialogs.dialogs.size(), 1);
        paintEverything();
        QVERIFY(the<QLabel>("DVDFound")->text().contains(QStringLiteral("src=fifo>")));
        QVERIFY(!the("DVDFound")->toolTip().contains(QStringLiteral("<img")));
        QVERIFY(!the("Times")->toolTip().contains(QStringLiteral("<img")));
        QDir::setCurrent(before);
    }
};

QTEST_MAIN(HostileTest)
#include "hostile_test.moc"
