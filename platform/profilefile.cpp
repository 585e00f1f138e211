// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profilefile.h"

#include "platform/encoding.h"
#include "platform/filereplace.h"
#include "platform/nameorder.h"

#include <algorithm>
#include <unordered_set>

namespace kelm {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kLf = "\n";
constexpr std::string_view kCr = "\r";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Section and key names fold as the host's names do (nameorder.h).
std::string lowered(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), foldCase);
    return out;
}

// FNV-1a over the folded name.
std::uint32_t nameHash(std::string_view name) {
    std::uint32_t h = 2166136261U;
    for (char c : name) {
        h ^= static_cast<unsigned char>(foldCase(c));
        h *= 16777619U;
    }
    return h;
}

std::optional<std::string_view> sectionNameOf(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() != '[') {
        return std::nullopt;
    }
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return trim(line.substr(1, close - 1));
}

struct Line {
    std::string_view text; // without its end
    std::size_t next;      // start of the next line
};

Line lineAt(std::string_view bytes, std::size_t start) {
    const std::size_t brk = bytes.find_first_of("\r\n", start);
    if (brk == std::string_view::npos) {
        return {bytes.substr(start), bytes.size()};
    }
    const std::size_t endLength =
        bytes[brk] == '\r' && brk + 1 < bytes.size() && bytes[brk + 1] == '\n' ? 2 : 1;
    return {bytes.substr(start, brk - start), brk + endLength};
}

// The first line end of the file, which new lines get too; CR LF, as in a
// new file, when it has none. One of the constants, never a view of `bytes`.
std::string_view firstLineEnd(std::string_view bytes) {
    const std::size_t brk = bytes.find_first_of("\r\n");
    if (brk == std::string_view::npos) {
        return kCrLf;
    }
    if (bytes[brk] == '\n') {
        return kLf;
    }
    return bytes.substr(brk, 2) == kCrLf ? kCrLf : kCr;
}

// A value as the host reads it back, before the cut: blanks around it
// dropped, one pair of matching quotes removed.
std::string_view unquoted(std::string_view raw) {
    raw = trim(raw);
    if (raw.size() >= 2 && (raw.front() == '"' || raw.front() == '\'') &&
        raw.back() == raw.front()) {
        raw = raw.substr(1, raw.size() - 2);
    }
    return raw;
}

// The form to store so that reading gives `value` back (line breaks aside).
std::string storedForm(std::string_view value) {
    std::string out(value);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    const bool loosesEnds = !out.empty() && (isBlank(out.front()) || isBlank(out.back()));
    const bool looksQuoted =
        out.size() >= 2 && (out.front() == '"' || out.front() == '\'') && out.back() == out.front();
    if (loosesEnds || looksQuoted) {
        out = '"' + out + '"';
    }
    return out;
}

} // namespace

ProfileDocument ProfileDocument::fromBytes(std::string bytes) {
    ProfileDocument doc;
    if (std::string_view(bytes).substr(0, kBom.size()) == kBom) {
        doc.bom_ = true;
        bytes.erase(0, kBom.size());
    }
    doc.bytes_ = std::move(bytes);
    const std::string_view all = doc.bytes_;
    doc.lineEnd_ = firstLineEnd(all);

    // At most one key a "=", so the index never grows by copying itself.
    doc.keys_.reserve(static_cast<std::size_t>(std::count(all.begin(), all.end(), '=')));
    std::unordered_set<std::string> seen;
    constexpr std::uint32_t kNone = UINT32_MAX;
    std::uint32_t current = kNone; // the section being read, if a first one
    std::size_t afterLastText = 0; // end of its last line that is not blank
    const auto closeSection = [&] {
        if (current != kNone) {
            doc.sections_[current].insertAt = afterLastText;
        }
    };
    for (std::size_t start = 0; start < all.size();) {
        const Line line = lineAt(all, start);
        if (const auto name = sectionNameOf(line.text)) {
            closeSection();
            current = kNone;
            if (seen.insert(lowered(*name)).second) {
                current = static_cast<std::uint32_t>(doc.sections_.size());
                doc.sections_.push_back({std::string(*name), 0, {}});
            }
            afterLastText = line.next;
        } else if (current != kNone && !trim(line.text).empty()) {
            afterLastText = line.next;
            const std::size_t equals = line.text.find('=');
            if (equals != std::string_view::npos) {
                doc.keys_.push_back({current, nameHash(trim(line.text.substr(0, equals))), start});
            }
        }
        start = line.next;
    }
    closeSection();
    std::sort(doc.keys_.begin(), doc.keys_.end());
    return doc;
}

std::optional<std::size_t> ProfileDocument::findSection(std::string_view name) const {
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        if (equalIgnoringCase(sections_[i].name, name)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<ProfileDocument::Found> ProfileDocument::findKey(std::size_t section,
                                                               std::string_view key) const {
    const KeyEntry probe{static_cast<std::uint32_t>(section), nameHash(key), 0};
    for (auto it = std::lower_bound(keys_.begin(), keys_.end(), probe);
         it != keys_.end() && it->section == probe.section && it->hash == probe.hash; ++it) {
        const auto line = static_cast<std::size_t>(it->line);
        const std::string_view text = lineAt(bytes_, line).text;
        if (equalIgnoringCase(trim(text.substr(0, text.find('='))), key)) {
            return Found{true, line, 0};
        }
    }
    const auto& added = sections_[section].added;
    for (std::size_t i = 0; i < added.size(); ++i) {
        if (equalIgnoringCase(added[i].first, key)) {
            return Found{false, 0, i};
        }
    }
    return std::nullopt;
}

std::string_view ProfileDocument::stored(std::size_t section, const Found& found) const {
    if (!found.inFile) {
        return sections_[section].added[found.added].second;
    }
    if (const auto it = replaced_.find(found.line); it != replaced_.end()) {
        return it->second;
    }
    const std::string_view text = lineAt(bytes_, found.line).text;
    return text.substr(text.find('=') + 1);
}

std::optional<std::string_view> ProfileDocument::wholeValue(std::string_view section,
                                                            std::string_view key) const {
    const auto s = findSection(section);
    if (!s) {
        return std::nullopt;
    }
    const auto found = findKey(*s, key);
    if (!found) {
        return std::nullopt;
    }
    return unquoted(stored(*s, *found));
}

std::optional<std::string> ProfileDocument::rawValue(std::string_view section,
                                                     std::string_view key) const {
    const auto whole = wholeValue(section, key);
    if (!whole) {
        return std::nullopt;
    }
    return std::string(firstChars(*whole, kMaxProfileValueChars));
}

std::optional<std::string> ProfileDocument::value(std::string_view section,
                                                  std::string_view key) const {
    auto raw = rawValue(section, key);
    if (raw) {
        *raw = displayUtf8(*raw);
    }
    return raw;
}

// A value is unchanged only when the whole stored value is the one given: a
// value longer than is read reads as its start, and that start is what
// the caller holds and gives back.
void ProfileDocument::setValue(std::string_view section, std::string_view key,
                               std::string_view text) {
    const auto whole = wholeValue(section, key);
    if (!whole || displayUtf8(*whole) != text) {
        write(section, key, text);
    }
}

void ProfileDocument::setRawValue(std::string_view section, std::string_view key,
                                  std::string_view bytes) {
    if (wholeValue(section, key) != bytes) {
        write(section, key, bytes);
    }
}

void ProfileDocument::write(std::string_view section, std::string_view key,
                            std::string_view bytes) {
    std::string value = storedForm(bytes);
    const auto s = findSection(section);
    if (!s) {
        sections_.push_back({std::string(section), std::string::npos, {}});
        sections_.back().added.emplace_back(std::string(key), std::move(value));
        return;
    }
    const auto found = findKey(*s, key);
    if (!found) {
        sections_[*s].added.emplace_back(std::string(key), std::move(value));
    } else if (found->inFile) {
        replaced_[found->line] = std::move(value);
    } else {
        sections_[*s].added[found->added].second = std::move(value);
    }
}

std::string ProfileDocument::toBytes() const {
    // Reserved to the byte, so a large file is never copied twice over.
    const std::size_t endSize = lineEnd_.size();
    std::size_t extra = kBom.size() + endSize;
    for (const auto& [line, value] : replaced_) {
        extra += value.size() + kCrLf.size(); // its own end, or the file's
    }
    for (const Section& s : sections_) {
        extra += s.name.size() + 2 + 2 * endSize;
        for (const auto& [key, value] : s.added) {
            extra += key.size() + 1 + value.size() + endSize;
        }
    }
    std::string out;
    out.reserve(bytes_.size() + extra);
    if (bom_) {
        out += kBom;
    }
    const std::size_t bodyStart = out.size();
    const auto breakLine = [&] {
        if (out.size() > bodyStart && out.back() != '\n' && out.back() != '\r') {
            out += lineEnd_;
        }
    };
    const auto addKeys = [&](const Section& section) {
        for (const auto& [key, value] : section.added) {
            out.append(key).append("=").append(value).append(lineEnd_);
        }
    };

    // The file's bytes, with rewritten lines and added keys merged in by offset.
    std::size_t copied = 0;
    auto edit = replaced_.begin();
    auto section = sections_.begin();
    const auto isInsert = [](const Section& s) {
        return s.insertAt != std::string::npos && !s.added.empty();
    };
    for (;;) {
        while (section != sections_.end() && !isInsert(*section)) {
            ++section;
        }
        const bool haveEdit = edit != replaced_.end();
        const bool haveInsert = section != sections_.end();
        if (!haveEdit && !haveInsert) {
            break;
        }
        if (haveInsert && (!haveEdit || section->insertAt <= edit->first)) {
            out.append(bytes_, copied, section->insertAt - copied);
            copied = section->insertAt;
            breakLine();
            addKeys(*section);
            ++section;
        } else {
            out.append(bytes_, copied, edit->first - copied);
            const Line line = lineAt(bytes_, edit->first);
            out.append(line.text.substr(0, line.text.find('=') + 1)).append(edit->second);
            // The line keeps its own end; a last line without one gets the file's.
            const std::size_t textEnd = edit->first + line.text.size();
            out.append(textEnd < line.next
                           ? std::string_view(bytes_).substr(textEnd, line.next - textEnd)
                           : lineEnd_);
            copied = line.next;
            ++edit;
        }
    }
    out.append(bytes_, copied, std::string::npos);

    for (const Section& s : sections_) {
        if (s.insertAt == std::string::npos) {
            breakLine();
            out.append("[").append(s.name).append("]").append(lineEnd_);
            addKeys(s);
        }
    }
    return out;
}

ProfileDocument loadProfile(const std::filesystem::path& file) {
    return ProfileDocument::fromBytes(readFileBytes(file));
}

void saveProfile(const std::filesystem::path& file, const ProfileDocument& document) {
    replaceFileBytes(file, document.toBytes());
}

void updateProfile(const std::filesystem::path& file,
                   const std::function<void(ProfileDocument&)>& change) {
    updateFileBytes(file, [&change](std::string bytes) {
        ProfileDocument document = ProfileDocument::fromBytes(std::move(bytes));
        change(document);
        document.keys_ = {}; // needs no more lookups: freed before the new bytes are made
        return document.toBytes();
    });
}

} // namespace kelm
