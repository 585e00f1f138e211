// Program entry: checks that there is a display, builds the real host
// services and hands them to runProgram.
#include "gui/app/hostservices.h"
#include "gui/app/program.h"
#include "platform/vstrip.h"

#include <QApplication>
#include <QDir>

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
    kelm::QtModalInteraction modal;
    const std::unique_ptr<kelm::Registry> registry = kelm::makeHostRegistry();
    const std::unique_ptr<kelm::DriveList> drives = kelm::makeHostDriveList();

    kelm::AppContext context;
    context.exeDir = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/");
    context.currentDir = QDir::currentPath();
    context.homeDir = QDir::homePath();
    context.clipboard = &clipboard;
    context.registry = registry.get();
    context.drives = drives.get();
    context.shell = &shell;
    context.modal = &modal;

    return kelm::runProgram(context, {&kelm::aspi_Init, &kelm::aspi_Done},
                            [] { return QApplication::exec(); });
}
