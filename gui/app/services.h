// SPDX-License-Identifier: GPL-3.0-or-later
// The host services the window uses, each behind one narrow interface so that
// tests can put fakes in their place: the clipboard, the shell's "open this
// link", and every modal interaction (message boxes and dialogs). Paths cross
// these interfaces as paths, never as text.
#pragma once

#include <QString>

#include <filesystem>
#include <optional>
#include <vector>

class QDialog;

namespace kelm {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Replaces the clipboard's content with plain text; throws when the
    // clipboard cannot be opened.
    virtual void setText(const QString& text) = 0;
};

class ShellOpen {
public:
    virtual ~ShellOpen() = default;
    // Hands a target to the desktop's default action; failures are not reported.
    virtual void open(const QString& target) = 0;
};

// One entry of the open-file dialog's filter: "VTS IFO File" with "vts*.ifo".
struct FileFilter {
    QString name;
    QString pattern; // matched in any letter case
};

// What the folder browser asks of the toolkit's folder dialog.
struct FolderBrowseRequest {
    QString title;                          // the instruction above the folder tree
    std::filesystem::path root;             // the top of the tree; empty: the whole namespace
    std::filesystem::path initialSelection; // empty: none
    QString statusText;                     // shown only with a status line
    bool statusLine = false;
    bool editBox = false;
};

class ModalInteraction {
public:
    virtual ~ModalInteraction() = default;
    // An error box: caption, message (plain text), error icon and an OK button.
    virtual void showError(const QString& caption, const QString& message) = 0;
    // Shows a dialog modally; returns QDialog::Accepted or QDialog::Rejected.
    virtual int execDialog(QDialog& dialog) = 0;
    // The toolkit's open-file dialog with its filters, the first chosen, opened
    // in `folder`; a typed name of a missing file is accepted. nullopt when
    // cancelled.
    virtual std::optional<std::filesystem::path> openFile(const std::vector<FileFilter>& filters,
                                                          const std::filesystem::path& folder) = 0;
    // The toolkit's folder dialog; the chosen folder, nullopt when cancelled.
    virtual std::optional<std::filesystem::path>
    browseFolder(const FolderBrowseRequest& request) = 0;
};

} // namespace kelm
