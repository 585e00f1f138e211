// SPDX-License-Identifier: GPL-3.0-or-later
// The INI-file class the settings and language steps use: a typed view of
// one profile file held in memory, with texts (UTF-8), byte values (names
// and paths, kept as their bytes), integers (by the integer conversion of
// control texts) and booleans. Writes are remembered and reach the disk in
// one locked read-change-write with updateFile, so a copy of the program
// saving at the same time never loses its own values or the other's.
#pragma once

#include "platform/profilefile.h"
#include "platform/readfailure.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

class IniFile {
public:
    // The file is read at the first read; a missing file reads as empty, and
    // so does one that cannot be read (see readFailure).
    explicit IniFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    // Why the file, there, could not be read; nullopt when it was read (or
    // is missing, or not read yet).
    const std::optional<FileReadError>& readFailure() const { return readFailure_; }

    // A present key with an empty value gives the empty text.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // As readString, but the value's bytes as stored, for names and paths.
    std::string readBytes(std::string_view section, std::string_view key,
                          std::string_view defaultValue) const;
    // A missing key or a value that is not an integer gives the default.
    std::int32_t readInteger(std::string_view section, std::string_view key,
                             std::int32_t defaultValue) const;
    // 0 is false, any other integer true; anything else gives the default.
    bool readBool(std::string_view section, std::string_view key, bool defaultValue) const;

    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeBytes(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value);
    void writeBool(std::string_view section, std::string_view key, bool value);

    // Applies the writes to the file as it is on disk now and replaces it;
    // throws FileWriteError ("Unable to write to <path>"), or FileReadError
    // when the file on disk cannot be read, which is then left as it is.
    void updateFile();

private:
    struct Write {
        std::string section;
        std::string key;
        std::string value;
        bool bytes; // compared as bytes, not as text
    };
    static void apply(ProfileDocument& document, const Write& write);
    // Remembers a write for the save, and applies it to what reads see.
    void record(Write write);
    const ProfileDocument& document() const;

    std::filesystem::path path_;
    mutable std::optional<ProfileDocument> document_; // read when first needed
    mutable std::optional<FileReadError> readFailure_;
    std::vector<Write> writes_;
};

} // namespace kelm
