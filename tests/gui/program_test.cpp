// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and shutdown order, and the guard around every handler.
#include "support.h"

#include "gui/app/errorbox.h"
#include "gui/app/program.h"

#include <QApplication>
#include <QtTest>

using namespace kelm;
using namespace kelm::test;

namespace {

QStringList calls;
std::uint8_t initResult = 1;

int liveMainWindows() {
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets()) {
        count += qobject_cast<TForm1*>(widget) != nullptr ? 1 : 0;
    }
    return count;
}

std::uint8_t fakeInit() {
    calls << QStringLiteral("init, windows: %1").arg(liveMainWindows());
    return initResult;
}

void fakeDone() {
    calls << QStringLiteral("done, windows: %1").arg(liveMainWindows());
}

class ThrowingShell final : public ShellOpen {
public:
    void open(const QString&) override { throw std::runtime_error("No handler for this link"); }
};

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void init() { calls.clear(); }

    void libraryStartsBeforeAndStopsAfterTheWindow() {
        FakeHost host;
        initResult = 1;
        const int rc = runProgram(host.context(), {&fakeInit, &fakeDone}, [] {
            calls << QStringLiteral("loop, windows: %1, title: %2")
                         .arg(liveMainWindows())
                         .arg(QApplication::applicationName());
            return 3;
        });
        QCOMPARE(rc, 3);
        QCOMPARE(calls,
                 (QStringList{"init, windows: 0", "loop, windows: 1, title: Kelm's Calc SIX.1a",
                              "done, windows: 0"}));
    }

    void failedLibraryStartIsSilentAndSkipsTheStop() {
        FakeHost host;
        initResult = 0;
        runProgram(host.context(), {&fakeInit, &fakeDone}, [] { return 0; });
        QCOMPARE(calls, QStringList{"init, windows: 0"});
        QVERIFY(host.modal.errors.isEmpty());
    }

    void escapingErrorEndsInTheErrorBox() {
        FakeModal modal;
        runGuarded(modal, [] { throw std::runtime_error("Unable to write to /tmp/x"); });
        runGuarded(modal, [] { throw 42; });
        runGuarded(modal, [] { throw std::runtime_error("Already ends."); });
        QCOMPARE(modal.errors,
                 (QStringList{"Unable to write to /tmp/x.", "Unknown error.", "Already ends."}));
        QCOMPARE(modal.captions, QStringList(3, QStringLiteral("Kelm's Calc SIX.1a")));
    }

    void handlerErrorShowsTheBoxAndTheProgramGoesOn() {
        FakeHost host;
        ThrowingShell shell;
        AppContext context = host.context();
        context.shell = &shell;
        auto form = host.makeForm(context);
        form->Label13Click();
        QCOMPARE(host.modal.errors, QStringList{"No handler for this link."});
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        typeAndLeave(control(form.get(), "Times"), "1h 45m 30s");
        form->Button2Click();
        QCOMPARE(control<QLabel>(form.get(), "res")->text(), QStringLiteral("788"));
    }
};

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
