// SPDX-License-Identifier: GPL-3.0-or-later
// DVD images made at test time from the test discs, with Debian's
// genisoimage: UDF with an ISO 9660 bridge as DVD-Video images are, or
// ISO 9660 alone.
#pragma once

#include "tests/support/process.h"

#include <filesystem>
#include <string>

namespace kelm::test {

inline const std::filesystem::path kGenisoimage = "/usr/bin/genisoimage";

// The image of the test disc `disc` (its VIDEO_TS folder) at `image`; false
// when it could not be made.
inline bool makeDiscImage(const char* disc, const std::filesystem::path& image, bool udf) {
    const auto source = std::filesystem::path(KELM_TEST_DATA) / "dvd" / disc;
    // -dvd-video makes the UDF file system a DVD player reads (with its ISO
    // 9660 bridge); without it, ISO 9660 alone.
    std::vector<std::string> args{"-quiet", "-V", disc, "-o", image.string()};
    if (udf) {
        args.insert(args.begin(), "-dvd-video");
    }
    args.push_back(source.string());
    return runProcess(kGenisoimage.string(), args).status == 0 && std::filesystem::exists(image);
}

} // namespace kelm::test
