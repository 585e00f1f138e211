// SPDX-License-Identifier: GPL-3.0-or-later
// The user's choices kept in KelmCalc6.ini, section "Settings": one table of
// keys that reading and writing both walk, with each key's kind, its
// first-start value and the control it belongs to. Adding a setting is one
// row of kSettingKeys.
#pragma once

#include "core/app/typedinifile.h"
#include "core/calc/videobitrate.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kelm {

inline constexpr const char* kSettingsFileName = "KelmCalc6.ini";
inline constexpr const char* kSettingsSection = "Settings";

enum class SettingKind {
    Text,      // a control's text, written as it is and read back unchanged
    Bytes,     // a name or path, kept as its bytes
    ItemIndex, // the selected position of a fixed list; -1 for none
    Boolean,   // "1" checked, "0" not
};

// The form of the main window, where most keys' controls are.
inline constexpr std::string_view kMainFormName = "Form1";
// The plan dialog's, whose choices are kept as well.
inline constexpr std::string_view kPlanFormName = "PlanDlg";

struct SettingKey {
    std::string_view key;
    SettingKind kind;
    std::string_view firstStart;           // the value without a settings file
    std::string_view control;              // where it is read into and written from
    bool writtenLast = false;              // after every other key, and only when it has a value
    std::string_view form = kMainFormName; // the form the control is on
};

// In the order the keys are read. "StartDir" starts at the host's default
// folder (defaultStartFolder), so its row holds none. The plan's keys are
// read and written with the others; their first-start values are the
// dialog's design (an 80-minute CD-R, one part, AVI, no reserve).
inline constexpr std::array<SettingKey, 20> kSettingKeys{{
    {"AudioBitrate", SettingKind::Text, "96", "audio"},
    {"NumberCDs", SettingKind::Text, "1", "ncd"},
    {"CDsize", SettingKind::Text, "700", "size"},
    {"MovieTimeAlgorithm", SettingKind::ItemIndex, "0", "Algorithm"},
    {"OutputScreenX", SettingKind::Text, "800", "osx"},
    {"OutputScreenY", SettingKind::Text, "600", "osy"},
    {"Percentual", SettingKind::Text, "75", "pg"},
    {"ScreenSizeAlgorithm", SettingKind::ItemIndex, "0", "algo"},
    {"Language", SettingKind::Bytes, "", "Languages", true},
    {"AutoCalc", SettingKind::Boolean, "1", "AutoCalc"},
    {"AutoInsert", SettingKind::Boolean, "1", "AutoInsert"},
    {"AutoDVD", SettingKind::Boolean, "1", "AutoDVD"},
    {"AutoDir", SettingKind::Boolean, "1", "AutoDir"},
    {"StartDir", SettingKind::Bytes, "", "StartFolder"},
    {"DirLevel", SettingKind::Text, "1", "DirLevel"},
    {"PlanTarget", SettingKind::ItemIndex, "1", "TargetList", false, kPlanFormName},
    {"PlanSize", SettingKind::Text, "700", "Size", false, kPlanFormName},
    {"PlanParts", SettingKind::Text, "1", "Parts", false, kPlanFormName},
    {"PlanContainer", SettingKind::ItemIndex, "0", "ContainerList", false, kPlanFormName},
    {"PlanReserve", SettingKind::Text, "", "ReserveText", false, kPlanFormName},
}};

// "DVDSel" followed by a position of the drive list: that entry's check mark,
// checked without a settings file. Written after the keys above.
inline constexpr std::string_view kDriveCheckKey = "DVDSel";

// The row of `key`; fails to compile in a constant expression for an unknown key.
constexpr std::size_t settingIndex(std::string_view key) {
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
        if (kSettingKeys[i].key == key) {
            return i;
        }
    }
    throw std::logic_error("no such setting");
}

// A key of the table, checked while compiling: a misspelt key does not build.
class SettingName {
public:
    consteval SettingName(const char* key) : index_(settingIndex(key)) {}
    consteval SettingName(std::string_view key) : index_(settingIndex(key)) {}
    constexpr std::size_t index() const { return index_; }

private:
    std::size_t index_;
};

constexpr std::string_view firstStartValue(SettingName key) {
    return kSettingKeys[key.index()].firstStart;
}

using SettingValue = std::variant<std::string, std::int32_t, bool>;

struct Settings {
    // One value per row of kSettingKeys: a string for Text and Bytes, an
    // integer for ItemIndex, a bool for Boolean.
    std::array<SettingValue, kSettingKeys.size()> values;
    // Whether a key written last has a value to write (the language: whether
    // an entry of the list is selected; the built-in one has the empty name).
    std::array<bool, kSettingKeys.size()> hasValue{};
    std::vector<bool> driveChecks; // per drive list position

    const std::string& text(SettingName key) const;
    std::int32_t index(SettingName key) const;
    bool flag(SettingName key) const;
    void set(SettingName key, SettingValue value);
};

// "C:\" on Windows; elsewhere the home folder with a closing separator.
std::string defaultStartFolder(const std::string& homeFolder);

// The first-start values; `driveCount` check marks.
Settings firstStartSettings(std::size_t driveCount, std::string_view defaultStartDir);

// The calculator's inputs as a first start shows them (no running time).
BitrateInputs firstStartBitrateInputs();

// Reads every key in order and `driveCount` drive check marks. Missing keys,
// and item indices that are not integers, give the first-start values.
Settings readSettings(const IniFile& file, std::size_t driveCount,
                      std::string_view defaultStartDir);

// Writes every key in order, then the drive check marks, then the keys
// written last ("Language") that have a value (see Settings::hasValue).
void writeSettings(IniFile& file, const Settings& settings);

// A settings file that could not be read, at start or when saving, is never
// replaced (that would lose what it holds): the save says so instead,
// "Unable to read <path>: <reason>; the settings were not saved".
class SettingsNotSavedError : public std::runtime_error {
public:
    explicit SettingsNotSavedError(const FileReadError& cause);
};

} // namespace kelm
