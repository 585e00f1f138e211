// SPDX-License-Identifier: GPL-3.0-or-later
// The "Language" page: the interface language files, listed once at start;
// picking one replaces the captions it gives. Names are kept as their bytes
// beside the shown text.
#pragma once

#include "core/app/languages.h"

#include <QLabel>
#include <QListWidget>

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace kelm {

class LanguagePage {
public:
    LanguagePage(QWidget* page, LanguagePlaces places);

    // Lists the language files; the entry named exactly `saved` is selected.
    void listLanguages(const std::string& saved);
    // Applies the saved language at start-up, found as the host finds it.
    void applySaved(QWidget* window, const std::string& saved);
    // The handler of the list: applies the language picked.
    void LanguagesClick(QWidget* window);

    // The selected entry's name and the file its texts come from.
    std::optional<std::string> selectedName() const;
    std::filesystem::path selectedFile() const;

private:
    LanguagePlaces places_;
    QListWidget* languages_;
};

// Sets the captions `file` gives to the named controls below `root` (the
// main window's translatable controls unless told otherwise).
void applyLanguageFile(QWidget* root, const std::filesystem::path& file,
                       std::span<const std::string_view> controls = kMainWindowTranslatable);

} // namespace kelm
