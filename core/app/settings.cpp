// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/settings.h"

#include "core/common/intconv.h"

namespace kelm {

namespace {

constexpr const char* S = kSettingsSection;

std::string driveCheckKey(std::size_t position) {
    return std::string(kDriveCheckKey) + std::to_string(position);
}

SettingValue firstStart(const SettingKey& row, std::string_view defaultStartDir) {
    switch (row.kind) {
    case SettingKind::ItemIndex:
        return strToInt(row.firstStart);
    case SettingKind::Boolean:
        return strToInt(row.firstStart) != 0;
    case SettingKind::Text:
    case SettingKind::Bytes:
        break;
    }
    return std::string(row.key == "StartDir" ? defaultStartDir : row.firstStart);
}

} // namespace

const std::string& Settings::text(SettingName key) const {
    return std::get<std::string>(values[key.index()]);
}

std::int32_t Settings::index(SettingName key) const {
    return std::get<std::int32_t>(values[key.index()]);
}

bool Settings::flag(SettingName key) const {
    return std::get<bool>(values[key.index()]);
}

void Settings::set(SettingName key, SettingValue value) {
    values[key.index()] = std::move(value);
    hasValue[key.index()] = true;
}

std::string defaultStartFolder(const std::string& homeFolder) {
#ifdef _WIN32
    (void)homeFolder;
    return "C:\\";
#else
    if (homeFolder.empty()) {
        return "/";
    }
    return homeFolder.back() == '/' ? homeFolder : homeFolder + "/";
#endif
}

Settings firstStartSettings(std::size_t driveCount, std::string_view defaultStartDir) {
    Settings s;
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
        s.values[i] = firstStart(kSettingKeys[i], defaultStartDir);
        s.hasValue[i] = !kSettingKeys[i].writtenLast;
    }
    s.driveChecks.assign(driveCount, true);
    return s;
}

BitrateInputs firstStartBitrateInputs() {
    BitrateInputs in;
    in.ncd = firstStartValue("NumberCDs");
    in.size = firstStartValue("CDsize");
    in.audio = firstStartValue("AudioBitrate");
    in.algorithm = strToInt(firstStartValue("MovieTimeAlgorithm"));
    in.osx = firstStartValue("OutputScreenX");
    in.pg = firstStartValue("Percentual");
    return in;
}

Settings readSettings(const IniFile& file, std::size_t driveCount,
                      std::string_view defaultStartDir) {
    Settings s = firstStartSettings(driveCount, defaultStartDir);
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
        const SettingKey& row = kSettingKeys[i];
        SettingValue& value = s.values[i];
        switch (row.kind) {
        case SettingKind::Text:
            value = file.readString(S, row.key, std::get<std::string>(value));
            break;
        case SettingKind::Bytes:
            value = file.readBytes(S, row.key, std::get<std::string>(value));
            s.hasValue[i] = s.hasValue[i] || !std::get<std::string>(value).empty();
            break;
        case SettingKind::ItemIndex:
            value = file.readInteger(S, row.key, std::get<std::int32_t>(value));
            break;
        case SettingKind::Boolean:
            value = file.readBool(S, row.key, std::get<bool>(value));
            break;
        }
    }
    for (std::size_t i = 0; i < driveCount; ++i) {
        s.driveChecks[i] = file.readBool(S, driveCheckKey(i), true);
    }
    return s;
}

namespace {

void writeOne(IniFile& file, const SettingKey& row, const SettingValue& value) {
    switch (row.kind) {
    case SettingKind::Text:
        file.writeString(S, row.key, std::get<std::string>(value));
        break;
    case SettingKind::Bytes:
        file.writeBytes(S, row.key, std::get<std::string>(value));
        break;
    case SettingKind::ItemIndex:
        file.writeInteger(S, row.key, std::get<std::int32_t>(value));
        break;
    case SettingKind::Boolean:
        file.writeBool(S, row.key, std::get<bool>(value));
        break;
    }
}

} // namespace

SettingsNotSavedError::SettingsNotSavedError(const FileReadError& cause)
    : std::runtime_error(std::string(cause.what()) + "; the settings were not saved") {}

void writeSettings(IniFile& file, const Settings& s) {
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
        if (!kSettingKeys[i].writtenLast) {
            writeOne(file, kSettingKeys[i], s.values[i]);
        }
    }
    for (std::size_t i = 0; i < s.driveChecks.size(); ++i) {
        file.writeBool(S, driveCheckKey(i), s.driveChecks[i]);
    }
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
        if (kSettingKeys[i].writtenLast && s.hasValue[i]) {
            writeOne(file, kSettingKeys[i], s.values[i]);
        }
    }
}

} // namespace kelm
