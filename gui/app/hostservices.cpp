#include "gui/app/hostservices.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace kelm {

void QtClipboard::setText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        throw std::runtime_error("Cannot open clipboard");
    }
    clipboard->setText(text, QClipboard::Clipboard);
}

void QtShellOpen::open(const QString& target) {
    QDesktopServices::openUrl(QUrl(target));
}

void QtModalInteraction::showError(const QString& caption, const QString& message) {
    QMessageBox box(QMessageBox::Critical, caption, message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

} // namespace kelm

namespace kelm {

int QtModalInteraction::execDialog(QDialog& dialog) {
    return dialog.exec();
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

} // namespace

std::optional<QString> QtModalInteraction::openFileName(const QString& filterName,
                                                        const QString& pattern) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile); // a typed name need not exist
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(filterName + QStringLiteral(" (") + anyCase(pattern) + QLatin1Char(')'));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front();
}

} // namespace kelm

namespace kelm {

std::optional<QString> QtModalInteraction::browseFolder(const FolderBrowseRequest& request) {
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::FileName,
                        request.editBox ? QStringLiteral("Folder:") : QStringLiteral("Folder"));
    const QString start =
        !request.initialSelection.isEmpty() ? request.initialSelection : request.root;
    if (!start.isEmpty()) {
        dialog.setDirectory(start);
    }
    if (!request.root.isEmpty()) {
        dialog.setSidebarUrls({QUrl::fromLocalFile(request.root)});
    }
    if (request.statusLine && !request.statusText.isEmpty()) {
        dialog.setToolTip(request.statusText);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QDir::toNativeSeparators(dialog.selectedFiles().front());
}

} // namespace kelm
