// SPDX-License-Identifier: GPL-3.0-or-later
// One program's files in a temporary folder of its own, and the services
// its window is given: the executable folder (settings and language files),
// the current folder (language list) and the home folder, all below a folder
// whose name is not valid UTF-8 (on Windows: accented and Cyrillic letters),
// as old archives have. The clipboard and the dialogs are the test's choice:
// fakes, or the real ones of a front end.
#pragma once

#include "core/app/places.h"
#include "platform/pathtext.h"
#include "tests/support/fakeservices.h"
#include "tests/support/tempfolder.h"
#include "window/appcontext.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kelm::test {

// Writes `bytes` to a file (making its folder) and returns its path.
inline std::filesystem::path writeFile(const std::filesystem::path& path,
                                       const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A test disc's title files copied into `folder`; returns the folder's
// bytes with a closing separator.
inline std::string putDisc(const std::filesystem::path& folder, const char* disc) {
    std::filesystem::create_directories(folder);
    const auto source = std::filesystem::path(KELM_TEST_DATA) / "dvd" / disc / "VIDEO_TS";
    for (const auto& entry : std::filesystem::directory_iterator(source)) {
        std::filesystem::copy_file(entry.path(), folder / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    return withSeparator(pathToBytes(folder));
}

template <typename ClipboardType, typename DialogsType> struct TestHost {
    std::filesystem::path top = uniqueTempFolder();
    std::filesystem::path root = made(top / oddFolderName());
    std::filesystem::path exeDir = made(root / "prog");
    std::filesystem::path currentDir = made(root / "cwd");
    std::filesystem::path homeDir = made(root / "home");
    ClipboardType clipboard;
    FakeRegistry registry;
    FakeShellOpen shell;
    FakeDrives drives;
    DialogsType dialogs;
    Registry* realRegistry = nullptr; // the host's, where a test says so

    TestHost() = default;
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;
    ~TestHost() { removeTestTree(top); }

    AppContext context() {
        AppContext c;
        c.places = programPlaces(exeDir, currentDir, {pathToBytes(homeDir), {}, {}});
        c.homeDir = homeDir;
        c.clipboard = &clipboard;
        c.registry = realRegistry != nullptr ? realRegistry : &registry;
        c.shell = &shell;
        c.drives = &drives;
        c.dialogs = &dialogs;
        // A busy machine must not make the tiny trees' searches show their
        // progress: the tests of the progress say when it shows.
        c.searchDlgDelay = std::chrono::hours(1);
        return c;
    }
    std::filesystem::path settingsPath() const { return exeDir / "KelmCalc6.ini"; }
    static std::filesystem::path made(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        return folder;
    }
};

} // namespace kelm::test
