// SPDX-License-Identifier: GPL-3.0-or-later
// Finding DVDs: folders that hold at least one "vts*.ifo" title file, searched
// from a starting folder down to a depth limit, each parent before its
// children, names in order with case ignored. Folder paths are bytes with a
// closing separator.
#pragma once

#include "platform/filesearch.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kelm {

inline constexpr const char* kTitleFilePattern = "vts*.ifo";

// The title files directly in `dir`, in name order with case ignored:
// regular files (or links to them) whose names match "vts*.ifo". A FIFO, a
// device or a dangling link so named is none.
std::vector<std::string> ifoFileNames(const std::string& dir);

class DvdSearch {
public:
    // `depthLimit` is the text of the depth limit, converted at every level.
    explicit DvdSearch(std::string depthLimit);

    // The folders found by the last search, each with a closing separator,
    // in the order the search met them.
    std::vector<std::string> FoundDirs;

    // Searches `dir` and the folders below it; depth 0 starts a new FoundDirs.
    // Throws ConvertError when the limit is not an integer, right after `dir`
    // itself was examined.
    void ScanForIfoDirs(const std::string& dir, int depth);

    // Adds `dir` to FoundDirs when it holds a title file.
    void DirHasIfo(const std::string& dir);

private:
    std::string depthLimit_;
    // A folder reached again through a link is searched again only when it is
    // reached nearer the start than before (its children were cut off by the
    // limit then), and found only once, so a link loop ends.
    std::map<std::string, int> shallowest_; // folder identity -> depth searched at
    std::set<std::string> found_;           // identities in FoundDirs
};

} // namespace kelm
