// SPDX-License-Identifier: GPL-3.0-or-later
// DVD images of the test discs. The build makes a set of them with Debian's
// genisoimage (support/make_images.sh lists them) where the tests find them,
// on Linux and for the Windows tests under Wine alike; Linux-only tests can
// also make one at test time.
#pragma once

#include "tests/support/process.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kelm::test {

inline const std::filesystem::path kGenisoimage = "/usr/bin/genisoimage";

#ifdef KELM_TEST_IMAGES
// The folder of the images the build made; empty when it made none.
inline std::filesystem::path testImageFolder() {
    const std::filesystem::path folder = KELM_TEST_IMAGES;
    std::error_code ec;
    return std::filesystem::exists(folder / "made", ec) ? folder : std::filesystem::path();
}

// The image `name` ("dvd1.iso", "dvd1-iso9660.iso", ...) the build made.
inline std::filesystem::path testImage(const std::string& name) {
    return std::filesystem::path(KELM_TEST_IMAGES) / name;
}
#endif

inline std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The image of `source` (a folder holding VIDEO_TS) made now at `image` with
// genisoimage and `options`; false when it could not be made.
inline bool runGenisoimage(std::vector<std::string> options, const std::filesystem::path& source,
                           const std::filesystem::path& image) {
    options.insert(options.end(), {"-quiet", "-o", image.string(), source.string()});
    return runProcess(kGenisoimage.string(), options).status == 0 && std::filesystem::exists(image);
}

// The image of `source`, with UDF and its ISO 9660 bridge or ISO 9660 alone.
// Files linked under several names share their bytes in it.
inline bool makeImage(const std::filesystem::path& source, const std::filesystem::path& image,
                      bool udf) {
    return runGenisoimage(udf ? std::vector<std::string>{"-udf"} : std::vector<std::string>{},
                          source, image);
}

// The image of the test disc `disc` (its VIDEO_TS folder) made now at
// `image`; false when it could not be made.
inline bool makeDiscImage(const char* disc, const std::filesystem::path& image, bool udf) {
    // -dvd-video makes the UDF file system a DVD player reads (with its ISO
    // 9660 bridge); without it, ISO 9660 alone.
    std::vector<std::string> options{"-V", disc};
    if (udf) {
        options.insert(options.begin(), "-dvd-video");
    }
    return runGenisoimage(options, std::filesystem::path(KELM_TEST_DATA) / "dvd" / disc, image);
}

} // namespace kelm::test
