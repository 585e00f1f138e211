// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/dvd/tbrowseforfolder.h"

#include <array>
#include <utility>

namespace kelm {

namespace {

using namespace browse_bits;

constexpr std::array<std::pair<TBrowseFlag, std::uint32_t>, 7> kFlagBits{{
    {bf_BrowseForComputer, BrowseForComputer},
    {bf_BrowseForPrinter, BrowseForPrinter},
    {bf_DontGoBelowDomain, DontGoBelowDomain},
    {bf_statustext, StatusText},
    {bf_ReturnFSanceStors, ReturnFsAncestors},
    {bf_ReturnOnlyFSDIRS, ReturnOnlyFsDirs},
    {bf_EditBox, EditBox},
}};

// In the order of TBrowseLocation from bl_DESKTOP on.
constexpr std::array<RootPlace, 23> kRootPlaces{
    RootPlace::Desktop,        RootPlace::Programs,      RootPlace::Controls,
    RootPlace::Printers,       RootPlace::Personal,      RootPlace::Favorites,
    RootPlace::Startup,        RootPlace::Recent,        RootPlace::SendTo,
    RootPlace::BitBucket,      RootPlace::StartMenu,     RootPlace::DesktopDirectory,
    RootPlace::Drives,         RootPlace::Network,       RootPlace::NetHood,
    RootPlace::Fonts,          RootPlace::Templates,     RootPlace::CommonStartMenu,
    RootPlace::CommonPrograms, RootPlace::CommonStartup, RootPlace::CommonDesktopDirectory,
    RootPlace::AppData,        RootPlace::PrintHood,
};
static_assert(bl_PRINTHOOD - bl_DESKTOP + 1 == kRootPlaces.size());

} // namespace

void applyFlagWord(FolderBrowseRequest& request, std::uint32_t word) {
    const auto has = [word](std::uint32_t bit) { return (word & bit) != 0; };
    request.statusLine = has(StatusText);
    request.editBox = has(EditBox);
    request.validateTyped = has(Validate);
    request.onlyFileSystem = has(ReturnOnlyFsDirs);
    request.onlyFileSystemAncestors = has(ReturnFsAncestors);
    request.notBelowDomain = has(DontGoBelowDomain);
    request.computers = has(BrowseForComputer);
    request.printers = has(BrowseForPrinter);
}

std::optional<RootPlace> rootPlaceOf(TBrowseLocation location) {
    if (location < bl_DESKTOP || location > bl_PRINTHOOD) {
        return std::nullopt;
    }
    return kRootPlaces[static_cast<std::size_t>(location - bl_DESKTOP)];
}

TBrowseFlags TBrowseForFolder::Flags() const {
    TBrowseFlags flags;
    for (const auto& [flag, bit] : kFlagBits) {
        if ((flagWord_ & bit) != 0) {
            flags.insert(flag);
        }
    }
    return flags;
}

void TBrowseForFolder::setFlags(const TBrowseFlags& flags) {
    for (const auto& [flag, bit] : kFlagBits) {
        if (flags.count(flag) != 0) {
            flagWord_ |= bit;
        } else {
            flagWord_ &= ~bit;
        }
    }
}

int TBrowseForFolder::BrowseCallback(FolderBrowseRequest& dialog, unsigned message,
                                     const CallbackData& data) {
    switch (message) {
    case browse_messages::Initialized:
        if (data.folderName != nullptr && !data.folderName->empty()) {
            dialog.initialSelection = *data.folderName;
        }
        if (data.statusText != nullptr && !data.statusText->empty()) {
            dialog.statusText = *data.statusText;
        }
        return 0;
    case browse_messages::ValidateFailed:
        return 1; // the dialog stays open
    default:
        return 0;
    }
}

bool TBrowseForFolder::Execute() {
    FolderBrowseRequest request;
    request.title = Caption;
    if (Root == bl_CUSTOM) {
        request.customRoot = CustomRoot;
    } else {
        request.rootPlace = rootPlaceOf(Root);
    }
    callbackData_ = {&FolderName, &StatusText};
    flagWord_ |= Validate;
    applyFlagWord(request, flagWord_);
    BrowseCallback(request, browse_messages::Initialized, callbackData_);

    const std::optional<ChosenFolder> chosen = dialogs_.browseFolder(request);
    if (!chosen) {
        return false;
    }
    FolderName = chosen->path;
    displayName_ = chosen->displayName;
    return true;
}

} // namespace kelm
