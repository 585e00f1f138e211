// SPDX-License-Identifier: GPL-3.0-or-later
// Interface language files: "*.lang" profile files whose section "Language"
// maps control names to captions. File names are bytes, as the file system
// gives them.
#pragma once

#include "core/app/typedinifile.h"

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

inline constexpr const char* kLanguageSection = "Language";

// The labels, check boxes and buttons of the main window whose captions a
// language file may replace.
inline constexpr std::array<std::string_view, 42> kMainWindowTranslatable{
    // "Kelm's Calc"
    "Label1", "DVDFound", "Label2", "Label3", "Label4", "Label5", "Label15", "Label6", "Label17",
    "Label7", "Label16", "LdButton", "button2", "AlgoOptions",
    // "Kelm's Propos"
    "Label18", "Label22", "Label8", "Label19", "Label24", "Label20", "Label21", "Label25",
    "Label26", "BitBtn1",
    // "Kelm's Audio"
    "Label23", "Label27",
    // "Options"
    "Label32", "Label31", "AutoCalc", "AutoInsert", "AutoDVD", "AutoDir", "SelDirBtn",
    // "About"
    "Label9", "Label28", "Label29", "Label30", "Label10", "Label11", "Label13", "Label12",
    "Label14"};

// The labels of the Dezara options dialog.
inline constexpr std::array<std::string_view, 3> kDezaraTranslatable{"RLabel1", "RLabel2",
                                                                     "RLabel3"};

// The names of every entry of `folder` named "*.lang" (case ignored), hidden
// ones and folders included, in name order with case ignored.
std::vector<std::string> listLanguageFiles(const std::filesystem::path& folder);

// A name that could reach outside the folder it is looked up in: empty, "."
// or "..", or holding a path separator. ("a..b.lang" is a bare name.)
bool isBareFileName(std::string_view name);

// The file `name` in `folder`: the entry of exactly that name, else one whose
// name differs only in letter case; nullopt for a name that is not bare or
// that no entry has.
std::optional<std::filesystem::path> findLanguageFile(const std::filesystem::path& folder,
                                                      std::string_view name);

// Where language files are listed and where their texts are read.
struct LanguagePlaces {
    std::vector<std::filesystem::path> listFrom;   // listed in this order; a later folder's
                                                   // file takes the place of an earlier one's
    std::optional<std::filesystem::path> readFrom; // every name is read here; nullopt: where listed
};

struct LanguageEntry {
    std::string name;           // the bare file name, as bytes
    std::filesystem::path file; // where its texts are read
};

// The language files of every listing folder, in name order with case ignored.
std::vector<LanguageEntry> listLanguages(const LanguagePlaces& places);

// The file a saved language name is applied from: its exact name, else one
// that differs only in letter case; nullopt when there is none.
std::optional<std::filesystem::path> savedLanguageFile(const LanguagePlaces& places,
                                                       std::string_view name);

// The non-empty captions that `file` gives for the named controls.
std::map<std::string, std::string> readCaptions(const IniFile& file,
                                                std::span<const std::string_view> controls);

} // namespace kelm
