#include "core/dvd/dvdsearch.h"

#include "core/common/intconv.h"
#include "platform/filesearch.h"

namespace kelm {

namespace {
constexpr const char* kIfoPattern = "vts*.ifo";

bool holdsIfo(const std::vector<FolderEntry>& entries) {
    for (const FolderEntry& entry : entries) {
        if (!entry.isFolder && matchesPattern(entry.name, kIfoPattern)) {
            return true;
        }
    }
    return false;
}
} // namespace

std::string withSeparator(std::string dir) {
    if (dir.empty() || (dir.back() != kPathSeparator && dir.back() != '/')) {
        dir += kPathSeparator;
    }
    return dir;
}

DvdSearch::DvdSearch(std::function<std::string()> depthLimit,
                     std::function<void(const std::string& dir)> loadDir)
    : depthLimit_(std::move(depthLimit)), loadDir_(std::move(loadDir)) {}

void DvdSearch::DirHasIfo(const std::string& dir) {
    const std::string folder = withSeparator(dir);
    if (holdsIfo(listFolder(folder))) {
        FoundDirs.push_back(folder);
    }
}

void DvdSearch::ScanForIfoDirs(const std::string& dir, int depth) {
    if (depth == 0) {
        FoundDirs.clear();
        visited_.clear();
    }
    const std::string folder = withSeparator(dir);
    // A folder reached again through a link is not searched again, so a link
    // loop cannot make the search run forever.
    if (const auto identity = folderIdentity(folder)) {
        if (!visited_.insert(*identity).second) {
            return;
        }
    }
    // One listing serves both the title-file test and the subfolders.
    const std::vector<FolderEntry> entries = listFolder(folder);
    if (holdsIfo(entries)) {
        FoundDirs.push_back(folder);
    }
    const std::string limitText = depthLimit_();
    const std::int32_t limit = strToInt(limitText);
    if (depth != limit) {
        for (const FolderEntry& entry : entries) {
            if (entry.isFolder && entry.name.front() != '.') {
                ScanForIfoDirs(folder + entry.name, depth + 1);
            }
        }
    }
    if (depth == 0 && FoundDirs.size() == 1) {
        loadDir_(FoundDirs.front());
    }
}

std::vector<std::string> ifoFileNames(const std::string& dir) {
    std::vector<std::string> names;
    for (FolderEntry& entry : findEntries(dir, kIfoPattern, false)) {
        names.push_back(std::move(entry.name));
    }
    return names;
}

} // namespace kelm
