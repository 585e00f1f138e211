// SPDX-License-Identifier: GPL-3.0-or-later
// A start-up DVD search a test holds: the real discovery, held as it comes
// to a chosen folder until the test releases it or the program stops it, so
// a test can see the progress of a long search and stop it at a known place
// without a tree that takes long. Put discover() in the window's context.
// Nothing waits for ever: a test gone wrong lets go after a minute, and its
// checks fail rather than hang.
#pragma once

#include "core/dvd/discovery.h"
#include "core/dvd/searchprogress.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace kelm::test {

class HeldSearch {
public:
    // Holds the search as it comes to `folder` (bytes, with a closing
    // separator, as the search names it).
    explicit HeldSearch(std::string folder) : holdAt_(std::move(folder)) {}

    DiscoverDvds discover() {
        return [this](const DiscoveryInput& input, const FolderLoader& load,
                      SearchProgress* progress) {
            if (progress != nullptr) {
                progress->onFolder = [this](SearchProgress& p) { told(p); };
            }
            DiscoveryOutcome out = discoverDvds(input, load, progress);
            const std::lock_guard lock(mutex_);
            finished_ = true;
            changed_.notify_all();
            return out;
        };
    }

    // Waits until the search is held there; false when it ended without.
    bool waitUntilHeld() {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, kPatience, [this] { return held_ || finished_; });
        return held_;
    }
    bool isHeld() {
        const std::lock_guard lock(mutex_);
        return held_;
    }
    void release() {
        const std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    // The folders the search was told of after it was stopped (none, if the
    // stop ended it at once).
    std::vector<std::string> afterStop() {
        const std::lock_guard lock(mutex_);
        return afterStop_;
    }

private:
    static constexpr std::chrono::minutes kPatience{1};

    void told(SearchProgress& progress) {
        std::unique_lock lock(mutex_);
        if (stopSeen_) {
            afterStop_.push_back(progress.folder());
        }
        if (progress.folder() != holdAt_ || released_) {
            return;
        }
        held_ = true;
        changed_.notify_all();
        // The program's stop comes through the progress, which tells no one:
        // it is looked at each millisecond.
        const auto giveUp = std::chrono::steady_clock::now() + kPatience;
        while (!released_ && !progress.stopped() && std::chrono::steady_clock::now() < giveUp) {
            changed_.wait_for(lock, std::chrono::milliseconds(1));
        }
        stopSeen_ = progress.stopped();
        held_ = false;
    }

    std::string holdAt_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    bool released_ = false;
    bool finished_ = false; // the discovery returned
    bool stopSeen_ = false;
    std::vector<std::string> afterStop_;
};

} // namespace kelm::test
