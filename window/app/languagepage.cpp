// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/app/languagepage.h"

#include "window/app/captions.h"
#include "window/mainform.h"
#include "window/shown.h"

namespace kelm {

namespace {
using namespace main_controls;
// The first row: the captions the program is built with.
constexpr std::string_view kBuiltIn = "English";
} // namespace

LanguagePage::LanguagePage(FormView& view, LanguagePlaces places,
                           std::function<void()> programTexts)
    : view_(view), places_(std::move(places)), programTexts_(std::move(programTexts)) {}

void LanguagePage::listLanguages(const std::string& saved) {
    // The entries are kept so that selected() can map a list row back to one: row r of the list is
    // entry r - 1, since row 0 is the built-in captions.
    entries_ = kelm::listLanguages(places_);
    std::vector<std::string> rows{std::string(kBuiltIn)};
    int selected = -1;
    for (const LanguageEntry& entry : entries_) {
        if (entry.name == saved) {
            // Taken before the push, so it is the row the entry is about to get: with only the
            // built-in row listed, a first match gets row 1. If several entries carry the saved
            // name, the last one is selected.
            selected = static_cast<int>(rows.size());
        }
        rows.push_back(shownName(entry.name));
    }
    // An empty name means no language was saved, so the built-in row wins; a saved name that
    // matches no entry leaves `selected` at -1 and no row is selected.
    if (saved.empty()) {
        selected = 0;
    }
    view_.setItems(Languages, rows);
    if (selected >= 0) {
        view_.setItemIndex(Languages, selected);
    }
}

void LanguagePage::applySaved(const std::string& saved) {
    // When the saved language cannot be found there is no file, and the captions stay as they are.
    if (const auto file = savedLanguageFile(places_, saved)) {
        applyLanguageFile(view_, *file);
    }
}

const LanguageEntry* LanguagePage::selected() const {
    // Row 0, the built-in row, and any lower index give a negative row and so no entry.
    const int row = view_.itemIndex(Languages) - 1;
    if (row < 0 || static_cast<std::size_t>(row) >= entries_.size()) {
        return nullptr;
    }
    return &entries_[static_cast<std::size_t>(row)];
}

bool LanguagePage::builtInSelected() const {
    return view_.itemIndex(Languages) == 0;
}

std::optional<std::string> LanguagePage::selectedName() const {
    if (const LanguageEntry* entry = selected()) {
        return entry->name;
    }
    // picked_ tells an explicit choice of the built-in captions, saved as an empty name, from the
    // built-in row being selected only because nothing was saved, which gives nullopt.
    if (builtInSelected() && picked_) {
        return std::string(); // saved as no language
    }
    return std::nullopt;
}

std::filesystem::path LanguagePage::selectedFile() const {
    if (const LanguageEntry* entry = selected()) {
        return entry->file;
    }
    return {};
}

void LanguagePage::LanguagesClick() {
    picked_ = true;
    // Putting the built-in captions back also overwrites texts the program wrote into captions, so
    // programTexts_ writes those again afterwards.
    if (builtInSelected()) {
        applyBuiltInCaptions(view_);
        if (programTexts_) {
            programTexts_();
        }
        return;
    }
    const std::filesystem::path file = selectedFile();
    // With no entry selected the path is empty and nothing is applied.
    if (!file.empty()) {
        applyLanguageFile(view_, file);
    }
}

} // namespace kelm
