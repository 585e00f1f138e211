// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/searchcount.h"

#include "platform/commandline.h"

#include <string>

namespace kelm::cli {

namespace {
// As the window: shown after half a second, read ten times a second at most.
constexpr std::chrono::milliseconds kFirst{500};
constexpr std::chrono::milliseconds kEvery{100};
} // namespace

SearchCount::SearchCount(std::ostream& err)
    : err_(err), terminal_(errorIsTerminal()), next_(Clock::now() + kFirst) {
    if (terminal_) {
        progress_.onFolder = [this](SearchProgress& p) { told(p); };
    }
}

SearchCount::~SearchCount() {
    if (written_ > 0) {
        err_ << '\r' << std::string(written_, ' ') << '\r' << std::flush;
    }
}

void SearchCount::told(const SearchProgress& progress) {
    const Clock::time_point now = Clock::now();
    if (now < next_) {
        return;
    }
    next_ = now + kEvery;
    const std::string line =
        std::string(kSearchingForDvds) + " " + foldersSearchedText(progress.foldersSearched());
    err_ << '\r' << line << std::flush;
    written_ = line.size();
}

} // namespace kelm::cli
