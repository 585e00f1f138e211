// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/encoding.h"

namespace kelm {

void appendUtf8(std::string& out, char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        code = 0xFFFD;
    }
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool isValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra = 0;
        unsigned min = 0;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            min = 0x10000;
        } else {
            return false;
        }
        if (i + extra >= s.size()) {
            return false;
        }
        unsigned code = c & (0x3F >> extra);
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (cc & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

std::string windows1252ToUtf8(std::string_view s) {
    static constexpr unsigned kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    out.reserve(s.size());
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        appendUtf8(out, c >= 0x80 && c < 0xA0 ? kHigh[c - 0x80] : c);
    }
    return out;
}

std::string displayUtf8(std::string_view bytes) {
    return isValidUtf8(bytes) ? std::string(bytes) : windows1252ToUtf8(bytes);
}

bool isControlCharacter(std::string_view c) {
    if (c.size() == 1) {
        const auto byte = static_cast<unsigned char>(c.front());
        return byte < 0x20 || byte == 0x7F;
    }
    return c.size() == 2 && static_cast<unsigned char>(c[0]) == 0xC2 &&
           static_cast<unsigned char>(c[1]) < 0xA0;
}

std::string escapedBytes(std::string_view bytes) {
    if (bytes == "\n") {
        return "\\n";
    }
    if (bytes == "\t") {
        return "\\t";
    }
    if (bytes == "\r") {
        return "\\r";
    }
    static constexpr std::string_view kDigits = "0123456789abcdef";
    std::string out;
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        out.append("\\x").append(1, kDigits[c >> 4]).append(1, kDigits[c & 0x0F]);
    }
    return out;
}

std::string displayName(std::string_view bytes) {
    const bool utf8 = isValidUtf8(bytes);
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        // One character: a UTF-8 sequence, or one Windows-1252 byte.
        std::size_t length = 1;
        while (utf8 && length < bytes.size() &&
               (static_cast<unsigned char>(bytes[length]) & 0xC0) == 0x80) {
            ++length;
        }
        const std::string_view character = bytes.substr(0, length);
        const std::string shown = utf8 ? std::string(character) : windows1252ToUtf8(character);
        out += isControlCharacter(shown) ? escapedBytes(character) : shown;
        bytes.remove_prefix(length);
    }
    return out;
}

std::string_view firstChars(std::string_view s, std::size_t count) {
    if (s.size() <= count) {
        return s;
    }
    if (!isValidUtf8(s)) {
        return s.substr(0, count);
    }
    std::size_t i = 0;
    for (std::size_t n = 0; i < s.size() && n < count; ++n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) {
            ++i;
        }
    }
    return s.substr(0, i);
}

} // namespace kelm
