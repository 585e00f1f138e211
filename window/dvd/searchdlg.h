// SPDX-License-Identifier: GPL-3.0-or-later
// The progress of a long DVD search. The search runs on a worker thread
// (searchjob.h); a search that ends within half a second shows nothing, one
// that runs longer shows this dialog, "Searching for DVDs...", with the
// folders searched so far and the one being searched, read by the dialog's
// own timer at most ten times a second. Cancel, Escape or the close box
// stop the search at once, and the program goes on with what it found so
// far; a search that ends closes the dialog by itself.
#pragma once

#include "window/dialogforms.h"
#include "window/dvd/searchjob.h"
#include "window/host.h"
#include "window/rules/dialogkeys.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace kelm {

// How long a search runs before its progress shows, and how often it is read.
inline constexpr std::chrono::milliseconds kSearchDlgDelay{500};
inline constexpr int kSearchDlgTickMs = 100;

class SearchDlg : public EventHandler {
public:
    SearchDlg(FormView& view, Dialogs& dialogs, std::chrono::milliseconds delay = kSearchDlgDelay);
    SearchDlg(const SearchDlg&) = delete;
    SearchDlg& operator=(const SearchDlg&) = delete;

    // Runs `work` as said above and returns its outcome (stopped when the
    // user stopped it); the loads it asks for run on this thread.
    DiscoveryOutcome run(const SearchJob::Work& work, const FolderLoader& load);
    bool isOpen() const { return job_ != nullptr; }

    void handle(const Event& event) override;

    FormView& view() { return view_; }

private:
    void showProgress(const SearchProgress& progress);

    FormView& view_;
    Dialogs& dialogs_;
    std::chrono::milliseconds delay_;
    SearchJob* job_ = nullptr; // while the dialog is shown
    std::uint64_t shownCount_ = 0;
    std::string shownFolder_;
    DialogKeys keys_;
};

} // namespace kelm
