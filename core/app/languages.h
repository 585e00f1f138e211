// Interface language files: "*.lang" profile files whose section "Language"
// maps control names to captions.
#pragma once

#include "core/app/inifile.h"

#include <array>
#include <filesystem>
#include <map>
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

// Every entry of `folder` named "*.lang" (case ignored), hidden ones and
// folders included, in name order with case ignored.
std::vector<std::string> listLanguageFiles(const std::filesystem::path& folder);

// A name with a path separator or ".." could reach outside the folder it is
// looked up in.
bool isBareFileName(std::string_view name);

// The non-empty captions that `file` gives for the named controls.
std::map<std::string, std::string> readCaptions(const IniFile& file,
                                                std::span<const std::string_view> controls);

} // namespace kelm
