// SPDX-License-Identifier: GPL-3.0-or-later
// The real host services under Qt: the clipboard, the desktop's "open", the
// error box, the file and folder dialogs, and showing the program's own
// dialogs modally.
#pragma once

#include "window/host.h"

#include <QMessageBox>
#include <QString>

#include <filesystem>
#include <memory>

namespace kelm {

class QtClipboard final : public Clipboard {
public:
    void setText(std::string_view text) override;
};

class QtShellOpen final : public ShellOpen {
public:
    void open(std::string_view target) override;
};

class QtDialogs final : public Dialogs {
public:
    void showError(std::string_view caption, std::string_view message) override;
    std::optional<std::filesystem::path> openFile(const std::vector<FileFilter>& filters,
                                                  const std::filesystem::path& folder) override;
    std::optional<ChosenFolder> browseFolder(const FolderBrowseRequest& request) override;
    int showModal(FormView& dialog) override;

    // The error box as it is shown, for a look without showing it.
    static std::unique_ptr<QMessageBox> makeErrorBox(const QString& caption,
                                                     const QString& message);
};

// The host folder that stands for a place of the shell; empty when the host
// has no such folder (the dialog then shows the whole namespace).
std::filesystem::path specialFolderPath(RootPlace place);

// A path as Qt's file dialogs take it, and back. These are the only places a
// path becomes text: Qt's dialogs know no other kind of name.
QString pathForDialog(const std::filesystem::path& path);
std::filesystem::path pathFromDialog(const QString& text);

} // namespace kelm
