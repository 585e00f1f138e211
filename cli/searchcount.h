// SPDX-License-Identifier: GPL-3.0-or-later
// The count of folders a long DVD search has searched, for a person waiting
// at a terminal: on standard error once the search has run half a second, at
// most ten times a second, on one line written over in place and cleared
// when the search ends. Nothing at all when standard error is no terminal,
// so scripts and their logs read what they always did.
#pragma once

#include "core/dvd/searchprogress.h"

#include <chrono>
#include <ostream>

namespace kelm::cli {

class SearchCount {
public:
    explicit SearchCount(std::ostream& err);
    // Clears the line it wrote.
    ~SearchCount();
    SearchCount(const SearchCount&) = delete;
    SearchCount& operator=(const SearchCount&) = delete;

    // What the search is to tell; null when nothing is shown.
    SearchProgress* progress() { return terminal_ ? &progress_ : nullptr; }

private:
    using Clock = std::chrono::steady_clock;
    void told(const SearchProgress& progress);

    std::ostream& err_;
    bool terminal_;
    SearchProgress progress_;
    Clock::time_point next_;  // when the count may next be written
    std::size_t written_ = 0; // characters on the line
};

} // namespace kelm::cli
