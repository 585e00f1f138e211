// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: arbitrary bytes as a settings file, read, changed and
// written back, then read again. Checked: every value written reads back as
// written; every key not written keeps its value; a file of LF or CR line
// ends gets no other; writing back what was read settles after one save (a
// long value is cut to what is read, once); nothing crashes or reads outside
// the data (built with AddressSanitizer).
#include "platform/profilefile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 6> kKeys{"AudioBitrate", "StartDir", "Language", "k", "",
                                                "a b"};
constexpr std::array<std::string_view, 3> kSections{"Settings", "S", "Language"};

void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    // The last 16 bytes (when there are that many) choose the changes; the rest is the file.
    const std::size_t split = size > 16 ? size - 16 : size;
    const std::string_view file = all.substr(0, split);
    const std::string_view plan = all.substr(split);

    kelm::ProfileDocument doc = kelm::ProfileDocument::fromBytes(std::string(file));
    std::array<std::array<std::optional<std::string>, kKeys.size()>, kSections.size()> before;
    for (std::size_t s = 0; s < kSections.size(); ++s) {
        for (std::size_t k = 0; k < kKeys.size(); ++k) {
            before[s][k] = doc.rawValue(kSections[s], kKeys[k]);
        }
    }

    std::array<std::array<std::optional<std::string>, kKeys.size()>, kSections.size()> written;
    for (std::size_t i = 0; i + 1 < plan.size(); i += 2) {
        const std::size_t s = static_cast<unsigned char>(plan[i]) % kSections.size();
        const std::size_t k = static_cast<unsigned char>(plan[i + 1]) % kKeys.size();
        if (kKeys[k].empty()) {
            continue;
        }
        // A value made of plan and file bytes, without line breaks (which a
        // value cannot hold) and within the length the host reads.
        std::string value(file.substr(0, std::min<std::size_t>(file.size(), plan[i] & 0x3F)));
        value += plan.substr(i, 2);
        std::erase_if(value, [](char c) { return c == '\r' || c == '\n'; });
        if ((plan[i + 1] & 1) != 0) {
            doc.setRawValue(kSections[s], kKeys[k], value);
            written[s][k] = value;
        } else {
            doc.setValue(kSections[s], kKeys[k], value);
            // Text compares as text: a value that already reads so stays.
            written[s][k] = doc.rawValue(kSections[s], kKeys[k]);
            check(doc.value(kSections[s], kKeys[k]) ==
                  kelm::ProfileDocument::fromBytes(doc.toBytes()).value(kSections[s], kKeys[k]));
        }
    }

    const std::string bytes = doc.toBytes();
    const kelm::ProfileDocument again = kelm::ProfileDocument::fromBytes(bytes);
    for (std::size_t s = 0; s < kSections.size(); ++s) {
        for (std::size_t k = 0; k < kKeys.size(); ++k) {
            const auto now = again.rawValue(kSections[s], kKeys[k]);
            check(now == doc.rawValue(kSections[s], kKeys[k]));
            check(now == (written[s][k] ? written[s][k] : before[s][k]));
        }
    }
    // Nothing changed: not a byte changes.
    if (plan.size() < 2) {
        check(bytes == std::string(file));
    }
    // New and changed lines end as the file's do.
    const auto has = [](std::string_view s, char c) { return s.find(c) != std::string_view::npos; };
    if (has(file, '\n') && !has(file, '\r')) {
        check(!has(bytes, '\r'));
    }
    if (has(file, '\r') && !has(file, '\n')) {
        check(!has(bytes, '\n'));
    }

    // What a save reads it writes back; after one save that changes nothing.
    const auto writeBackWhatIsRead = [](const std::string& in) {
        kelm::ProfileDocument d = kelm::ProfileDocument::fromBytes(in);
        for (std::string_view section : kSections) {
            for (std::string_view key : kKeys) {
                if (const auto v = d.rawValue(section, key); v && !key.empty()) {
                    d.setRawValue(section, key, *v);
                }
            }
        }
        return d.toBytes();
    };
    const std::string settled = writeBackWhatIsRead(bytes);
    check(writeBackWhatIsRead(settled) == settled);
    const kelm::ProfileDocument settledDoc = kelm::ProfileDocument::fromBytes(settled);
    for (std::string_view section : kSections) {
        for (std::string_view key : kKeys) {
            check(settledDoc.rawValue(section, key) == again.rawValue(section, key));
        }
    }
    return 0;
}
