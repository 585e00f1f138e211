// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a DVD image sparsely (fuzz/sparseimage.h), as a seed of image_fuzz.
//   image_seed IMAGE OUT
#include "fuzz/sparseimage.h"

#include <cstdio>
#include <fstream>
#include <iterator>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: image_seed IMAGE OUT\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string image{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::ofstream(argv[2], std::ios::binary) << kelm::fuzz::toSparse(image);
    return in ? 0 : 1;
}
