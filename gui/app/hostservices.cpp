#include "gui/app/hostservices.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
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

void QtShellOpen::open(const QString& target) { QDesktopServices::openUrl(QUrl(target)); }

void QtModalInteraction::showError(const QString& caption, const QString& message) {
    QMessageBox box(QMessageBox::Critical, caption, message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

} // namespace kelm

namespace kelm {

int QtModalInteraction::execDialog(QDialog& dialog) { return dialog.exec(); }

} // namespace kelm
