// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a DVD image sparsely (fuzz/sparseimage.h), as a seed of image_fuzz
// and image_sealed_fuzz; with a KIND, its VIDEO_TS folder grown first to the
// 1 MB a reader takes, its identifiers sealed honestly or each claiming a CRC
// past itself (tests/support/imagepatch.h): the worst a folder may cost.
//   image_seed IMAGE OUT [honest|crc]
#include "fuzz/sparseimage.h"
#include "tests/support/imagepatch.h"

#include <cstdio>
#include <fstream>
#include <iterator>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs("usage: image_seed IMAGE OUT [honest|crc]\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string image{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (argc == 4) {
        kelm::test::growFolder(image, kelm::test::udfEntry(image, "VIDEO_TS"), 1024 * 1024,
                               std::string(argv[3]) == "crc");
    }
    std::ofstream(argv[2], std::ios::binary) << kelm::fuzz::toSparse(image);
    return in ? 0 : 1;
}
