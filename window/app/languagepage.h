// SPDX-License-Identifier: GPL-3.0-or-later
// The "Language" page: the interface language files, listed once at start;
// picking one replaces the captions it gives. Names are kept as their bytes
// beside the text the list shows.
#pragma once

#include "core/app/languages.h"
#include "window/view.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kelm {

class LanguagePage {
public:
    LanguagePage(FormView& view, LanguagePlaces places);

    // Lists the language files; the entry named exactly `saved` is selected.
    void listLanguages(const std::string& saved);
    // Applies the saved language at start-up, found as the host finds it.
    void applySaved(const std::string& saved);
    // The handler of the list: applies the language picked.
    void LanguagesClick();

    // The selected entry's name and the file its texts come from.
    std::optional<std::string> selectedName() const;
    std::filesystem::path selectedFile() const;

private:
    const LanguageEntry* selected() const;

    FormView& view_;
    LanguagePlaces places_;
    std::vector<LanguageEntry> entries_; // as listed
};

} // namespace kelm
