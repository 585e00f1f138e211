// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry of the Qt window: checks that there is a display, builds the
// real host services and hands them, with the Qt front end, to runProgram.
#include "gui/app/qtfrontend.h"
#include "gui/toolkit/hostservices.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

bool haveDisplay() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    if (!haveDisplay()) {
        std::fputs("kelmcalc: no display found; set DISPLAY (or run it under Xvfb)\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);

    kelm::QtClipboard clipboard;
    kelm::QtShellOpen shell;
    kelm::QtDialogs dialogs;
    kelm::QtFrontEnd frontEnd;
    return kelm::runOnHost(frontEnd, clipboard, shell, dialogs);
}
