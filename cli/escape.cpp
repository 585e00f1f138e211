// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/escape.h"

#include "platform/encoding.h"

#include <array>

namespace kelm::cli {

namespace {

void appendHex(std::string& out, unsigned char c) {
    static constexpr std::array<char, 16> kDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                                  '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    out += "\\x";
    out += kDigits[c >> 4];
    out += kDigits[c & 0x0F];
}

// The length of the valid UTF-8 sequence at the start of `s`, or 0.
std::size_t sequenceLength(std::string_view s) {
    const auto c = static_cast<unsigned char>(s.front());
    const std::size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (length == 0 || length > s.size() || !isValidUtf8(s.substr(0, length))) {
        return 0;
    }
    return length;
}

} // namespace

std::string escapedName(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto c = static_cast<unsigned char>(bytes.front());
        const std::size_t length = sequenceLength(bytes);
        if (length == 0) {
            appendHex(out, c);
            bytes.remove_prefix(1);
            continue;
        }
        if (length == 2 && c == 0xC2 && static_cast<unsigned char>(bytes[1]) < 0xA0) {
            // U+0080..U+009F, the C1 controls (CSI among them).
            appendHex(out, c);
            appendHex(out, static_cast<unsigned char>(bytes[1]));
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
#ifndef _WIN32
        } else if (c == '\\') {
            out += "\\\\"; // on Windows the separator, which no name holds
#endif
        } else if (c < 0x20 || c == 0x7F) {
            appendHex(out, c);
        } else {
            out.append(bytes.substr(0, length));
        }
        bytes.remove_prefix(length);
    }
    return out;
}

std::string damagedImageText(const DvdImageError& error) {
    return "'" + escapedName(error.image()) +
           "' is a damaged DVD image: " + escapedName(error.reason());
}

} // namespace kelm::cli
