// The host's file search, as the DVD search needs it: the entries of one
// folder whose names match a pattern with "*" and "?" (case ignored), never
// hidden or system entries (on POSIX: names beginning with "."), folders only
// when asked for, in name order with case ignored so the order is the same on
// every file system. A missing folder or an empty drive gives no entries.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

struct FolderEntry {
    std::string name;
    bool isFolder = false;
};

// Less-than on texts with letter case ignored.
bool lessIgnoringCase(std::string_view a, std::string_view b);

// The order of folder listings: case ignored, then byte order between names
// that differ in case only, so the order is total.
bool nameOrderLess(std::string_view a, std::string_view b);

// Every entry of `folder` that is not hidden, in name order with case ignored.
std::vector<FolderEntry> listFolder(const std::string& folder);

// "*" matches any run of characters, "?" any one; letter case is ignored.
// "*.*" matches every name, as on Windows.
bool matchesPattern(std::string_view name, std::string_view pattern);

// The entries of `folder` matching `pattern`; folders only when `withFolders`.
std::vector<FolderEntry> findEntries(const std::string& folder, std::string_view pattern,
                                     bool withFolders);

// Tells folders apart even when reached by different paths (links,
// junctions): device and inode where the system has them, else the final path.
std::optional<std::string> folderIdentity(const std::string& folder);

} // namespace kelm
