// The user's choices kept in KelmCalc6.ini, section "Settings": the keys, their
// defaults and the order in which they are read and written.
#pragma once

#include "core/app/inifile.h"

#include <optional>
#include <string>
#include <vector>

namespace kelm {

inline constexpr const char* kSettingsFileName = "KelmCalc6.ini";
inline constexpr const char* kSettingsSection = "Settings";

struct Settings {
    std::string audioBitrate = "96";
    std::string numberCds = "1";
    std::string cdSize = "700";
    int movieTimeAlgorithm = 0; // item index; -1 when nothing is selected
    std::string outputScreenX = "800";
    std::string outputScreenY = "600";
    std::string percentual = "75";
    int screenSizeAlgorithm = 0;
    // Read: the saved name or empty. Written only when an entry is selected.
    std::optional<std::string> language;
    bool autoCalc = true;
    bool autoInsert = true;
    bool autoDvd = true;
    bool autoDir = true;
    std::string startDir;
    std::string dirLevel = "1";
    std::vector<bool> dvdSel; // check mark per drive list position
};

// "C:\" on Windows; elsewhere the home folder with a closing separator.
std::string defaultStartFolder(const std::string& homeFolder);

// Reads every key in order; `driveCount` "DVDSel" keys. Missing keys, and
// item indices that are not integers, give the defaults.
Settings readSettings(const IniFile& file, std::size_t driveCount,
                      const std::string& defaultStartDir);

// Writes every key in order, "Language" last and only when it has a value.
void writeSettings(IniFile& file, const Settings& settings);

} // namespace kelm
