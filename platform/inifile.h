// Profile files ("INI" files) read and written by the host's rules: section
// and key names match without regard to case, blanks around a value are
// dropped, one pair of enclosing quotes is removed, at most 2047 characters
// are read. Writing replaces a value where its key stands or adds the key at
// the end of its section; every other byte of the file is kept as it was.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

inline constexpr std::size_t kMaxProfileValueChars = 2047;

class IniWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IniDocument {
public:
    IniDocument() = default;

    // Lines may end in CR LF, LF or a lone CR. The text is read as UTF-8 when
    // it is valid UTF-8 and as Windows-1252 otherwise.
    static IniDocument fromBytes(std::string_view bytes);
    std::string toBytes() const;

    // The value (as UTF-8) of the first matching key in the first matching
    // section; nullopt when the section or key is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // Writes a UTF-8 value; written lines end in CR LF. Line breaks inside the
    // value become blanks so that a value can never add lines of its own.
    void setValue(std::string_view section, std::string_view key, std::string_view value);

private:
    struct Line {
        std::string text; // raw bytes, without the line end
        std::string end;  // "\r\n", "\n", "\r" or "" for a last line without one
    };
    std::optional<std::size_t> findSection(std::string_view section) const;
    std::size_t sectionEnd(std::size_t header) const;

    std::vector<Line> lines_;
    bool utf8_ = true;
};

// A missing or unreadable file reads as an empty document.
IniDocument loadIniFile(const std::filesystem::path& file);

// Replaces the file with the document through a temporary file in the same
// folder and a rename, so the old file stays whole when anything fails. A file
// without write permission is not replaced. Throws IniWriteError.
void saveIniFile(const std::filesystem::path& file, const IniDocument& document);

} // namespace kelm
