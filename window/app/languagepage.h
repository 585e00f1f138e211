// SPDX-License-Identifier: GPL-3.0-or-later
// The "Language" page: the interface language files, listed once at start,
// under "English", the built-in captions; picking a file replaces the
// captions it gives, picking "English" puts the built-in ones back. Names are
// kept as their bytes beside the text the list shows.
#pragma once

#include "core/app/languages.h"
#include "window/view.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelm {

class LanguagePage {
public:
    // `programTexts` shows again the texts the program wrote into captions
    // (the starting folder, the found-DVD note) after the built-in ones.
    LanguagePage(FormView& view, LanguagePlaces places, std::function<void()> programTexts);

    // Lists the language files; the entry named exactly `saved` is selected,
    // and the built-in row when no language is saved (its captions are the
    // ones shown).
    void listLanguages(const std::string& saved);
    // Applies the saved language at start-up, found as the host finds it.
    void applySaved(const std::string& saved);
    // The handler of the list: applies the language picked.
    void LanguagesClick();

    // The selected entry's name (empty for the built-in captions, once the
    // user has picked them; nullopt, so nothing is saved, while they are only
    // selected because no language was saved) and the file its texts come
    // from (empty for none).
    std::optional<std::string> selectedName() const;
    std::filesystem::path selectedFile() const;
    bool builtInSelected() const;

private:
    const LanguageEntry* selected() const;

    FormView& view_;
    LanguagePlaces places_;
    std::function<void()> programTexts_;
    std::vector<LanguageEntry> entries_; // as listed, after the built-in row
    bool picked_ = false;                // the user has picked a row
};

} // namespace kelm
