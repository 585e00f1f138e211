// SPDX-License-Identifier: GPL-3.0-or-later
// A GoogleTest fixture with a fresh folder of its own for each test, made
// under a name no other run uses (tests of several builds may run at once).
// The folder's own name is one people's archives hold: on POSIX a
// Windows-1252 name that is not valid UTF-8, on Windows accented and
// Cyrillic letters.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>

#ifndef _WIN32
#include <cstdlib>
#endif

namespace kelm::test {

// A folder name that must travel as it is.
inline std::filesystem::path oddFolderName() {
#ifdef _WIN32
    return std::filesystem::path(u8"Caf\u00e9 \u0424\u0438\u043b\u044c\u043c");
#else
    return std::filesystem::path("Caf\xe9 Film");
#endif
}

// A new folder of the test's own in the system's temporary folder, made
// under a name no other test or run can have: mkdtemp, or on Windows a
// random name that the folder's creation proves free.
inline std::filesystem::path uniqueTempFolder(const std::string& prefix = "kelm") {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
#ifdef _WIN32
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path folder =
            base / (prefix + "-" + std::to_string(random()) + std::to_string(random()));
        std::error_code ec;
        if (std::filesystem::create_directory(folder, ec)) {
            return folder;
        }
    }
    throw std::runtime_error("no temporary folder");
#else
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("no temporary folder");
    }
    return pattern;
#endif
}

// Removes a test's folder by its bytes, the parts a test made read-only too.
inline void removeTestTree(const std::filesystem::path& top) {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(top, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    }
    std::filesystem::remove_all(top, ec);
}

class TempFolderTest : public testing::Test {
protected:
    void SetUp() override {
        top = uniqueTempFolder();
        dir = top / oddFolderName();
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { removeTestTree(top); }

    // Writes a file below the folder (creating its parent folders).
    void put(const std::filesystem::path& name, const std::string& bytes) {
        std::filesystem::create_directories((dir / name).parent_path());
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    std::string contents(const std::filesystem::path& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path top; // removed after the test
    std::filesystem::path dir; // the test's folder, below `top`
};

} // namespace kelm::test
