// SPDX-License-Identifier: GPL-3.0-or-later
// The DVDs the build authors for the tests (support/make_dvds.sh lists them),
// with what lsdvd and ffprobe said of them, on Linux and for the Windows tests
// under Wine alike.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>

namespace kelm::test {

// The folder of the DVDs the build made; empty when it made none.
inline std::filesystem::path testDvdFolder() {
    const std::filesystem::path folder = KELM_TEST_DVDS;
    std::error_code ec;
    return std::filesystem::exists(folder / "made", ec) ? folder : std::filesystem::path();
}

// What `lsdvd -a -s -c -v -Oy` printed for `disc` when the DVDs were made;
// empty when lsdvd was not there.
inline std::string lsdvdOutputOf(const std::string& disc) {
    std::ifstream in(std::filesystem::path(KELM_TEST_DVDS) / (disc + ".lsdvd"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The coded picture size of each title set of a made disc, by ffprobe of its
// video: "VTS_01" -> (width, height).
inline std::map<std::string, std::pair<int, int>> pictureSizesOf(const std::string& disc) {
    std::ifstream in(std::filesystem::path(KELM_TEST_DVDS) / (disc + ".pictures"));
    std::map<std::string, std::pair<int, int>> sizes;
    std::string set;
    int width = 0;
    int height = 0;
    while (in >> set >> width >> height) {
        sizes[set] = {width, height};
    }
    return sizes;
}

} // namespace kelm::test
