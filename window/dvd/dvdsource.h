// SPDX-License-Identifier: GPL-3.0-or-later
// The DVD title source of the main window: the title list `Times` with its
// "Open IFO" button and found-DVD note on the first page, and the automatic
// detection on the options page (drives, starting folder, depth). It loads
// title files, applies the core's start-up discovery, offers the directory
// chooser at the first activation and lets the user pick the starting
// folder. Folder and file names are kept as their bytes beside what the
// controls show.
#pragma once

#include "core/dvd/discovery.h"
#include "core/dvd/titlelist.h"
#include "platform/drives.h"
#include "window/dvd/titlenote.h"
#include "window/host.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelm {

class SearchDlg;
class TOKRightDlg;

class DvdSource {
public:
    struct Needs {
        Dialogs* dialogs = nullptr;
        DriveList* drives = nullptr;
        std::function<void(const PictureSize&)> setPictureSize; // msx, msy
        DiscoverDvds discover = discoverDvds;
        // Where a long start-up search shows its progress; null: the search
        // runs on this thread and shows none.
        SearchDlg* searchDlg = nullptr;
    };

    DvdSource(FormView& view, Needs needs);

    // Start-up steps, in the window's order.
    void listDrives();
    void setStartFolderFromSettings(std::string folder); // "Current selected: "
    void searchAtStartUp(); // rethrows a depth limit that does not convert
    // While the start-up search runs (its progress may be shown).
    bool searching() const { return searching_; }

    // Handlers.
    void LdButtonClick();
    void AutoDVDClick();
    void AutoDirClick();
    void SelDirBtnClick();
    // Ours: the user picked an item of `Times`; the timer's tick (the text
    // may have been typed). Both keep the title note on the title shown.
    void TimesChange();
    void followTimesText();
    // The first activation: the chooser when several folders were found,
    // then the found-DVD note. Later calls do nothing.
    void FormActivate(TOKRightDlg* chooser);

    // Loads one title file's titles (after emptying the list when `clear`);
    // for a DVD image (".iso"), those of every title set in it. A file that
    // is there but cannot be read is told (UnreadFilesError) after the list
    // shows what was read.
    void LoadIfoFile(const std::filesystem::path& file, bool clear);
    // Loads every title file of `dir` (bytes, with a closing separator), the
    // same way.
    void LoadIfoDir(const std::string& dir);

    const std::string& StartFolder() const { return startFolder_; }
    const std::vector<std::string>& FoundDirs() const { return discovery_.foundDirs; }
    const TitleStore& titleStore() const { return titles_.store(); }
    // The frame rate of a running-time text: a loaded title's, else PAL's.
    FrameRateChoice frameRateOf(const std::string& runningTime) const {
        return titles_.frameRateOf(runningTime);
    }
    // What the title whose running time `Times` shows carries (its streams
    // and chapters); nullopt for a typed time, or a title not read so far.
    std::optional<TitleContents> titleInTimes() const;
    // The drives listed, as their bytes.
    const std::vector<std::string>& drives() const { return drives_; }
    // The folder the next "Open IFO" opens in.
    std::filesystem::path openFolder() const;
    // Shows again what the program wrote into `Label32` and `DVDFound`, after
    // the built-in captions were put back.
    void showProgramTexts();

private:
    void setHint(const std::string& hint);
    void showTitles(const TitleList::Loaded& loaded);
    void choose(TOKRightDlg& chooser);
    void showFoundNote();
    void showStartFolder();

    FormView& view_;
    Needs needs_;
    TitleList titles_{TitleList::Details::Read};
    TitleDetailsNote titleNote_{view_};
    std::vector<std::string> drives_; // bytes, in list order
    std::string startFolder_;         // bytes
    DiscoveryOutcome discovery_;      // of the start-up search
    std::string hint_;                // the hint of `Times`: a folder or drive, as bytes
    std::string_view startFolderPrefix_;
    bool noteShown_ = false;
    std::optional<std::string> loadedAtStart_;
    std::optional<std::filesystem::path> lastOpened_; // the last file "Open IFO" loaded
    bool activated_ = false;
    bool searching_ = false;
};

} // namespace kelm
