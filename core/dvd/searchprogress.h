// SPDX-License-Identifier: GPL-3.0-or-later
// How far a DVD search has got, shared by the thread that searches and the
// threads that watch it: how many folders it has searched and the one it is
// searching now, and a request to stop. The search heeds the request before
// each folder, so it ends at once with what it found so far. And the words
// the window and the command line show it in.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace kelm {

inline constexpr std::string_view kSearchingForDvds = "Searching for DVDs...";

inline std::string foldersSearchedText(std::uint64_t folders) {
    return "Folders searched: " + std::to_string(folders);
}

class SearchProgress {
public:
    // --- any thread ---

    // Asks the search to end; it returns what it found so far.
    void stop() { stopped_.store(true); }
    bool stopped() const { return stopped_.load(); }
    // The folders searched so far, the one being searched included.
    std::uint64_t foldersSearched() const { return folders_.load(); }
    // The folder being searched (bytes, with a closing separator); empty
    // before the first.
    std::string folder() const {
        const std::lock_guard lock(mutex_);
        return folder_;
    }

    // --- the searching thread ---

    // The search is about to list `folder`.
    void searching(const std::string& folder) {
        {
            const std::lock_guard lock(mutex_);
            folder_ = folder;
        }
        folders_.fetch_add(1);
        if (onFolder) {
            onFolder(*this);
        }
    }

    // Told on the searching thread after each folder is counted; set before
    // the search starts. Used where nothing watches from another thread
    // (the command line's count on a terminal).
    std::function<void(SearchProgress&)> onFolder;

private:
    std::atomic<bool> stopped_{false};
    std::atomic<std::uint64_t> folders_{0};
    mutable std::mutex mutex_;
    std::string folder_;
};

} // namespace kelm
