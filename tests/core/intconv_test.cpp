// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/intconv.h"

#include <gtest/gtest.h>

#include <optional>

namespace kelm {
namespace {

// One row of the table: the text handed to the converter and the value it must give, or nullopt
// where the text must be rejected.
struct ConversionCase {
    const char* text;
    std::optional<std::int32_t> expected;
};

// Lets gtest name a failing parameter by its quoted text rather than printing the struct's raw
// bytes.
void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << "'" << c.text << "'";
}

class IntConversion : public testing::TestWithParam<ConversionCase> {};

// Checks both entry points on the same text. tryStrToInt answers with an optional, and for every
// rejected text strToInt must throw ConvertError rather than return a value.
TEST_P(IntConversion, ReadsOrRejects) {
    const ConversionCase& c = GetParam();
    EXPECT_EQ(tryStrToInt(c.text), c.expected) << "text: '" << c.text << "'";
    if (!c.expected) {
        EXPECT_THROW(strToInt(c.text), ConvertError);
    }
}

// Accepted texts have leading spaces (a tab is refused), one sign before decimal within int32, or
// hex marked by $, x, X, 0x or 0X with at most eight digits read as a 32-bit pattern, so $FFFFFFFF
// is -1. Trailing blanks, a sign before hex, a prefix with no digits, nine hex digits and decimal
// one past either end are all refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, IntConversion,
    testing::Values(
        // decimal, with leading blanks and a sign
        ConversionCase{"2", 2}, ConversionCase{" 2", 2}, ConversionCase{"   +7", 7},
        ConversionCase{"-75", -75}, ConversionCase{"007", 7},
        ConversionCase{"2147483647", 2147483647},
        ConversionCase{"-2147483648", std::int32_t{-2147483647 - 1}},
        // hexadecimal in every spelling, all 32 bits as two's complement
        ConversionCase{"$2", 2}, ConversionCase{"x1F", 31}, ConversionCase{"X1f", 31},
        ConversionCase{"0x10", 16}, ConversionCase{"0XaB", 171}, ConversionCase{" $ff", 255},
        ConversionCase{"$FFFFFFFF", -1}, ConversionCase{"$80000000", std::int32_t{-2147483647 - 1}},
        // rejected
        ConversionCase{"", std::nullopt}, ConversionCase{"   ", std::nullopt},
        ConversionCase{"2 ", std::nullopt}, ConversionCase{"2.5", std::nullopt},
        ConversionCase{"abc", std::nullopt}, ConversionCase{"+", std::nullopt},
        ConversionCase{"- 5", std::nullopt}, ConversionCase{"-$5", std::nullopt},
        ConversionCase{"$", std::nullopt}, ConversionCase{"0x", std::nullopt},
        ConversionCase{"$100000000", std::nullopt}, ConversionCase{"$fg", std::nullopt},
        ConversionCase{"2147483648", std::nullopt}, ConversionCase{"-2147483649", std::nullopt},
        ConversionCase{"99999999999", std::nullopt}, ConversionCase{"\t5", std::nullopt}),
    [](const testing::TestParamInfo<ConversionCase>& info) {
        // Tests are named by index because texts such as "" or " $ff" cannot be test names.
        return "case" + std::to_string(info.index);
    });

// strToIntField keeps the field name beside the text, but what() quotes only the text.
TEST(IntConversionError, NamesTheTextAndField) {
    try {
        strToIntField("2.5", "ncd");
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'2.5' is not a valid integer value");
        EXPECT_EQ(e.text(), "2.5");
        EXPECT_EQ(e.field(), "ncd");
    }
}

// The minimum is spelled -2147483647 - 1 because 2147483648 does not fit an int, so a negated
// literal would have a wider type.
TEST(IntToStr, PlainDecimal) {
    EXPECT_EQ(intToStr(0), "0");
    EXPECT_EQ(intToStr(-111), "-111");
    EXPECT_EQ(intToStr(-2147483647 - 1), "-2147483648");
}

} // namespace
} // namespace kelm
