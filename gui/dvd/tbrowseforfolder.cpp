// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dvd/tbrowseforfolder.h"

#include "gui/app/controls.h"
#include "gui/app/hostservices.h"
#include "platform/pathtext.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <array>
#include <utility>

namespace kelm {

namespace {

constexpr std::array<std::pair<TBrowseFlag, std::uint32_t>, 7> kFlagBits{{
    {bf_BrowseForComputer, BIF_BROWSEFORCOMPUTER},
    {bf_BrowseForPrinter, BIF_BROWSEFORPRINTER},
    {bf_DontGoBelowDomain, BIF_DONTGOBELOWDOMAIN},
    {bf_statustext, BIF_STATUSTEXT},
    {bf_ReturnFSanceStors, BIF_RETURNFSANCESTORS},
    {bf_ReturnOnlyFSDIRS, BIF_RETURNONLYFSDIRS},
    {bf_EditBox, BIF_EDITBOX},
}};

// The root locations that stand for a folder of the user's on every host.
constexpr std::array<std::pair<TBrowseLocation, QStandardPaths::StandardLocation>, 6> kUserRoots{{
    {bl_DESKTOP, QStandardPaths::DesktopLocation},
    {bl_DESKTOPDIRECTORY, QStandardPaths::DesktopLocation},
    {bl_PERSONAL, QStandardPaths::DocumentsLocation},
    {bl_PROGRAMS, QStandardPaths::ApplicationsLocation},
    {bl_FONTS, QStandardPaths::FontsLocation},
    {bl_APPDATA, QStandardPaths::GenericDataLocation},
}};

} // namespace

std::filesystem::path specialFolderPath(TBrowseLocation location) {
    QString path;
    for (const auto& [root, standard] : kUserRoots) {
        if (root == location) {
            path = QStandardPaths::writableLocation(standard);
        }
    }
#ifndef Q_OS_WIN
    if (location == bl_DRIVES) {
        path = QDir::rootPath(); // on Windows, "My Computer" is the whole namespace
    }
#endif
    // Any other location has no folder on this host.
    return !path.isEmpty() && QFileInfo(path).isDir() ? pathFromDialog(path)
                                                      : std::filesystem::path();
}

TBrowseForFolder::TBrowseForFolder(QWidget* owner, ModalInteraction& modal)
    : QObject(owner), modal_(modal) {}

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
    case BFFM_INITIALIZED:
        if (data.folderName != nullptr && !data.folderName->empty()) {
            dialog.initialSelection = *data.folderName;
        }
        if (data.statusText != nullptr && !data.statusText->isEmpty()) {
            dialog.statusText = *data.statusText;
        }
        return 0;
    case BFFM_VALIDATEFAILEDA:
        return 1; // the dialog stays open
    default:
        return 0;
    }
}

bool TBrowseForFolder::Execute() {
    FolderBrowseRequest request;
    request.title = Caption;
    if (Root == bl_CUSTOM) {
        request.root = CustomRoot;
    } else if (Root != bl_STANDART) {
        request.root = specialFolderPath(Root);
    }
    callbackData_ = {&FolderName, &StatusText};
    flagWord_ |= BIF_VALIDATE;
    request.statusLine = (flagWord_ & BIF_STATUSTEXT) != 0;
    request.editBox = (flagWord_ & BIF_EDITBOX) != 0;
    BrowseCallback(request, BFFM_INITIALIZED, callbackData_);

    const std::optional<std::filesystem::path> chosen = modal_.browseFolder(request);
    if (!chosen) {
        return false;
    }
    FolderName = *chosen;
    const std::filesystem::path name = chosen->filename();
    displayName_ = shownName(pathToBytes(name.empty() ? *chosen : name));
    return true;
}

} // namespace kelm
