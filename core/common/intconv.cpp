// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/intconv.h"

#include <limits>

namespace kelm {

namespace {

// Gives a hexadecimal digit's value in either letter case, and -1 for any other character, which
// parseHex takes as "not a number".
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Accumulates in 64 bits and fails as soon as the value passes 32 unsigned bits, so the multiply
// can never overflow. The bit pattern is then read as signed: "FFFFFFFF" gives -1 and "80000000"
// gives INT32_MIN.
std::optional<std::int32_t> parseHex(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char c : digits) {
        const int d = hexDigit(c);
        if (d < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint64_t>(d);
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Takes digits only, since the sign was already removed. The limit check after each digit gives
// "-2147483648" as INT32_MIN but rejects "2147483648".
std::optional<std::int32_t> parseDecimal(std::string_view digits, bool negative) {
    if (digits.empty()) {
        return std::nullopt;
    }
    // One more than INT32_MAX is allowed for the negative limit.
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) + (negative ? 1 : 0);
    std::uint64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > limit) {
            return std::nullopt;
        }
    }
    // The magnitude is at most 2^31, so it fits in 64 bits, and negating it before narrowing stays
    // in range.
    const auto magnitude = static_cast<std::int64_t>(value);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace

ConvertError::ConvertError(std::string_view text, std::string field)
    : std::runtime_error("'" + std::string(text) + "' is not a valid integer value"), text_(text),
      field_(std::move(field)) {}

// Only spaces are skipped, not tabs. Anything after the number, trailing spaces included, fails
// the digit loops. A sign is only allowed before decimal digits, so "-$10" and "$-1" both fail,
// and a bare "$" or "0x" fails as an empty hexadecimal text.
std::optional<std::int32_t> tryStrToInt(std::string_view text) {
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    if (rest.empty()) {
        return std::nullopt;
    }
    if (rest.front() == '$' || rest.front() == 'x' || rest.front() == 'X') {
        return parseHex(rest.substr(1));
    }
    if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        return parseHex(rest.substr(2));
    }
    bool negative = false;
    if (rest.front() == '+' || rest.front() == '-') {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    return parseDecimal(rest, negative);
}

std::int32_t strToInt(std::string_view text) {
    return strToIntField(text, {});
}

// The error keeps the text as given, leading blanks included; strToInt passes an empty field name.
std::int32_t strToIntField(std::string_view text, std::string_view field) {
    if (auto value = tryStrToInt(text)) {
        return *value;
    }
    throw ConvertError(text, std::string(field));
}

std::string intToStr(std::int32_t value) {
    return std::to_string(value);
}

} // namespace kelm
