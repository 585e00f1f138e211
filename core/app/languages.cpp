// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/languages.h"

#include "platform/nameorder.h"
#include "platform/pathtext.h"
#include "platform/wildcard.h"

#include <algorithm>

namespace kelm {

std::vector<std::string> listLanguageFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = pathToBytes(it->path().filename());
        // Hidden entries and folders count too, so this is not the DVD search's listing.
        if (matchesPattern(name, "*.lang")) {
            names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end(), nameOrderLess);
    return names;
}

bool isBareFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           std::none_of(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\'; });
}

std::optional<std::filesystem::path> findLanguageFile(const std::filesystem::path& folder,
                                                      std::string_view name) {
    if (!isBareFileName(name)) {
        return std::nullopt;
    }
    std::error_code ec;
    const std::filesystem::path exact = folder / pathFromBytes(name);
    if (std::filesystem::exists(exact, ec)) {
        return exact;
    }
    // A saved name may differ from the file's in letter case only, as on
    // Windows; the first such name in name order is taken.
    std::optional<std::string> match;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string entry = pathToBytes(it->path().filename());
        if (equalIgnoringCase(entry, name) && (!match || nameOrderLess(entry, *match))) {
            match = std::move(entry);
        }
    }
    if (!match) {
        return std::nullopt;
    }
    return folder / pathFromBytes(*match);
}

std::vector<LanguageEntry> listLanguages(const LanguagePlaces& places) {
    std::map<std::string, std::filesystem::path> byName;
    for (const std::filesystem::path& folder : places.listFrom) {
        for (const std::string& name : listLanguageFiles(folder)) {
            byName[name] = places.readFrom.value_or(folder) / pathFromBytes(name);
        }
    }
    std::vector<LanguageEntry> entries;
    for (auto& [name, file] : byName) {
        entries.push_back({name, std::move(file)});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const LanguageEntry& a, const LanguageEntry& b) {
                         return nameOrderLess(a.name, b.name);
                     });
    return entries;
}

std::optional<std::filesystem::path> savedLanguageFile(const LanguagePlaces& places,
                                                       std::string_view name) {
    if (places.readFrom) {
        return findLanguageFile(*places.readFrom, name);
    }
    for (auto it = places.listFrom.rbegin(); it != places.listFrom.rend(); ++it) {
        if (auto file = findLanguageFile(*it, name)) {
            return file;
        }
    }
    return std::nullopt;
}

std::map<std::string, std::string> readCaptions(const IniFile& file,
                                                std::span<const std::string_view> controls) {
    std::map<std::string, std::string> captions;
    for (std::string_view control : controls) {
        std::string caption = file.readString(kLanguageSection, control, "");
        if (!caption.empty()) {
            captions.emplace(control, std::move(caption));
        }
    }
    return captions;
}

} // namespace kelm
