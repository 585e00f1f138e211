// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the titles of every title-set information file under a folder tree
// in one process and prints the time per disc (a disc: a folder holding
// vts*.ifo files). Used by bench/ifo_bench.sh.
#include "core/dvd/dvdsearch.h"
#include "core/dvd/titleloader.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: ifo_tree_bench ROOT\n", stderr);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    std::size_t discs = 0;
    std::size_t titles = 0;
    kelm::TitleStore store;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[1])) {
        if (!entry.is_directory()) {
            continue;
        }
        const auto names = kelm::ifoFileNames(entry.path().string());
        if (names.empty()) {
            continue;
        }
        ++discs;
        for (const auto& name : names) {
            titles += kelm::loadIfoTitles(entry.path() / name, store).texts.size();
        }
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    std::printf("%zu discs, %zu titles, %.3f ms per disc\n", discs, titles,
                discs == 0 ? 0.0 : elapsed.count() / static_cast<double>(discs));
    return 0;
}
