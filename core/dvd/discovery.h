// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up DVD discovery: which drives are searched and in what order,
// when the starting folder is searched, which single find is loaded, and
// whether the user is asked to choose among several. The window applies the
// outcome; the command line prints it.
#pragma once

#include "core/dvd/searchprogress.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelm {

struct DriveTick {
    std::string name; // bytes, as the drive list gives it
    bool checked = true;
};

struct DiscoveryInput {
    std::vector<DriveTick> drives; // in list order
    bool searchDrives = true;      // "Detect for DVD in drive automatically"
    bool searchFolder = true;      // "Detect saved DVD into this directory ..."
    std::string startFolder;       // bytes; empty turns the folder search off
    std::string depthLimit;        // the depth limit's text
};

// Loads the titles of one find (a folder ending with a separator, or an
// image) into the title list and returns how many items the list holds
// afterwards. A damaged image throws DvdImageError, a find of more titles
// than a list takes TooManyTitlesError; either leaves the list as it was.
using FolderLoader = std::function<std::size_t(const std::string& dir)>;

struct DiscoveryOutcome {
    // The finds of the last search that ran (an earlier drive's are gone).
    std::vector<std::string> foundDirs;
    // The folder whose titles were loaded: the single find of a search.
    std::optional<std::string> loadedDir;
    // The drive whose search filled the title list; the list's hint until
    // the window is first activated.
    std::optional<std::string> drive;
    // A depth limit that does not convert ends the discovery: the error, with
    // whatever was found up to then.
    std::exception_ptr error;
    // A single find that is a damaged image, or holds too many titles, does
    // not: the first such error (DvdImageError, TooManyTitlesError), and the
    // discovery goes on as if it had given no titles.
    std::exception_ptr loadError;
    // Stopped through its progress: the search that ran then ended with
    // what it had found, whose single find was loaded as any search's, and
    // no further search ran.
    bool stopped = false;

    // Several finds: the user is asked at the first activation.
    bool asksToChoose() const { return foundDirs.size() > 1; }
    // What the found-DVD note shows after the first activation, when the
    // user is not asked: the single find, else the drive, else nothing.
    std::string shownFolder() const;
};

// Searches the ticked drives in order until one fills the title list, then,
// while the list is still empty, the starting folder; a search that ends with
// exactly one find loads it with `load`. `progress` (may be null) counts the
// folders of every search, and stops the discovery. Never throws; see `error`.
DiscoveryOutcome discoverDvds(const DiscoveryInput& input, const FolderLoader& load,
                              SearchProgress* progress = nullptr);

// A discovery as a value, where another may take discoverDvds' place (a
// search a test holds).
using DiscoverDvds =
    std::function<DiscoveryOutcome(const DiscoveryInput&, const FolderLoader&, SearchProgress*)>;

} // namespace kelm
