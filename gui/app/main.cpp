// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: checks that there is a display, finds the program's places,
// builds the real host services and hands them to runProgram.
#include "gui/app/hostservices.h"
#include "gui/app/program.h"
#include "platform/exepath.h"
#include "platform/vstrip.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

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

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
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
    std::error_code ec;
    context.places = kelm::programPlaces(
        kelm::executableFolder(), std::filesystem::current_path(ec),
        {variable("HOME"), variable("XDG_CONFIG_HOME"), variable("XDG_DATA_HOME")});
    context.homeDir = kelm::homeFolder();
    context.clipboard = &clipboard;
    context.registry = registry.get();
    context.drives = drives.get();
    context.shell = &shell;
    context.modal = &modal;

    return kelm::runProgram(context, {&kelm::aspi_Init, &kelm::aspi_Done},
                            [] { return QApplication::exec(); });
}
