// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dvd/dvdsearch.h"

#include "core/common/intconv.h"
#include "platform/nameorder.h"
#include "platform/pathtext.h"
#include "platform/wildcard.h"

#include <algorithm>

namespace kelm {

namespace {

// The entries of `folder` that are not hidden, in name order with case ignored.
std::vector<FolderEntry> sortedListing(const std::filesystem::path& folder) {
    std::vector<FolderEntry> entries = listFolder(folder);
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
        return nameOrderLess(a.name, b.name);
    });
    return entries;
}

// Keeps the order of `entries`, and only regular files whose names match the title-file pattern.
std::vector<std::string> titleFileNames(const std::vector<FolderEntry>& entries) {
    std::vector<std::string> names;
    for (const FolderEntry& entry : entries) {
        if (entry.isFile && matchesPattern(entry.name, kTitleFilePattern)) {
            names.push_back(entry.name);
        }
    }
    return names;
}

} // namespace

// A closing separator marks a folder find. The error_code overload keeps is_directory from
// throwing: a path that does not exist is not a directory, so a missing "x.iso" still counts as an
// image.
bool isImageFind(const std::string& find) {
    if (find.empty() || isPathSeparator(find.back())) {
        return false;
    }
    const std::filesystem::path path = pathFromBytes(find);
    std::error_code ec;
    return matchesPattern(pathToBytes(path.filename()), kImagePattern) &&
           !std::filesystem::is_directory(path, ec);
}

// For an image such as "/media/film.iso" this gives its parent "/media/" with the separator
// restored; any other find is returned unchanged.
std::string folderOfFind(const std::string& find) {
    if (!isImageFind(find)) {
        return find;
    }
    return withSeparator(pathToBytes(pathFromBytes(find).parent_path()));
}

// `dir` must already end with a separator, because the entry name is appended directly. Title
// files in `dir` itself take precedence, and otherwise the first VIDEO_TS folder in name order is
// used.
std::string titleFolderOf(const std::string& dir) {
    const std::vector<FolderEntry> entries = sortedListing(pathFromBytes(dir));
    if (!titleFileNames(entries).empty()) {
        return dir;
    }
    for (const FolderEntry& entry : entries) {
        if (entry.isFolder && equalIgnoringCase(entry.name, "VIDEO_TS")) {
            return withSeparator(dir + entry.name);
        }
    }
    return dir;
}

std::vector<std::string> ifoFileNames(const std::string& dir) {
    return titleFileNames(sortedListing(pathFromBytes(dir)));
}

DvdSearch::DvdSearch(std::string depthLimit, SearchProgress* progress)
    : depthLimit_(std::move(depthLimit)), progress_(progress) {}

// Skips the identity bookkeeping, so it can add a folder that the scan has already found.
void DvdSearch::DirHasIfo(const std::string& dir) {
    const std::string folder = withSeparator(dir);
    if (!ifoFileNames(folder).empty()) {
        FoundDirs.push_back(folder);
    }
}

void DvdSearch::ScanForIfoDirs(const std::string& dir, int depth) {
    // Depth 0 resets all bookkeeping, so one DvdSearch can run several searches one after another.
    if (depth == 0) {
        FoundDirs.clear();
        shallowest_.clear();
        found_.clear();
        foundImages_.clear();
    }
    if (stopped()) {
        return;
    }
    const std::string folder = withSeparator(dir);
    const std::filesystem::path path = pathFromBytes(folder);
    const auto identity = folderIdentity(path);
    // Without an identity a folder has no protection against being revisited; it is searched and
    // found each time it is reached.
    if (identity) {
        // A revisit at the same or a greater depth returns. A shallower revisit records the new
        // depth and searches again: with limit 2, a folder first reached at depth 2 and later at
        // depth 1 gets its subfolders searched the second time.
        const auto [it, first] = shallowest_.emplace(*identity, depth);
        if (!first) {
            if (depth >= it->second) {
                return;
            }
            it->second = depth;
        }
    }
    if (progress_ != nullptr) {
        progress_->searching(folder);
        if (progress_->stopped()) {
            return; // asked while it was told of this folder
        }
    }
    // One listing serves both the title-file test and the subfolders.
    const std::vector<FolderEntry> entries = sortedListing(path);
    // found_ keeps a folder that is searched again from being listed twice.
    if (!titleFileNames(entries).empty() && (!identity || found_.insert(*identity).second)) {
        FoundDirs.push_back(folder);
    }
    // The limit is converted in every folder, after the title-file test, and a ConvertError
    // unwinds the whole recursion. Subfolders are entered only while depth differs from the limit,
    // so limit 0 searches `dir` alone.
    const std::int32_t limit = strToInt(depthLimit_);
    for (const FolderEntry& entry : entries) {
        if (entry.name.front() == '.') {
            continue; // hidden, on every host
        }
        // Images and subfolders come from the same sorted listing, so they are met in name order.
        if (entry.isFile && matchesPattern(entry.name, kImagePattern)) {
            // Reached again through a link: found once.
            if (!identity || foundImages_.emplace(*identity, entry.name).second) {
                FoundDirs.push_back(folder + entry.name);
            }
        } else if (entry.isFolder && depth != limit) {
            ScanForIfoDirs(folder + entry.name, depth + 1);
            // After a stop inside a child, the remaining siblings are skipped.
            if (stopped()) {
                return;
            }
        }
    }
}

// Errors from image.files propagate. The matching names are filtered first and then sorted the
// same way as a folder listing.
std::vector<ImageEntry> imageTitleFiles(DvdImage& image) {
    std::vector<ImageEntry> files = image.files("VIDEO_TS");
    std::erase_if(files, [](const ImageEntry& file) {
        return !matchesPattern(file.name, kTitleFilePattern);
    });
    std::sort(files.begin(), files.end(), [](const ImageEntry& a, const ImageEntry& b) {
        return nameOrderLess(a.name, b.name);
    });
    return files;
}

} // namespace kelm
