// Finding DVDs: folders that hold at least one "vts*.ifo" file, searched from
// a starting folder down to a depth limit, each parent before its children.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kelm {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// `dir` with one closing separator.
std::string withSeparator(std::string dir);

class DvdSearch {
public:
    // `depthLimit` gives the text of the depth limit, read again at every
    // level; `loadDir` loads the titles of the single find.
    DvdSearch(std::function<std::string()> depthLimit,
              std::function<void(const std::string& dir)> loadDir);

    // The folders found by the last search, each with a closing separator,
    // in the order the search met them.
    std::vector<std::string> FoundDirs;

    // Searches `dir` and the folders below it; at depth 0 it starts a new
    // FoundDirs and, at the end, loads a single find. Throws ConvertError when
    // the limit is not an integer, right after `dir` itself was examined.
    void ScanForIfoDirs(const std::string& dir, int depth);

    // Adds `dir` to FoundDirs when it holds a "vts*.ifo" file.
    void DirHasIfo(const std::string& dir);

private:
    std::function<std::string()> depthLimit_;
    std::function<void(const std::string&)> loadDir_;
    std::set<std::string> visited_; // folders already searched, by identity
};

// The "vts*.ifo" files directly in `dir`, in listing order (name order with
// case ignored, hidden files left out).
std::vector<std::string> ifoFileNames(const std::string& dir);

} // namespace kelm
