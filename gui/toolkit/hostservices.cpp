// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/toolkit/hostservices.h"

#include "gui/toolkit/controls.h"
#include "gui/toolkit/formwindows.h"
#include "platform/pathtext.h"
#include "window/dvd/tbrowseforfolder.h"
#include "window/shown.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <array>
#include <utility>

#ifdef _WIN32
#include "platform/clipboard.h"
#endif

namespace kelm {

void QtClipboard::setText(std::string_view text) {
#ifdef _WIN32
    // Qt only logs a warning when another program holds the clipboard.
    setClipboardText(std::string(text));
#else
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        throw std::runtime_error("Cannot open clipboard");
    }
    clipboard->setText(qtText(text), QClipboard::Clipboard);
#endif
}

void QtShellOpen::open(std::string_view target) {
    QDesktopServices::openUrl(QUrl(qtText(target)));
}

std::unique_ptr<QMessageBox> QtDialogs::makeErrorBox(const QString& caption,
                                                     const QString& message) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, caption, message,
                                             QMessageBox::Ok, QApplication::activeWindow());
    box->setTextFormat(Qt::PlainText); // messages carry names from files and settings
    return box;
}

void QtDialogs::showError(std::string_view caption, std::string_view message) {
    makeErrorBox(qtText(caption), qtText(message))->exec();
}

int QtDialogs::showModal(FormView& dialog) {
    return dialogOf(dialog)->exec() == QDialog::Accepted ? mrOk : mrCancel;
}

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
        if (c.isLetter() && c.toLower() != c.toUpper()) {
            out += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        } else {
            out += c;
        }
    }
    return out;
}

// The places that stand for a folder of the user's on every host.
constexpr std::array<std::pair<RootPlace, QStandardPaths::StandardLocation>, 6> kUserPlaces{{
    {RootPlace::Desktop, QStandardPaths::DesktopLocation},
    {RootPlace::DesktopDirectory, QStandardPaths::DesktopLocation},
    {RootPlace::Personal, QStandardPaths::DocumentsLocation},
    {RootPlace::Programs, QStandardPaths::ApplicationsLocation},
    {RootPlace::Fonts, QStandardPaths::FontsLocation},
    {RootPlace::AppData, QStandardPaths::GenericDataLocation},
}};

} // namespace

std::filesystem::path specialFolderPath(RootPlace place) {
    QString path;
    for (const auto& [root, standard] : kUserPlaces) {
        if (root == place) {
            path = QStandardPaths::writableLocation(standard);
        }
    }
#ifndef Q_OS_WIN
    if (place == RootPlace::Drives) {
        path = QDir::rootPath(); // on Windows, "My Computer" is the whole namespace
    }
#endif
    // Any other place has no folder on this host.
    return !path.isEmpty() && QFileInfo(path).isDir() ? pathFromDialog(path)
                                                      : std::filesystem::path();
}

std::optional<std::filesystem::path> QtDialogs::openFile(const std::vector<FileFilter>& filters,
                                                         const std::filesystem::path& folder) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile); // a typed name need not exist
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    QStringList names;
    for (const FileFilter& filter : filters) {
        names << qtText(filter.name) + QStringLiteral(" (") + anyCase(qtText(filter.pattern)) +
                     QLatin1Char(')');
    }
    dialog.setNameFilters(names);
    if (!folder.empty()) {
        dialog.setDirectory(pathForDialog(folder));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return pathFromDialog(dialog.selectedFiles().front());
}

std::optional<ChosenFolder> QtDialogs::browseFolder(const FolderBrowseRequest& request) {
    QFileDialog dialog(QApplication::activeWindow(), qtText(request.title));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    const bool editBox = request.editBox;
    dialog.setLabelText(QFileDialog::FileName,
                        editBox ? QStringLiteral("Folder:") : QStringLiteral("Folder"));
    const std::filesystem::path root =
        request.rootPlace ? specialFolderPath(*request.rootPlace) : request.customRoot;
    const std::filesystem::path start =
        !request.initialSelection.empty() ? request.initialSelection : root;
    if (!start.empty()) {
        dialog.setDirectory(pathForDialog(start));
    }
    if (!root.empty()) {
        dialog.setSidebarUrls({QUrl::fromLocalFile(pathForDialog(root))});
    }
    if (request.statusLine && !request.statusText.empty()) {
        dialog.setToolTip(plainToolTip(qtText(request.statusText)));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    ChosenFolder chosen;
    chosen.path = pathFromDialog(QDir::toNativeSeparators(dialog.selectedFiles().front()));
    const std::filesystem::path name = chosen.path.filename();
    chosen.displayName = shownName(pathToBytes(name.empty() ? chosen.path : name));
    return chosen;
}

} // namespace kelm
