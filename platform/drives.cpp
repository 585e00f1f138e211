// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/drives.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#ifdef _WIN32
#include <windows.h>
#endif

namespace kelm {

namespace {

// /proc/mounts writes blanks, tabs, newlines and backslashes as \ooo.
std::string unescapeMountField(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() &&
            std::all_of(field.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                        field.begin() + static_cast<std::ptrdiff_t>(i) + 4,
                        [](char c) { return c >= '0' && c <= '7'; })) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

class HostDriveList final : public DriveList {
public:
    std::vector<std::string> cdromDrives() override {
#ifdef _WIN32
        std::vector<std::string> drives;
        // Only the letters in use are asked for their type: each question
        // may go to the drive's device.
        const DWORD present = GetLogicalDrives();
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            const std::string name{letter, ':'};
            if ((present & (1U << (letter - 'A'))) != 0 &&
                GetDriveTypeA((name + "\\").c_str()) == DRIVE_CDROM) {
                drives.push_back(name);
            }
        }
        return drives;
#else
        std::ifstream in("/proc/mounts");
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        return parseOpticalMounts(text);
#endif
    }
};

} // namespace

std::unique_ptr<DriveList> makeHostDriveList() {
    return std::make_unique<HostDriveList>();
}

std::vector<std::string> parseOpticalMounts(std::string_view procMounts) {
    std::vector<std::string> mounts;
    std::istringstream lines{std::string(procMounts)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string device;
        std::string mountPoint;
        std::string type;
        if (!(fields >> device >> mountPoint >> type)) {
            continue;
        }
        if (device.rfind("/dev/sr", 0) == 0 || type == "iso9660" || type == "udf") {
            mounts.push_back(unescapeMountField(mountPoint));
        }
    }
    std::sort(mounts.begin(), mounts.end());
    mounts.erase(std::unique(mounts.begin(), mounts.end()), mounts.end());
    return mounts;
}

} // namespace kelm
