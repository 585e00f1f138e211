// SPDX-License-Identifier: GPL-3.0-or-later
// The optical drives of the machine: on Windows the letters "A:" to "Z:"
// whose drive type is a CD-ROM; on Linux the mount points of mounted optical
// discs, in path order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

class DriveList {
public:
    virtual ~DriveList() = default;
    virtual std::vector<std::string> cdromDrives() = 0;
};

std::unique_ptr<DriveList> makeHostDriveList();

// The mount points in a /proc/mounts text whose device is /dev/sr* or whose
// file system is iso9660 or udf, with the table's octal escapes undone.
std::vector<std::string> parseOpticalMounts(std::string_view procMounts);

} // namespace kelm
