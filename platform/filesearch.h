// SPDX-License-Identifier: GPL-3.0-or-later
// The host's folder listing, as the DVD search needs it: the entries of one
// folder that are not hidden or system entries (on POSIX: names beginning
// with "."), with their names as bytes and what they are. The order is the
// file system's; sorting and matching names belong to the caller. A missing
// folder or an empty drive gives no entries.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kelm {

struct FolderEntry {
    std::string name; // bytes, see pathToBytes
    bool isFolder = false;
    bool isFile = false; // a regular file, or a link to one
};

std::vector<FolderEntry> listFolder(const std::filesystem::path& folder);

// Tells folders apart even when reached by different paths (links,
// junctions, letter case): device and inode on POSIX, volume serial number
// and file index on Windows. nullopt when the folder cannot be opened.
std::optional<std::string> folderIdentity(const std::filesystem::path& folder);

} // namespace kelm
