// The host services the window uses, each behind one narrow interface so that
// tests can put fakes in their place: the clipboard, the shell's "open this
// link", and every modal interaction (message boxes and dialogs).
#pragma once

#include <QString>

#include <optional>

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

// What the folder browser asks of the toolkit's folder dialog.
struct FolderBrowseRequest {
    QString title;            // the instruction above the folder tree
    QString root;             // the top of the tree; empty: the whole namespace
    QString initialSelection; // empty: none
    QString statusText;       // shown only with a status line
    bool statusLine = false;
    bool editBox = false;
};

class ModalInteraction {
public:
    virtual ~ModalInteraction() = default;
    // An error box: caption, message, error icon and an OK button.
    virtual void showError(const QString& caption, const QString& message) = 0;
    // Shows a dialog modally; returns QDialog::Accepted or QDialog::Rejected.
    virtual int execDialog(QDialog& dialog) = 0;
    // The toolkit's open-file dialog with one filter, whose wildcard pattern
    // matches names in any letter case; a typed name of a missing file is
    // accepted. nullopt when cancelled.
    virtual std::optional<QString> openFileName(const QString& filterName,
                                                const QString& pattern) = 0;
    // The toolkit's folder dialog; the chosen folder's path, nullopt when cancelled.
    virtual std::optional<QString> browseFolder(const FolderBrowseRequest& request) = 0;
};

} // namespace kelm
