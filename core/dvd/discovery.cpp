// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dvd/discovery.h"

#include "core/dvd/dvdsearch.h"
#include "core/dvd/titleloader.h"
#include "platform/dvdimage.h"

namespace kelm {

// A single find wins. With none, or several, this falls back to the drive that filled the list, or
// an empty text.
std::string DiscoveryOutcome::shownFolder() const {
    if (foundDirs.size() == 1) {
        return foundDirs.front();
    }
    return drive.value_or(std::string());
}

namespace {

// Must run inside a catch block; it stores the exception being handled only when none is stored
// yet.
void keepFirst(std::exception_ptr& error) {
    if (!error) {
        error = std::current_exception();
    }
}

// One search from `dir`; returns how many titles the list holds after it.
std::size_t search(const std::string& dir, const DiscoveryInput& input, const FolderLoader& load,
                   SearchProgress* progress, DiscoveryOutcome& out, std::size_t titles) {
    DvdSearch search(input.depthLimit, progress);
    // Cleared so that a load by an earlier drive's search does not remain when this search finds
    // none or several.
    out.loadedDir.reset();
    try {
        search.ScanForIfoDirs(dir, 0);
    } catch (...) {
        out.foundDirs = std::move(search.FoundDirs);
        throw;
    }
    out.foundDirs = std::move(search.FoundDirs);
    out.stopped = search.stopped();
    if (out.foundDirs.size() == 1) {
        out.loadedDir = out.foundDirs.front();
        // Only these two load errors are absorbed, and titles keeps the count passed in, so the
        // discovery goes on; any other exception propagates.
        try {
            titles = load(out.foundDirs.front());
        } catch (const DvdImageError&) {
            keepFirst(out.loadError);
        } catch (const TooManyTitlesError&) {
            keepFirst(out.loadError);
        }
    }
    return titles;
}

} // namespace

DiscoveryOutcome discoverDvds(const DiscoveryInput& input, const FolderLoader& load,
                              SearchProgress* progress) {
    DiscoveryOutcome out;
    std::size_t titles = 0;
    // A stop between two searches ends it as well: nothing more is searched.
    const auto stopped = [&out, progress] {
        out.stopped = out.stopped || (progress != nullptr && progress->stopped());
        return out.stopped;
    };
    try {
        if (input.searchDrives) {
            for (const DriveTick& drive : input.drives) {
                if (!drive.checked) {
                    continue;
                }
                if (stopped()) {
                    return out;
                }
                // The count is carried across drives; the first drive whose search leaves titles
                // in the list ends the loop.
                titles = search(drive.name, input, load, progress, out, titles);
                if (titles > 0) {
                    out.drive = drive.name;
                    break;
                }
            }
        }
        // The folder search runs only when no drive filled the list; its count is not needed
        // afterwards.
        if (titles == 0 && input.searchFolder && !input.startFolder.empty() && !stopped()) {
            search(input.startFolder, input, load, progress, out, titles);
        }
    } catch (...) {
        out.error = std::current_exception();
    }
    return out;
}

} // namespace kelm
