// SPDX-License-Identifier: GPL-3.0-or-later
// Finding DVDs: folders that hold at least one "vts*.ifo" title file, and DVD
// images ("*.iso"), searched from a starting folder down to a depth limit,
// each parent before its children, names in order with case ignored. A found
// folder is its path (bytes) with a closing separator; a found image is its
// path without one.
#pragma once

#include "core/dvd/searchprogress.h"
#include "platform/dvdimage.h"
#include "platform/filesearch.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kelm {

inline constexpr const char* kTitleFilePattern = "vts*.ifo";
inline constexpr const char* kImagePattern = "*.iso";

// Whether a find is a DVD image: a path without a closing separator whose
// name is an image's, and no folder.
bool isImageFind(const std::string& find);

// The folder to browse from for a find: the find itself, or for an image the
// folder holding it (with a closing separator).
std::string folderOfFind(const std::string& find);

// The folder whose title files `dir` (with a closing separator) stands for:
// `dir` itself when it holds title files, else its VIDEO_TS folder (any
// letter case) when it has one, else `dir`.
std::string titleFolderOf(const std::string& dir);

// The title files directly in `dir`, in name order with case ignored:
// regular files (or links to them) whose names match "vts*.ifo". A FIFO, a
// device or a dangling link so named is none.
std::vector<std::string> ifoFileNames(const std::string& dir);

// The title files of a DVD image's VIDEO_TS folder, as ifoFileNames lists a
// folder's: named "vts*.ifo", in name order with case ignored. None when the
// image has no such folder; DvdImageError when it is damaged.
std::vector<ImageEntry> imageTitleFiles(DvdImage& image);

class DvdSearch {
public:
    // `depthLimit` is the text of the depth limit, converted at every level.
    // `progress` (may be null) is told of each folder searched, and a stop
    // asked of it ends the search before the next folder.
    explicit DvdSearch(std::string depthLimit, SearchProgress* progress = nullptr);

    // The finds of the last search in the order the search met them: folders
    // with a closing separator, images without.
    std::vector<std::string> FoundDirs;

    // Searches `dir` and the folders below it; depth 0 starts a new FoundDirs.
    // The images directly in a folder are found with it, at its depth, in
    // name order among its subfolders; an image is not looked into, and a
    // hidden one (a name starting with ".") is left out. Throws ConvertError
    // when the limit is not an integer, right after `dir` itself was examined
    // for title files. Stopped through its progress, it returns at once,
    // FoundDirs holding what it found before.
    void ScanForIfoDirs(const std::string& dir, int depth);

    // Whether the last search was stopped before its end.
    bool stopped() const { return progress_ != nullptr && progress_->stopped(); }

    // Adds `dir` to FoundDirs when it holds a title file.
    void DirHasIfo(const std::string& dir);

private:
    std::string depthLimit_;
    SearchProgress* progress_;
    // A folder reached again through a link is searched again only when it is
    // reached nearer the start than before (its children were cut off by the
    // limit then), and found only once, so a link loop ends.
    std::map<std::string, int> shallowest_; // folder identity -> depth searched at
    std::set<std::string> found_;           // identities in FoundDirs
    std::set<std::pair<std::string, std::string>> foundImages_; // (folder identity, name)
};

} // namespace kelm
