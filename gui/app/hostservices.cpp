// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/hostservices.h"

#include "gui/app/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QUrl>

#ifdef _WIN32
#include "platform/clipboard.h"
#endif

namespace kelm {

// On Windows the text goes through the platform's own clipboard call rather than Qt's. Elsewhere a
// missing Qt clipboard throws, and the exception reaches the caller.
void QtClipboard::setText(const QString& text) {
#ifdef _WIN32
    // Qt only logs a warning when another program holds the clipboard.
    setClipboardText(text.toStdString());
#else
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        throw std::runtime_error("Cannot open clipboard");
    }
    clipboard->setText(text, QClipboard::Clipboard);
#endif
}

void QtShellOpen::open(const QString& target) {
    // The target is parsed as a URL as it stands, and the desktop's handler for its scheme opens
    // it.
    QDesktopServices::openUrl(QUrl(target));
}

std::unique_ptr<QMessageBox> QtModalInteraction::makeErrorBox(const QString& caption,
                                                              const QString& message) {
    // The box's parent is the active window, so it stays over whichever window is in front; with
    // none active it is top-level.
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, caption, message,
                                             QMessageBox::Ok, QApplication::activeWindow());
    box->setTextFormat(Qt::PlainText); // messages carry names from files and settings
    return box;
}

void QtModalInteraction::showError(const QString& caption, const QString& message) {
    makeErrorBox(caption, message)->exec();
}

int QtModalInteraction::execDialog(QDialog& dialog) {
    return dialog.exec();
}

// On Windows the native wide path passes unchanged. Elsewhere the native bytes are decoded as Qt
// decodes file names, and pathFromDialog encodes them back the same way.
QString pathForDialog(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

std::filesystem::path pathFromDialog(const QString& text) {
#ifdef _WIN32
    return std::filesystem::path(text.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(text).toStdString());
#endif
}

namespace {

// "vts*.ifo" as "[vV][tT][sS]*.[iI][fF][oO]": name filters are case-sensitive on
// most systems, while DVD files are usually upper case.
QString anyCase(const QString& pattern) {
    QString out;
    for (const QChar c : pattern) {
        // Each letter with distinct cases becomes a class, lower then upper: "a1" turns into
        // "[aA]1".
        if (c.isLetter() && c.toLower() != c.toUpper()) {
            out += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::optional<std::filesystem::path>
QtModalInteraction::openFile(const std::vector<FileFilter>& filters,
                             const std::filesystem::path& folder) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile); // a typed name need not exist
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    QStringList names;
    for (const FileFilter& filter : filters) {
        // Each filter reads as its name plus its case-free pattern in brackets, the form
        // setNameFilters parses; HideNameFilterDetails shows only the name.
        names << filter.name + QStringLiteral(" (") + anyCase(filter.pattern) + QLatin1Char(')');
    }
    dialog.setNameFilters(names);
    if (!folder.empty()) {
        dialog.setDirectory(pathForDialog(folder));
    }
    // Cancelling, or accepting with nothing selected, gives no path; otherwise only the first
    // selected file is used.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return pathFromDialog(dialog.selectedFiles().front());
}

std::optional<std::filesystem::path>
QtModalInteraction::browseFolder(const FolderBrowseRequest& request) {
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::FileName,
                        request.editBox ? QStringLiteral("Folder:") : QStringLiteral("Folder"));
    // The dialog opens at the initial selection when one is given, else at the root; with neither
    // it keeps Qt's own start folder.
    const std::filesystem::path start =
        !request.initialSelection.empty() ? request.initialSelection : request.root;
    if (!start.empty()) {
        dialog.setDirectory(pathForDialog(start));
    }
    if (!request.root.empty()) {
        // The root becomes the only sidebar entry.
        dialog.setSidebarUrls({QUrl::fromLocalFile(pathForDialog(request.root))});
    }
    // The status text is shown as the dialog's plain tooltip, only when a status line is asked for
    // and there is text.
    if (request.statusLine && !request.statusText.isEmpty()) {
        setPlainToolTip(&dialog, request.statusText);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return pathFromDialog(QDir::toNativeSeparators(dialog.selectedFiles().front()));
}

} // namespace kelm
