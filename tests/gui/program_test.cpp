// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program under Qt, as runProgram starts it: the library first,
// the windows, a DVD found at start whose running time the first timer tick
// calculates and copies, and the settings written when the window closes,
// before the library stops.
#include "support.h"

#include "gui/app/qtfrontend.h"
#include "window/program.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

using namespace kelm;
using namespace kelm::test;

namespace {

QStringList calls;
QtHost* running = nullptr;

std::uint8_t fakeInit() {
    calls << QStringLiteral("init, windows: %1").arg(QApplication::topLevelWidgets().size());
    return 1;
}

void fakeDone() {
    calls << QStringLiteral("done, settings saved: %1")
                 .arg(std::filesystem::exists(running->settingsPath()) ? "yes" : "no");
}

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void aWholeRun() {
        QtHost host;
        running = &host;
        host.registry.existing = {kXvidKey, kDivxKey};
        putDisc(host.homeDir / "films" / "VIDEO_TS", "shadok1");
        writeFile(host.settingsPath(), "[Settings]\r\nDirLevel=3\r\nAudioBitrate=128\r\n");

        QString clipboardAtClose;
        // Once the window is up and the timer has ticked, the user closes it.
        QTimer::singleShot(0, [&clipboardAtClose] {
            QWidget* main = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() == QStringLiteral("Form1")) {
                    main = w;
                }
            }
            QVERIFY(main != nullptr);
            QTRY_VERIFY_WITH_TIMEOUT(running->clipboard.sets > 0, 5000);
            clipboardAtClose = QString::fromStdString(running->clipboard.text);
            main->close();
        });
        QtFrontEnd frontEnd;
        const int rc = runProgram(frontEnd, host.context(), {&fakeInit, &fakeDone});
        QCOMPARE(rc, 0);
        // 2h 03m 55s on one 700 MB CD at 128: 625 kbit/s.
        QCOMPARE(clipboardAtClose, QStringLiteral("625"));
        QCOMPARE(host.registry.writes.size(), size_t{3}); // XviD both ways, DivX
        QCOMPARE(calls, (QStringList{"init, windows: 0", "done, settings saved: yes"}));
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Kelm's Calc SIX.1a"));
        running = nullptr;
    }
};

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
