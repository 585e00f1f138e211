// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/languagepage.h"

#include "gui/app/controls.h"
#include "gui/app/pictures.h"
#include "platform/pathtext.h"

#include <QItemSelectionModel>

namespace kelm {

namespace {

// Item data keeps the entry's name and file as raw bytes, so the name compares exactly with the
// saved one and the path never passes through display text.
constexpr int kNameRole = Qt::UserRole + 1;
constexpr int kFileRole = Qt::UserRole + 2;

// Once a language is chosen the list never goes back to none: a click or
// Space with Ctrl would otherwise take the selection away.
class LanguageList final : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override {
        const auto command = QListWidget::selectionCommand(index, event);
        // Only commands that would deselect or toggle are dropped; a plain click's command passes
        // unchanged.
        if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
            return QItemSelectionModel::NoUpdate;
        }
        return command;
    }
};

} // namespace

void applyLanguageFile(QWidget* root, const std::filesystem::path& file,
                       std::span<const std::string_view> controls) {
    // One reading of the file for all the captions.
    const IniFile language(file);
    // Each control–caption pair that readCaptions gives is applied to the control of that object
    // name below root.
    for (const auto& [control, caption] : readCaptions(language, controls)) {
        setCaption(root->findChild<QWidget*>(QString::fromStdString(control)),
                   QString::fromStdString(caption));
    }
}

LanguagePage::LanguagePage(QWidget* page, LanguagePlaces places) : places_(std::move(places)) {
    auto* image7 = makeLabel(page, "Image7", QString(), 96, 0, 129, 105);
    showPicture(image7, "info", 48);
    image7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    languages_ = new LanguageList(page);
    languages_->setObjectName(QStringLiteral("Languages"));
    languages_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Unsorted, so the list keeps the order that listLanguages returns.
    languages_->setSortingEnabled(false);
    languages_->setGeometry(8, 80, 313, 297);
}

void LanguagePage::listLanguages(const std::string& saved) {
    // Signals stay blocked while items are added and the saved one is made current, so selecting
    // it here runs no handler connected to the list.
    const QSignalBlocker quiet(languages_);
    for (const LanguageEntry& entry : kelm::listLanguages(places_)) {
        auto* item = new QListWidgetItem(shownName(entry.name), languages_);
        item->setData(kNameRole, QByteArray::fromStdString(entry.name));
        item->setData(kFileRole, QByteArray::fromStdString(pathToBytes(entry.file)));
        // If several entries carry the saved name, the last of them stays current.
        if (entry.name == saved) {
            languages_->setCurrentItem(item);
        }
    }
}

void LanguagePage::applySaved(QWidget* window, const std::string& saved) {
    // A saved name that savedLanguageFile does not resolve leaves the captions as they are.
    if (const auto file = savedLanguageFile(places_, saved)) {
        applyLanguageFile(window, *file);
    }
}

std::optional<std::string> LanguagePage::selectedName() const {
    const QList<QListWidgetItem*> selected = languages_->selectedItems();
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    return selected.front()->data(kNameRole).toByteArray().toStdString();
}

std::filesystem::path LanguagePage::selectedFile() const {
    const QList<QListWidgetItem*> selected = languages_->selectedItems();
    if (selected.isEmpty()) {
        return {};
    }
    // The bytes stored at listing are turned back into the path with pathFromBytes, never through
    // the shown name.
    return pathFromBytes(selected.front()->data(kFileRole).toByteArray().toStdString());
}

void LanguagePage::LanguagesClick(QWidget* window) {
    const std::filesystem::path file = selectedFile();
    // With nothing selected the path is empty and no captions change.
    if (!file.empty()) {
        applyLanguageFile(window, file);
    }
}

} // namespace kelm
