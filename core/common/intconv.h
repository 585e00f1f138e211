// SPDX-License-Identifier: GPL-3.0-or-later
// The integer conversion used wherever a control's text becomes a number.
//
// Leading blanks are skipped; then either an optional sign and decimal digits
// (32-bit signed range) or a hexadecimal number after "$", "x", "X", "0x" or
// "0X" (all 32 bits, read as two's complement). Nothing may follow.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelm {

// Raised for a text that is not an integer. `field()` names the input it came
// from when the caller knows it (empty otherwise).
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(std::string_view text, std::string field = {});
    const std::string& text() const { return text_; }
    const std::string& field() const { return field_; }

private:
    std::string text_;
    std::string field_;
};

std::optional<std::int32_t> tryStrToInt(std::string_view text);

// Throws ConvertError with the message "'<text>' is not a valid integer value".
std::int32_t strToInt(std::string_view text);

// As strToInt, with the field's name carried in the error.
std::int32_t strToIntField(std::string_view text, std::string_view field);

// Plain decimal, "-" when negative.
std::string intToStr(std::int32_t value);

} // namespace kelm
