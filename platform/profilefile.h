// SPDX-License-Identifier: GPL-3.0-or-later
// The profile file format ("INI" files) by the host's rules: read, index
// and change a document held in memory; it reaches the disk through
// filereplace.h.
//
// Section and key names match without regard to case, blanks around a value
// are dropped, one pair of enclosing quotes is removed, at most 2047
// characters are read; the first matching section and key win. Each value is
// decoded on its own: UTF-8 when its bytes are valid UTF-8, Windows-1252
// otherwise, so one line in an old encoding never changes how the others
// read. Writing replaces a value where its key stands or adds the key at the
// end of its section; a value equal to the one there leaves its bytes as
// they were, and every other byte of the file (a byte-order mark included)
// is kept. The document keeps the file's bytes and an index of its keys, so
// a large file costs its size once and each lookup a binary search.
#pragma once

#include "platform/filereplace.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelm {

inline constexpr std::size_t kMaxProfileValueChars = 2047;

class ProfileDocument {
public:
    ProfileDocument() = default;

    // Lines may end in CR LF, LF or a lone CR; a leading UTF-8 byte-order
    // mark is read past and written back.
    static ProfileDocument fromBytes(std::string bytes);
    std::string toBytes() const;

    // The value's bytes as stored; nullopt when the section or key is missing.
    std::optional<std::string> rawValue(std::string_view section, std::string_view key) const;
    // The value as UTF-8 text.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // Writes UTF-8 text, unless the whole stored value already reads as that
    // text (a value longer than is read is written as the text given).
    void setValue(std::string_view section, std::string_view key, std::string_view text);
    // Writes bytes as they are (a path, say), unless the whole stored value
    // is those bytes.
    void setRawValue(std::string_view section, std::string_view key, std::string_view bytes);

    // Added lines end as the file's first line does (CR LF when it has no
    // line end); a rewritten line keeps its own end. Line breaks inside a
    // value become blanks, so a value can never add lines of its own; a value
    // that would lose blanks or quotes at its ends when read back is written
    // inside double quotes.

private:
    struct Section {
        std::string name;
        std::size_t insertAt = 0; // where added keys go; npos for a section of our own
        std::vector<std::pair<std::string, std::string>> added; // key, stored value
    };
    // 16 bytes a key: a file of a million keys costs its size again, not more.
    struct KeyEntry {
        std::uint32_t section;
        std::uint32_t hash;
        std::uint64_t line;
        bool operator<(const KeyEntry& o) const {
            return section != o.section ? section < o.section
                   : hash != o.hash     ? hash < o.hash
                                        : line < o.line;
        }
    };
    // Where a key stands: a line of the file, or a key added to its section.
    struct Found {
        bool inFile = true;
        std::size_t line = 0;  // its start, when in the file
        std::size_t added = 0; // its index in Section::added otherwise
    };

    std::optional<std::size_t> findSection(std::string_view name) const;
    // The stored value without blanks and quotes around it, before the cut.
    std::optional<std::string_view> wholeValue(std::string_view section,
                                               std::string_view key) const;
    std::optional<Found> findKey(std::size_t section, std::string_view key) const;
    std::string_view stored(std::size_t section, const Found& found) const;
    void write(std::string_view section, std::string_view key, std::string_view bytes);

    // A document about to be written needs no more lookups: its index goes
    // before the new bytes are made.
    friend void updateProfile(const std::filesystem::path& file,
                              const std::function<void(ProfileDocument&)>& change);

    std::string bytes_;
    bool bom_ = false;
    std::string_view lineEnd_ = "\r\n";           // for added lines; always a literal
    std::vector<Section> sections_;               // first of each name, in file order
    std::vector<KeyEntry> keys_;                  // sorted
    std::map<std::size_t, std::string> replaced_; // line start -> stored value
};

// A missing file, or one that is not a regular file, reads as an empty
// document; one that is there but cannot be read throws FileReadError.
ProfileDocument loadProfile(const std::filesystem::path& file);

// Replaces the file with the document (see filereplace.h); throws
// FileWriteError ("Unable to write to <path>"), leaving the old file whole.
void saveProfile(const std::filesystem::path& file, const ProfileDocument& document);

// Reads, changes and saves the file under an advisory lock, so that two
// copies saving at once each start from the other's result. A file that
// cannot be read is left as it is: FileReadError.
void updateProfile(const std::filesystem::path& file,
                   const std::function<void(ProfileDocument&)>& change);

} // namespace kelm
