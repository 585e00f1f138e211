// SPDX-License-Identifier: GPL-3.0-or-later
// A DVD discovery run on a worker thread while the window's thread waits for
// it or shows its progress. Only the search runs there: each single find the
// discovery loads is handed back and loaded on the window's thread, in
// serve(), while the worker waits for it, so the title list and the controls
// are only ever touched by the thread that owns them, and in the order the
// discovery gives.
#pragma once

#include "core/dvd/discovery.h"
#include "core/dvd/searchprogress.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace kelm {

class SearchJob {
public:
    using Clock = std::chrono::steady_clock;
    // The discovery: it searches with `progress` and loads through `load`.
    using Work =
        std::function<DiscoveryOutcome(const FolderLoader& load, SearchProgress& progress)>;

    // Starts `work` on a worker thread; `load` runs on this one.
    SearchJob(Work work, FolderLoader load);
    // A job not waited for is stopped, and ends (its loads served) first.
    ~SearchJob();
    SearchJob(const SearchJob&) = delete;
    SearchJob& operator=(const SearchJob&) = delete;

    SearchProgress& progress() { return progress_; }

    // Waits until the worker asks for a load, ends, or `until` passes (no
    // time: as long as it takes), runs the load asked for, if any; true once
    // the work has ended.
    bool serve(std::optional<Clock::time_point> until);
    // Serves until the work ends; its outcome, or its exception rethrown.
    DiscoveryOutcome outcome();

private:
    // On the worker: the load done on the window's thread.
    std::size_t loadThere(const std::string& dir);

    FolderLoader load_;
    SearchProgress progress_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::string> request_; // a load the worker waits for
    bool answered_ = false;
    std::size_t loadedItems_ = 0;
    std::exception_ptr loadError_;
    bool ended_ = false;
    DiscoveryOutcome outcome_;
    std::exception_ptr workError_;
    std::thread worker_; // last: it starts once the rest is made
};

} // namespace kelm
