// The INI-file class the settings and language steps use: texts, integers
// (by the integer conversion of control texts) and booleans over one profile
// file held in memory. Changes reach the disk in one piece with updateFile.
#pragma once

#include "platform/inifile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kelm {

class IniFile {
public:
    // Reads the file; a missing file reads as empty.
    explicit IniFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }

    // A present key with an empty value gives the empty text.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // A missing key or a value that is not an integer gives the default.
    std::int32_t readInteger(std::string_view section, std::string_view key,
                             std::int32_t defaultValue) const;
    // 0 is false, any other integer true; anything else gives the default.
    bool readBool(std::string_view section, std::string_view key, bool defaultValue) const;

    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value);
    void writeBool(std::string_view section, std::string_view key, bool value);

    // Replaces the file on disk; throws IniWriteError ("Unable to write to <path>").
    void updateFile() const;

private:
    std::filesystem::path path_;
    IniDocument document_;
};

} // namespace kelm
