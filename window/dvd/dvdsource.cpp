// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/dvd/dvdsource.h"

#include "core/dvd/dvdsearch.h"
#include "platform/pathtext.h"
#include "window/dvd/searchdlg.h"
#include "window/dvd/tbrowseforfolder.h"
#include "window/dvd/tokrightdlg.h"
#include "window/guard.h"
#include "window/mainform.h"
#include "window/shown.h"

#include <algorithm>
#include <iterator>

namespace kelm {

namespace {
using namespace main_controls;

// The found-DVD note runs up to "Open IFO".
constexpr int kFoundNoteRight = kMainForm[LdButton].rect.x - 2;
constexpr int kFoundNoteWidth = kFoundNoteRight - kMainForm[DVDFound].rect.x;

constexpr std::string_view kStartUpPrefix = "Current selected: ";
constexpr std::string_view kChosenPrefix = "Currently selected: "; // as it always was
} // namespace

DvdSource::DvdSource(FormView& view, Needs needs) : view_(view), needs_(std::move(needs)) {}

void DvdSource::listDrives() {
    if (needs_.drives == nullptr) {
        return;
    }
    drives_ = needs_.drives->cdromDrives();
    std::vector<std::string> rows;
    for (const std::string& drive : drives_) {
        rows.push_back(shownName(drive));
    }
    view_.setItems(SelDrives, rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        view_.setItemChecked(SelDrives, static_cast<int>(i), i == 0);
    }
}

void DvdSource::showStartFolder() {
    const std::string_view prefix = startFolderPrefix_;
    // The prefix and the folder; a folder too long for the line goes to a
    // line of its own, shortened in the middle to fit it.
    const std::string shown = shownName(startFolder_);
    const int width = view_.width(Label32);
    const std::string line = std::string(prefix) + shown;
    if (view_.textWidth(Label32, line) <= width) {
        view_.setText(Label32, line);
    } else {
        std::string_view head = prefix;
        head.remove_suffix(head.size() - head.find_last_not_of(' ') - 1);
        view_.setText(Label32,
                      std::string(head) + "\n" + elideMiddle(view_, Label32, shown, width));
    }
    view_.setToolTip(Label32, shown);
}

void DvdSource::setStartFolderFromSettings(std::string folder) {
    startFolder_ = std::move(folder);
    startFolderPrefix_ = kStartUpPrefix;
    showStartFolder();
}

void DvdSource::AutoDVDClick() {
    view_.setVisible(SelDrives, view_.checked(AutoDVD));
}

void DvdSource::AutoDirClick() {
    view_.setVisible(SelDirBtn, view_.checked(AutoDir));
}

void DvdSource::setHint(const std::string& hint) {
    hint_ = hint;
    view_.setToolTip(Times, shownName(hint));
}

void DvdSource::searchAtStartUp() {
    DiscoveryInput input;
    for (std::size_t i = 0; i < drives_.size(); ++i) {
        input.drives.push_back({drives_[i], view_.itemChecked(SelDrives, static_cast<int>(i))});
    }
    input.searchDrives = view_.checked(AutoDVD);
    input.searchFolder = view_.checked(AutoDir);
    input.startFolder = startFolder_;
    input.depthLimit = view_.text(DirLevel);

    // What a find held is shown whatever it could not read; that is told after.
    std::vector<FileReadError> unread;
    const FolderLoader load = [this, &unread](const std::string& dir) {
        TitleList::Loaded loaded = titles_.loadFolder(dir);
        showTitles(loaded);
        std::move(loaded.unread.begin(), loaded.unread.end(), std::back_inserter(unread));
        return titles_.items().size();
    };
    if (needs_.searchDlg == nullptr) {
        discovery_ = needs_.discover(input, load, nullptr);
    } else {
        searching_ = true;
        const struct Done {
            bool& searching;
            ~Done() { searching = false; }
        } done{searching_};
        discovery_ = needs_.searchDlg->run(
            [this, &input](const FolderLoader& loadHere, SearchProgress& progress) {
                return needs_.discover(input, loadHere, &progress);
            },
            load);
    }
    loadedAtStart_ = discovery_.loadedDir;
    if (discovery_.drive) {
        setHint(*discovery_.drive);
    }
    if (discovery_.loadError) {
        // Told now, and the start goes on.
        runGuarded(*needs_.dialogs, [this] { std::rethrow_exception(discovery_.loadError); });
    }
    if (!unread.empty()) {
        runGuarded(*needs_.dialogs, [&unread] { throw UnreadFilesError(unread); });
    }
    if (discovery_.error) {
        std::rethrow_exception(discovery_.error);
    }
}

void DvdSource::showTitles(const TitleList::Loaded& loaded) {
    view_.setItems(Times, titles_.items());
    if (titles_.selected() >= 0) {
        view_.setItemIndex(Times, titles_.selected());
    }
    if (loaded.picture && needs_.setPictureSize) {
        needs_.setPictureSize(*loaded.picture);
    }
    titleNote_.show(titles_, titles_.selected());
}

void DvdSource::TimesChange() {
    titleNote_.show(titles_, view_.itemIndex(Times));
}

void DvdSource::followTimesText() {
    titleNote_.follow(titles_);
}

std::optional<TitleContents> DvdSource::titleInTimes() const {
    const TitleContents* contents = titles_.contentsOf(itemShowing(view_, titles_));
    return contents != nullptr ? std::optional(*contents) : std::nullopt;
}

void DvdSource::LoadIfoFile(const std::filesystem::path& file, bool clear) {
    const TitleList::Loaded loaded = titles_.loadFile(file, clear);
    if (clear) {
        view_.setText(Times, "");
    }
    showTitles(loaded);
    if (!loaded.unread.empty()) {
        throw UnreadFilesError(loaded.unread);
    }
}

void DvdSource::LoadIfoDir(const std::string& dir) {
    const TitleList::Loaded loaded = titles_.loadFolder(dir);
    showTitles(loaded);
    if (!loaded.unread.empty()) {
        throw UnreadFilesError(loaded.unread);
    }
}

std::filesystem::path DvdSource::openFolder() const {
    if (lastOpened_) {
        return lastOpened_->parent_path();
    }
    if (loadedAtStart_) {
        return pathFromBytes(folderOfFind(*loadedAtStart_)); // beside an image found
    }
    return pathFromBytes(startFolder_);
}

void DvdSource::LdButtonClick() {
    const std::optional<std::filesystem::path> file = needs_.dialogs->openFile(
        {{"VTS IFO File", "vts*.ifo"}, {"DVD image", "*.iso"}}, openFolder());
    if (file) {
        lastOpened_ = *file;
        LoadIfoFile(*file, true);
    }
}

void DvdSource::FormActivate(TOKRightDlg* chooser) {
    if (activated_) {
        return;
    }
    activated_ = true;
    if (discovery_.asksToChoose()) {
        if (chooser != nullptr) {
            choose(*chooser);
        }
    } else if (const std::string shown = discovery_.shownFolder(); !shown.empty()) {
        setHint(shown);
    }
    if (!hint_.empty()) {
        showFoundNote();
    }
}

void DvdSource::choose(TOKRightDlg& chooser) {
    const TOKRightDlg::Choice choice = chooser.choose(discovery_.foundDirs);
    if (!choice.ok) {
        setHint(std::string());
        return;
    }
    if (choice.dir) {
        LoadIfoDir(*choice.dir);
        loadedAtStart_ = *choice.dir;
        setHint(*choice.dir);
    }
}

void DvdSource::showFoundNote() {
    view_.setTextStyle(
        DVDFound, {.background = colours::kYellow, .textColour = colours::kBlack, .bold = true});
    const std::string shown = shownName(hint_);
    noteShown_ = true;
    view_.setText(DVDFound, elideMiddle(view_, DVDFound, shown, kFoundNoteWidth));
    view_.setToolTip(DVDFound, shown);
}

void DvdSource::showProgramTexts() {
    if (!startFolderPrefix_.empty()) {
        showStartFolder();
    }
    if (noteShown_) {
        showFoundNote();
    }
}

void DvdSource::SelDirBtnClick() {
    TBrowseForFolder browser(*needs_.dialogs);
    browser.FolderName = pathFromBytes(startFolder_);
    if (browser.Execute()) {
        startFolder_ = pathToBytes(browser.FolderName);
        startFolderPrefix_ = kChosenPrefix;
        showStartFolder();
    }
}

} // namespace kelm
