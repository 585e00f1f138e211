// SPDX-License-Identifier: GPL-3.0-or-later
// The host services the window layer needs, each behind one narrow interface
// in plain types, so that each front end gives its own and tests give fakes:
// the clipboard, the shell's "open this link", and every modal interaction
// (the error box, the open-file and folder dialogs, and showing one of the
// program's own dialogs). Texts are UTF-8; paths are paths, never text.
#pragma once

#include "window/view.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Replaces the clipboard's content with plain text; throws when the
    // clipboard cannot be opened.
    virtual void setText(std::string_view text) = 0;
};

class ShellOpen {
public:
    virtual ~ShellOpen() = default;
    // Hands a target to the desktop's default action; failures are not reported.
    virtual void open(std::string_view target) = 0;
};

// One entry of the open-file dialog's filter: "VTS IFO File" with "vts*.ifo".
struct FileFilter {
    std::string name;
    std::string pattern; // matched in any letter case
};

// A place the folder browser's tree can start from; the host maps it to its
// own folder, or to none.
enum class RootPlace : std::uint8_t {
    Desktop,
    Programs,
    Controls,
    Printers,
    Personal,
    Favorites,
    Startup,
    Recent,
    SendTo,
    BitBucket,
    StartMenu,
    DesktopDirectory,
    Drives,
    Network,
    NetHood,
    Fonts,
    Templates,
    CommonStartMenu,
    CommonPrograms,
    CommonStartup,
    CommonDesktopDirectory,
    AppData,
    PrintHood,
};

// What the folder browser asks of the host's folder dialog.
struct FolderBrowseRequest {
    std::string title;                      // the instruction above the folder tree
    std::optional<RootPlace> rootPlace;     // the top of the tree...
    std::filesystem::path customRoot;       // ...or this folder; neither: the whole namespace
    std::filesystem::path initialSelection; // empty: none
    std::string statusText;                 // shown only with a status line
    // What the dialog offers and takes.
    bool statusLine = false;      // a line for the status text
    bool editBox = false;         // a box to type a folder's name into
    bool validateTyped = false;   // a typed name that is no folder keeps it open
    bool onlyFileSystem = false;  // only folders of the file system can be chosen
    bool onlyFileSystemAncestors = false;
    bool notBelowDomain = false;  // no network folders below the domain
    bool computers = false;       // computers are chosen, not folders
    bool printers = false;        // printers are chosen, not folders
};

struct ChosenFolder {
    std::filesystem::path path; // empty for a place with no file-system path
    std::string displayName;    // as the dialog names it
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The error box: caption, message (plain text), error icon and an OK button.
    virtual void showError(std::string_view caption, std::string_view message) = 0;
    // The host's open-file dialog with its filters, the first chosen, opened in
    // `folder`; a typed name of a missing file is accepted. nullopt: cancelled.
    virtual std::optional<std::filesystem::path> openFile(const std::vector<FileFilter>& filters,
                                                          const std::filesystem::path& folder) = 0;
    // The host's folder dialog; nullopt when cancelled.
    virtual std::optional<ChosenFolder> browseFolder(const FolderBrowseRequest& request) = 0;
    // Shows one of the program's dialogs modally until it ends (OK, Cancel,
    // Esc or its close box); returns mrOk or mrCancel.
    virtual int showModal(FormView& dialog) = 0;
};

} // namespace kelm
