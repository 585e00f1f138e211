// SPDX-License-Identifier: GPL-3.0-or-later
// The folder browser component: the caller sets the initial folder, texts,
// flags and root, calls Execute, and reads back the chosen folder. The flags
// live in a flag word of the shell's bit values, so bits they do not map
// stay as they are; the host's dialog gets them as the request's fields.
#pragma once

#include "window/host.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

namespace kelm {

enum TBrowseFlag {
    bf_BrowseForComputer,
    bf_BrowseForPrinter,
    bf_DontGoBelowDomain,
    bf_statustext,
    bf_ReturnFSanceStors,
    bf_ReturnOnlyFSDIRS,
    bf_EditBox,
};
using TBrowseFlags = std::set<TBrowseFlag>;

enum TBrowseLocation {
    bl_STANDART,
    bl_CUSTOM,
    bl_DESKTOP,
    bl_PROGRAMS,
    bl_CONTROLS,
    bl_PRINTERS,
    bl_PERSONAL,
    bl_FAVORITES,
    bl_STARTUP,
    bl_RECENT,
    bl_SENDTO,
    bl_BITBUCKET,
    bl_STARTMENU,
    bl_DESKTOPDIRECTORY,
    bl_DRIVES,
    bl_NETWORK,
    bl_NETHOOD,
    bl_FONTS,
    bl_TEMPLATES,
    bl_COMMON_STARTMENU,
    bl_COMMON_PROGRAMS,
    bl_COMMON_STARTUP,
    bl_COMMON_DESKTOPDIRECTORY,
    bl_APPDATA,
    bl_PRINTHOOD,
};

// The bit of each flag in the flag word, and the one Execute adds so that a
// typed name that is no folder keeps the dialog open.
namespace browse_bits {
inline constexpr std::uint32_t ReturnOnlyFsDirs = 0x0001;
inline constexpr std::uint32_t DontGoBelowDomain = 0x0002;
inline constexpr std::uint32_t StatusText = 0x0004;
inline constexpr std::uint32_t ReturnFsAncestors = 0x0008;
inline constexpr std::uint32_t EditBox = 0x0010;
inline constexpr std::uint32_t Validate = 0x0020;
inline constexpr std::uint32_t BrowseForComputer = 0x1000;
inline constexpr std::uint32_t BrowseForPrinter = 0x2000;
} // namespace browse_bits

// The messages the dialog sends its callback.
namespace browse_messages {
inline constexpr unsigned Initialized = 1;
inline constexpr unsigned SelectionChanged = 2;
inline constexpr unsigned ValidateFailed = 3;
} // namespace browse_messages

// The request's fields for the flag word.
void applyFlagWord(FolderBrowseRequest& request, std::uint32_t word);

// The shell's place for a root location; nullopt for bl_STANDART and bl_CUSTOM.
std::optional<RootPlace> rootPlaceOf(TBrowseLocation location);

class TBrowseForFolder {
public:
    // The texts the dialog's callback reads while it is open.
    struct CallbackData {
        const std::filesystem::path* folderName = nullptr;
        const std::string* statusText = nullptr;
    };

    explicit TBrowseForFolder(Dialogs& dialogs) : dialogs_(dialogs) {}

    const std::string& DisplayName() const { return displayName_; }
    std::string StatusText = "Plase select folder"; // sic, as the dialog always said
    std::filesystem::path FolderName = "C:\\";
    TBrowseLocation Root = bl_STANDART;
    std::string Caption = "Select Folder";
    std::filesystem::path CustomRoot; // the root for bl_CUSTOM; empty: none

    TBrowseFlags Flags() const;
    void setFlags(const TBrowseFlags& flags);
    std::uint32_t flagWord() const { return flagWord_; }
    void setFlagWord(std::uint32_t word) { flagWord_ = word; }

    // Shows the folder dialog; true when a folder was chosen.
    bool Execute();

    // Prepares the dialog when it opens (initial selection, status text) and
    // keeps it open after an invalid typed name.
    static int BrowseCallback(FolderBrowseRequest& dialog, unsigned message,
                              const CallbackData& data);

private:
    Dialogs& dialogs_;
    std::uint32_t flagWord_ = 0;
    std::string displayName_;
    CallbackData callbackData_;
};

} // namespace kelm
