// SPDX-License-Identifier: GPL-3.0-or-later
// A GoogleTest fixture with a fresh folder of its own for each test, made
// under a name no other run uses (tests of several builds may run at once).
// The folder's own name is one people's archives hold: on POSIX a
// Windows-1252 name that is not valid UTF-8, on Windows accented and
// Cyrillic letters.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#ifdef _WIN32
#include <random>
#else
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

// A new, empty folder in the temporary folder, its name starting with `prefix`.
inline std::filesystem::path makeUniqueFolder(const std::string& prefix) {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
#ifdef _WIN32
    // No mkdtemp here: a random name, made only when no one has it.
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto folder = base / (prefix + "-" + std::to_string(random()));
        if (std::filesystem::create_directory(folder)) {
            return folder;
        }
    }
    throw std::runtime_error("no unique temporary folder");
#else
    std::string name = (base / (prefix + "-XXXXXX")).native();
    if (::mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("no unique temporary folder");
    }
    return name;
#endif
}

class TempFolderTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised tests have "/" in their names: one folder, not a tree.
        std::string name = std::string("kelm-") + info->test_suite_name() + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '-');
        top = makeUniqueFolder(name);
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
