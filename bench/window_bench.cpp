// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with large files, on Qt's offscreen platform:
//   window_bench settings FILE   the window's start (settings read, language
//                                applied) and close (settings saved) with FILE
//                                as its settings file, and the peak memory
//   window_bench titles FILE     "Open IFO" of FILE into the title list
//   window_bench start FOLDER    the window's start with FOLDER as its starting
//                                folder (no drives): the DVD search, and the
//                                loading of a single find
// Prints milliseconds and the peak resident memory in MB; errors the window
// shows go to standard error.
#include "gui/toolkit/formwindows.h"
#include "platform/pathtext.h"
#include "window/mainform.h"
#include "window/tform1.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

class NoClipboard final : public kelm::Clipboard {
public:
    void setText(std::string_view) override {}
};
class NoShell final : public kelm::ShellOpen {
public:
    void open(std::string_view) override {}
};
class NoDialogs final : public kelm::Dialogs {
public:
    void showError(std::string_view, std::string_view message) override {
        std::fprintf(stderr, "error: %.*s\n", static_cast<int>(message.size()), message.data());
    }
    int showModal(kelm::FormView&) override { return kelm::mrCancel; }
    std::optional<std::filesystem::path> openFile(const std::vector<kelm::FileFilter>&,
                                                  const std::filesystem::path&) override {
        return chosen;
    }
    std::optional<kelm::ChosenFolder> browseFolder(const kelm::FolderBrowseRequest&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> chosen; // what "Open IFO" is given
};

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

int titleCount(kelm::MainWindow& window) {
    return window.findChild<QComboBox*>(QStringLiteral("Times"))->count();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: window_bench settings|titles|start FILE\n", stderr);
        return 2;
    }
    const std::string mode = argv[1];
    const std::filesystem::path file = std::filesystem::absolute(argv[2]);

    NoClipboard clipboard;
    NoShell shell;
    NoDialogs dialogs;
    kelm::AppContext context;
    context.places.settingsFile = mode == "settings" ? file : file.parent_path() / "kelm-bench.ini";
    context.places.languages.listFrom = {file.parent_path()};
    context.clipboard = &clipboard;
    context.shell = &shell;
    context.dialogs = &dialogs;

    if (mode == "start") {
        context.places.settingsFile = std::filesystem::temp_directory_path() /
                                      ("kelm-bench-" + std::to_string(getpid()) + ".ini");
        std::ofstream(context.places.settingsFile)
            << "[Settings]\r\nAutoDVD=0\r\nStartDir=" << kelm::pathToBytes(file) << "/\r\n";
        const auto start = std::chrono::steady_clock::now();
        {
            kelm::MainWindow window(kelm::kMainForm);
            kelm::TForm1 form(window.view(), context);
            std::printf("%d titles in %.0f ms (peak memory %.0f MB)\n", titleCount(window),
                        msSince(start), peakMegabytes());
        }
        std::filesystem::remove(context.places.settingsFile);
        return 0;
    }
    if (mode == "settings") {
        auto start = std::chrono::steady_clock::now();
        kelm::MainWindow window(kelm::kMainForm);
        auto form = std::make_unique<kelm::TForm1>(window.view(), context);
        const double open = msSince(start);
        rusage afterStart{};
        getrusage(RUSAGE_SELF, &afterStart);
        start = std::chrono::steady_clock::now();
        form.reset();
        const double close = msSince(start);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("start %.0f ms (peak memory %.0f MB), close %.0f ms (peak memory %.0f MB)\n",
                    open, static_cast<double>(afterStart.ru_maxrss) / 1024.0, close,
                    static_cast<double>(usage.ru_maxrss) / 1024.0);
        return 0;
    }
    kelm::MainWindow window(kelm::kMainForm);
    kelm::TForm1 form(window.view(), context);
    window.view().findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    dialogs.chosen = file;
    const auto start = std::chrono::steady_clock::now();
    form.handle({kelm::EventKind::Click, kelm::main_controls::LdButton}); // "Open IFO"
    const double ms = msSince(start);
    std::printf("%d titles in %.0f ms (peak memory %.0f MB)\n", titleCount(window), ms,
                peakMegabytes());
    return 0;
}
