// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/escape.h"

#include "platform/encoding.h"

namespace kelm::cli {

namespace {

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
        const std::size_t length = sequenceLength(bytes);
        if (length == 0) {
            out += escapedBytes(bytes.substr(0, 1));
            bytes.remove_prefix(1);
            continue;
        }
        const std::string_view character = bytes.substr(0, length);
        if (isControlCharacter(character)) {
            out += escapedBytes(character); // the C1 controls (CSI among them) too
#ifndef _WIN32
        } else if (character == "\\") {
            out += "\\\\"; // on Windows the separator, which no name holds
#endif
        } else {
            out += character;
        }
        bytes.remove_prefix(length);
    }
    return out;
}

std::string damagedImageText(const DvdImageError& error) {
    return "'" + escapedName(error.image()) +
           (error.unsupported() ? "' is a DVD image of a kind not supported: "
                                : "' is a damaged DVD image: ") +
           escapedName(error.reason());
}

} // namespace kelm::cli
