// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/dvd/searchjob.h"

#include <utility>

namespace kelm {

SearchJob::SearchJob(Work work, FolderLoader load) : load_(std::move(load)) {
    worker_ = std::thread([this, work = std::move(work)] {
        DiscoveryOutcome out;
        std::exception_ptr error;
        try {
            out = work([this](const std::string& dir) { return loadThere(dir); }, progress_);
        } catch (...) {
            error = std::current_exception();
        }
        const std::lock_guard lock(mutex_);
        outcome_ = std::move(out);
        workError_ = error;
        ended_ = true;
        changed_.notify_all();
    });
}

SearchJob::~SearchJob() {
    if (worker_.joinable()) {
        progress_.stop();
        while (!serve(std::nullopt)) {
        }
        worker_.join();
    }
}

std::size_t SearchJob::loadThere(const std::string& dir) {
    std::unique_lock lock(mutex_);
    request_ = dir;
    answered_ = false;
    changed_.notify_all();
    changed_.wait(lock, [this] { return answered_; });
    if (loadError_) {
        std::rethrow_exception(std::exchange(loadError_, nullptr));
    }
    return loadedItems_;
}

bool SearchJob::serve(std::optional<Clock::time_point> until) {
    std::unique_lock lock(mutex_);
    const auto ready = [this] { return request_.has_value() || ended_; };
    if (until) {
        changed_.wait_until(lock, *until, ready);
    } else {
        changed_.wait(lock, ready);
    }
    if (request_) {
        const std::string dir = *std::exchange(request_, std::nullopt);
        lock.unlock();
        std::size_t items = 0;
        std::exception_ptr error;
        try {
            items = load_(dir);
        } catch (...) {
            error = std::current_exception(); // the discovery decides what it means
        }
        lock.lock();
        loadedItems_ = items;
        loadError_ = error;
        answered_ = true;
        changed_.notify_all();
    }
    return ended_;
}

DiscoveryOutcome SearchJob::outcome() {
    while (!serve(std::nullopt)) {
    }
    worker_.join();
    if (workError_) {
        std::rethrow_exception(workError_);
    }
    return std::move(outcome_);
}

} // namespace kelm
