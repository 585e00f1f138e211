// SPDX-License-Identifier: GPL-3.0-or-later
// The real host services: Qt's clipboard, desktop services, message box and
// file dialogs.
#pragma once

#include "gui/app/services.h"

#include <QMessageBox>
#include <QWidget>

#include <memory>

namespace kelm {

class QtClipboard final : public Clipboard {
public:
    void setText(const QString& text) override;
};

class QtShellOpen final : public ShellOpen {
public:
    void open(const QString& target) override;
};

class QtModalInteraction final : public ModalInteraction {
public:
    void showError(const QString& caption, const QString& message) override;
    int execDialog(QDialog& dialog) override;
    std::optional<std::filesystem::path> openFile(const std::vector<FileFilter>& filters,
                                                  const std::filesystem::path& folder) override;
    std::optional<std::filesystem::path> browseFolder(const FolderBrowseRequest& request) override;

    // The error box as it is shown, for a look without showing it.
    static std::unique_ptr<QMessageBox> makeErrorBox(const QString& caption,
                                                     const QString& message);
};

// A path as Qt's file dialogs take it, and back. These are the only places a
// path becomes text: Qt's dialogs know no other kind of name.
QString pathForDialog(const std::filesystem::path& path);
std::filesystem::path pathFromDialog(const QString& text);

} // namespace kelm
