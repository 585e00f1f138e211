// SPDX-License-Identifier: GPL-3.0-or-later
// The DVD title source of the main window: the title list `Times` with its
// "Open IFO" button and found-DVD note on the first page, and the automatic
// detection on the options page (drives, starting folder, depth). It loads
// title files, applies the start-up discovery of the core, offers the
// directory chooser at the first activation and lets the user pick the
// starting folder. Folder and file names are kept as their bytes; a widget
// that shows one keeps the bytes beside the shown text.
#pragma once

#include "core/dvd/discovery.h"
#include "core/dvd/titleloader.h"
#include "gui/app/services.h"
#include "platform/drives.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelm {

class TOKRightDlg;

class DvdFeature {
public:
    struct Needs {
        ModalInteraction* modal = nullptr;
        DriveList* drives = nullptr;
        std::function<void(const PictureSize&)> setPictureSize; // msx, msy
        QWidget* window = nullptr;                              // the folder browser's owner
    };

    // Builds its controls on the first page and on the options page.
    DvdFeature(QWidget* calcPage, QWidget* optionsPage, Needs needs);

    // Start-up steps, in the window's order.
    void listDrives();
    void setStartFolderFromSettings(std::string folder); // "Current selected: "
    void searchAtStartUp(); // rethrows a depth limit that does not convert

    // Handlers.
    void LdButtonClick();
    void AutoDVDClick();
    void AutoDirClick();
    void SelDirBtnClick();
    // The first activation: the chooser when several folders were found,
    // then the found-DVD note. Later calls do nothing.
    void FormActivate(TOKRightDlg* chooser);

    // Loads one title file's titles (after emptying the list when `clear`);
    // for a DVD image (".iso"), those of every title set in it.
    void LoadIfoFile(const std::filesystem::path& file, bool clear);
    // Loads every title file of `dir` (bytes, with a closing separator).
    void LoadIfoDir(const std::string& dir);

    QComboBox* Times() const { return times_; }
    const std::string& StartFolder() const { return startFolder_; }
    const std::vector<std::string>& FoundDirs() const { return discovery_.foundDirs; }
    const TitleStore& titleStore() const { return titleStore_; }
    // The folder the next "Open IFO" opens in.
    std::filesystem::path openFolder() const;

private:
    void setHint(const std::string& hint, bool show);
    // Adds each title set's titles to the list, and its picture size.
    void addLoaded(std::vector<IfoTitles> sets);
    // Offers the folders found at start-up; loads the one chosen.
    void choose(TOKRightDlg& chooser);
    void showFoundNote();

    Needs needs_;
    QLabel* label1_;
    QComboBox* times_;
    QLabel* dvdFound_;
    QPushButton* ldButton_;
    QCheckBox* autoDvd_;
    QListWidget* selDrives_;
    QCheckBox* autoDir_;
    QPushButton* selDirBtn_;
    QLabel* label32_;
    QLabel* label31_;
    QComboBox* dirLevel_;

    TitleStore titleStore_;
    std::string startFolder_;    // bytes
    DiscoveryOutcome discovery_; // of the start-up search
    std::string hint_;           // the hint of `Times`: a folder or drive, as bytes
    std::optional<std::string> loadedAtStart_;
    std::optional<std::filesystem::path> lastOpened_; // the last file "Open IFO" loaded
    bool activated_ = false;
};

} // namespace kelm
