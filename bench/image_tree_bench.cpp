// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the titles of every DVD image given, in one process, ROUNDS times,
// and prints the time per image. Used by bench/image_bench.sh.
#include "core/dvd/titleloader.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: image_tree_bench ROUNDS IMAGE...\n", stderr);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    kelm::TitleStore store;
    std::size_t sets = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < rounds; ++round) {
        for (int i = 2; i < argc; ++i) {
            sets += kelm::loadImageTitles(argv[i], store).size();
        }
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.2f\n", ms / rounds / (argc - 2));
    return sets == 0 ? 1 : 0;
}
