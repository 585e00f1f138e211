// SPDX-License-Identifier: GPL-3.0-or-later
// The real host services under Win32: the clipboard (the platform layer's,
// which opens it itself), the shell's default action (ShellExecuteW), the
// error box (MessageBoxW), the system's open dialog (GetOpenFileNameW), the
// shell's folder browser (SHBrowseForFolderW) and the program's own dialogs
// shown modally. Wide functions only; paths go to and from the system as
// UTF-16 paths, never through a code page. The shell, COM and the common
// dialogs are loaded when first used (systemlibrary.h), COM's apartment
// started for the folder browser.
#pragma once

#include "window/host.h"

#include <windows.h>

#include <string>
#include <vector>

namespace kelm {

class Win32Clipboard final : public Clipboard {
public:
    void setText(std::string_view text) override;
};

class Win32ShellOpen final : public ShellOpen {
public:
    void open(std::string_view target) override;
};

class Win32Dialogs final : public Dialogs {
public:
    Win32Dialogs() = default;
    ~Win32Dialogs() override;
    Win32Dialogs(const Win32Dialogs&) = delete;
    Win32Dialogs& operator=(const Win32Dialogs&) = delete;

    void showError(std::string_view caption, std::string_view message) override;
    std::optional<std::filesystem::path> openFile(const std::vector<FileFilter>& filters,
                                                  const std::filesystem::path& folder) override;
    std::optional<ChosenFolder> browseFolder(const FolderBrowseRequest& request) override;
    int showModal(FormView& dialog) override;

private:
    bool apartment_ = false; // COM started on this thread for the folder browser
};

// The open dialog's filter string: each name and pattern, then "All files",
// each part ending in NUL and the whole in a second NUL.
std::wstring openFilterText(const std::vector<FileFilter>& filters);

// The window the system's dialogs belong to: the active one of ours.
HWND dialogOwner();

} // namespace kelm
