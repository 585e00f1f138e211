// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/dvd/searchdlg.h"

#include "window/shown.h"

namespace kelm {

namespace {
using namespace search_controls;
} // namespace

SearchDlg::SearchDlg(FormView& view, Dialogs& dialogs, std::chrono::milliseconds delay)
    : view_(view), dialogs_(dialogs), delay_(delay), keys_(view, this) {}

void SearchDlg::showProgress(const SearchProgress& progress) {
    if (const std::uint64_t count = progress.foldersSearched(); count != shownCount_) {
        shownCount_ = count;
        view_.setText(FolderCount, foldersSearchedText(count));
    }
    if (std::string folder = progress.folder(); folder != shownFolder_) {
        shownFolder_ = std::move(folder);
        view_.setText(SearchedFolder, elideMiddle(view_, SearchedFolder, shownName(shownFolder_),
                                                  view_.width(SearchedFolder)));
    }
}

DiscoveryOutcome SearchDlg::run(const SearchJob::Work& work, const FolderLoader& load) {
    SearchJob job(work, load);
    const SearchJob::Clock::time_point shown = SearchJob::Clock::now() + delay_;
    bool ended = false;
    while (!ended && SearchJob::Clock::now() < shown) {
        ended = job.serve(shown);
    }
    if (!ended) {
        shownCount_ = 0;
        shownFolder_.clear();
        view_.setText(FolderCount, foldersSearchedText(0));
        view_.setText(SearchedFolder, "");
        showProgress(job.progress());
        view_.setFocus(CancelBtn);
        job_ = &job;
        view_.startTimer(kSearchDlgTickMs);
        dialogs_.showModal(view_);
        view_.stopTimer();
        job_ = nullptr;
        // Ended by the user (Cancel, Escape, the close box) rather than by
        // the search: it stops where it is.
        job.progress().stop();
    }
    return job.outcome();
}

void SearchDlg::handle(const Event& event) {
    if (event.kind != EventKind::Timer || job_ == nullptr) {
        return;
    }
    const bool ended = job_->serve(SearchJob::Clock::now());
    showProgress(job_->progress());
    if (ended) {
        view_.endModal(mrOk);
    }
}

} // namespace kelm
