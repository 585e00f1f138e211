// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc/videobitrate.h"

#include "core/app/settings.h"
#include "core/common/intconv.h"
#include "tests/data/bitratecases.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

// Tests the video bitrate calculation, both through computeVideoBitrate and through its step
// functions. The cbr and dezara helpers start from firstStartBitrateInputs() and overwrite only
// the typed fields and the method, so the output width and percentage keep their start-up values
// unless a test sets them. The worked examples come from the shared table in bitratecases.h. Other
// tests cover when nothing is calculated (nullopt), which field a ConvertError names, CalcError
// for steps without a finite or fitting result, 32-bit wrapping, and the boundaries of each Dezara
// step.
BitrateInputs cbr(const char* time, const char* ncd, const char* size, const char* audio) {
    BitrateInputs in = firstStartBitrateInputs();
    in.times = time;
    in.ncd = ncd;
    in.size = size;
    in.audio = audio;
    // Method 0 is constant bitrate; FirstStartInputs checks that the start inputs already hold
    // BitrateMethod::Cbr.
    in.algorithm = 0;
    return in;
}

// Built on cbr, so the same start-up defaults hold; method 1 is Dezara, and the default
// DezaraOptions are the items "1:1", "3" and "3" checked in FirstStartInputs.
BitrateInputs dezara(const char* time, const char* ncd, const char* size, const char* audio,
                     DezaraOptions options = {}) {
    BitrateInputs in = cbr(time, ncd, size, audio);
    in.algorithm = 1;
    in.options = options;
    return in;
}

class WorkedExample : public testing::TestWithParam<test::BitrateCase> {};

TEST_P(WorkedExample, GivesItsResult) {
    const test::BitrateCase& c = GetParam();
    // The table gives format, movement and brightness as item indexes in DezaraOptions order;
    // constant-bitrate cases ignore them.
    const BitrateInputs in =
        c.dezara ? dezara(c.time, c.cds, c.size, c.audio, {c.format, c.movement, c.brightness})
                 : cbr(c.time, c.cds, c.size, c.audio);
    EXPECT_EQ(computeVideoBitrate(in), c.result);
}

// Each test is named from the case's name field, so names in the table must be unique gtest
// identifiers.
INSTANTIATE_TEST_SUITE_P(Methods, WorkedExample, testing::ValuesIn(test::kBitrateCases),
                         [](const testing::TestParamInfo<test::BitrateCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(VideoBitrate, FirstStartInputs) {
    const BitrateInputs in = firstStartBitrateInputs();
    EXPECT_EQ(in.ncd, "1");
    EXPECT_EQ(in.size, "700");
    EXPECT_EQ(in.audio, "96");
    EXPECT_EQ(in.algorithm, static_cast<int>(BitrateMethod::Cbr));
    EXPECT_EQ(in.osx, "800");
    EXPECT_EQ(in.pg, "75");
    const DezaraOptions start;
    EXPECT_EQ(kScreenFormats[start.formatScreen], "1:1");
    EXPECT_EQ(kFiveSteps[start.movIndex], "3");
    EXPECT_EQ(kFiveSteps[start.brightness], "3");
}

// A missing running time or a method of -1 means there is nothing to calculate: the result is
// nullopt, not an error. With a time of "abc", the "x" fields raise nothing, which shows they are
// not converted.
TEST(VideoBitrate, NothingToCalculateWithoutRunningTimeOrMethod) {
    EXPECT_EQ(computeVideoBitrate(cbr("", "1", "700", "128")), std::nullopt);
    EXPECT_EQ(computeVideoBitrate(cbr("abc", "x", "x", "x")), std::nullopt); // fields unread
    EXPECT_EQ(computeVideoBitrate(cbr("0h 00m 00s", "1", "700", "128")), std::nullopt);
    BitrateInputs none = cbr("1:00:00", "1", "700", "128");
    none.algorithm = -1;
    EXPECT_EQ(computeVideoBitrate(none), std::nullopt);
}

TEST(VideoBitrate, FieldConversionsAsTheWindowDoes) {
    // Both a leading blank and a "$" prefix are accepted and read as 2, so each input gives the
    // CbrTwoCds result.
    EXPECT_EQ(computeVideoBitrate(cbr("2h 05m 10s", " 2", "700", "192")), 1299);
    EXPECT_EQ(computeVideoBitrate(cbr("2h 05m 10s", "$2", "700", "192")), 1299);

    struct Bad {
        BitrateInputs in;
        const char* field;
    };
    BitrateInputs badOsx = dezara("1:00:00", "1", "700", "96");
    badOsx.osx = "wide";
    BitrateInputs badPg = dezara("1:00:00", "1", "700", "96");
    badPg.pg = "";
    // osx and pg are only converted for Dezara, so their bad values need Dezara inputs. A time
    // beyond 32 bits is reported under the field name "Times".
    const Bad cases[] = {
        {cbr("1:00:00", "2 ", "700", "96"), "ncd"},
        {cbr("1:00:00", "2.5", "700", "96"), "ncd"},
        {cbr("1:00:00", "", "700", "96"), "ncd"},
        {cbr("1:00:00", "1", "7OO", "96"), "size"},
        {cbr("1:00:00", "1", "700", "96k"), "audio"},
        {badOsx, "osx"},
        {badPg, "pg"},
        {cbr("99999999999", "1", "700", "96"), "Times"},
    };
    // A missing exception fails the case; an exception of any type other than ConvertError escapes
    // the loop and fails the test.
    for (const Bad& c : cases) {
        try {
            computeVideoBitrate(c.in);
            ADD_FAILURE() << "no error for " << c.field;
        } catch (const ConvertError& e) {
            EXPECT_EQ(e.field(), c.field);
        }
    }
}

// Constant bitrate never converts osx or pg, so unreadable text there still gives 756.
TEST(VideoBitrate, ConstantBitrateReadsNoDezaraField) {
    BitrateInputs in = cbr("1h 45m 30s", "1", "700", "128");
    in.osx = "not a number";
    in.pg = "";
    EXPECT_EQ(computeVideoBitrate(in), 756);
}

// CalcError is kept for calculation steps, while ConvertError is kept for field text.
TEST(VideoBitrate, StepsWithoutFiniteOrFittingResultAreErrors) {
    // 1193046 h 28 m 16 s is 2^32 seconds: the 32-bit total wraps to zero.
    EXPECT_THROW(computeVideoBitrate(cbr("1193046:28:16", "1", "700", "96")), CalcError);
    // Minute count wrapping to zero with nothing to divide: 0 / 0.
    EXPECT_THROW(computeVideoBitrate(dezara("71582788:16", "0", "700", "0")), CalcError);
    // A bitrate far beyond 32 bits.
    EXPECT_THROW(cbrBitrate({0, 0, 1}, {.ncd = 1, .size = 2147483, .audio = 0}), CalcError);
}

// The product wraps in 32 bits, but the later steps do not: -1294967296 × 8 / 3600 truncates to
// -2877705.
TEST(VideoBitrate, ProductsWrapAt32Bits) {
    // 3 × 1000000 × 1000 wraps to -1294967296 kB; over one hour that is negative.
    EXPECT_EQ(cbrBitrate({1, 0, 0}, {.ncd = 3, .size = 1000000, .audio = 0}), -2877705);
}

// The term falls as the step rises and is 0 from 41 upward; a step of -1 gives 22.
TEST(DezaraWidthTerm, HalvesGoToEven) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {0, 21}, {1, 20}, {3, 20}, {5, 18}, {37, 2}, {39, 2},
        {40, 1}, {41, 0}, {42, 0}, {43, 0}, {45, 0}, {-1, 22},
    };
    for (const auto& [step, term] : cases) {
        EXPECT_EQ(dezaraWidthTerm(step), term) << "q = " << step;
    }
}

// Every case uses 1h 45m 30s on one 1000 MB disc at audio 96 with the start options, so only osx
// and pg change the result. The "0" width reaches the 10000 limit.
TEST(DezaraWidth, OutputWidthSetsTheWidthTerm) {
    // g = 1000 leaves the adjustments standing: 1470 + 500 × w.
    struct Case {
        const char* osx;
        const char* pg;
        std::int32_t result;
    };
    const Case cases[] = {
        {"800", "75", 2470},   // r 600, q 37, w 2
        {"640", "100", 1970},  // q 40, w 1
        {"687", "100", 1470},  // q 42, w 0
        {"688", "100", 1470},  // q 43, w 0
        {"2000", "100", 1470}, // above 720: 720
        {"0", "75", 10000},    // w 21, limited
    };
    for (const Case& c : cases) {
        BitrateInputs in = dezara("1h 45m 30s", "1", "1000", "96");
        in.osx = c.osx;
        in.pg = c.pg;
        EXPECT_EQ(computeVideoBitrate(in), c.result) << c.osx << " x " << c.pg << "%";
    }
}

// Below 660 the base is kept. From 660 to 879 an amount is added to the base (1100 is 1000 + 100).
// From 880 the result is d plus an amount (880 gives 4000, 1310 gives 4100).
TEST(DezaraCapacity, RowsReplaceOrAdd) {
    const std::int32_t base = 1000;
    const std::int32_t d = 4000;
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {-5, 1000},   {659, 1000},  {660, 1100},  {709, 1100},  {710, 1225},  {779, 1225},
        {780, 1355},  {879, 1355},  {880, 4000},  {1309, 4000}, {1310, 4100}, {1409, 4100},
        {1410, 4500}, {1569, 4500}, {1570, 5500}, {1749, 5500}, {1750, 6500}, {1959, 6500},
        {1960, 7500}, {2109, 7500}, {2110, 8500}, {2330, 8500}, {2331, 9500},
    };
    for (const auto& [total, expected] : cases) {
        EXPECT_EQ(dezaraCapacityRule(total, base, d), expected) << "g = " << total;
    }
}

// The offset changes only at 87, 103, 123 and 146 minutes; every count from 146 upward gives
// -2800.
TEST(DezaraDuration, OffsetByMinuteCount) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {1, 5000},   {86, 5000},   {87, 2500},   {102, 2500},  {103, -200},
        {122, -200}, {123, -1400}, {145, -1400}, {146, -2800}, {100000, -2800},
    };
    for (const auto& [minutes, offset] : cases) {
        EXPECT_EQ(dezaraDurationOffset(minutes), offset) << "m = " << minutes;
    }
}

// An index outside its list contributes nothing, so each difference from start undoes the offset
// that the start index of that list had given.
TEST(DezaraOptionsOffsets, IndexOutsideAListAddsNothing) {
    // 1h 45m 30s on 1000 MB: d = 1470 + 500 × 2 with the start options.
    const RunningTime t{1, 45, 30};
    const DiscFields disc{.ncd = 1, .size = 1000, .audio = 96};
    const OutputFields output{.osx = 800, .pg = 75};
    const std::int32_t start = dezaraBitrate(t, disc, output, {});
    EXPECT_EQ(start, 2470);
    EXPECT_EQ(dezaraBitrate(t, disc, output, {-1, 2, 2}), start + 700);
    EXPECT_EQ(dezaraBitrate(t, disc, output, {1, -1, 2}), start + 900 - 1500);
    EXPECT_EQ(dezaraBitrate(t, disc, output, {0, 2, 7}), start - 200);
    EXPECT_EQ(dezaraBitrate(t, disc, output, {1, 3, 3}), start + 900 + 1500 - 1400);
}

// Any started minute counts as whole: 1h 45m 01s and 1h 45m 59s both count 106 minutes, while 1h
// 45m 00s counts 105.
TEST(Dezara, StartedMinutesCountWhole) {
    const auto at = [](const char* time) {
        return computeVideoBitrate(dezara(time, "1", "700", "128"));
    };
    EXPECT_EQ(at("1h 45m 01s"), at("1h 45m 59s"));
    EXPECT_NE(at("1h 45m 00s"), at("1h 45m 01s"));
}

} // namespace
} // namespace kelm
