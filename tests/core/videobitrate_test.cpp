#include "core/calc/videobitrate.h"

#include "core/common/intconv.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

BitrateInputs cbr(const char* time, const char* ncd, const char* size, const char* audio) {
    BitrateInputs in;
    in.times = time;
    in.ncd = ncd;
    in.size = size;
    in.audio = audio;
    in.algorithm = 0;
    return in;
}

BitrateInputs dezara(const char* time, const char* ncd, const char* size, const char* audio,
                     DezaraOptions options = {}) {
    BitrateInputs in = cbr(time, ncd, size, audio);
    in.algorithm = 1;
    in.options = options;
    return in;
}

struct Example {
    const char* name;
    BitrateInputs inputs;
    std::int32_t result;
};

void PrintTo(const Example& c, std::ostream* os) {
    *os << c.name;
}

class WorkedExample : public testing::TestWithParam<Example> {};

TEST_P(WorkedExample, GivesItsResult) {
    EXPECT_EQ(computeVideoBitrate(GetParam().inputs), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, WorkedExample,
    testing::Values(
        Example{"CbrOneCd", cbr("1h 45m 30s", "1", "700", "128"), 756},
        Example{"CbrTwoCds", cbr("2h 05m 10s", "2", "700", "192"), 1299},
        Example{"CbrNinetyHoursIsNegative", cbr("90", "1", "700", "128"), -111},
        Example{"DezaraBelow660", dezara("1h 45m 30s", "1", "650", "96"), 726},
        Example{"DezaraStartedMinute", dezara("1h 45m 01s", "1", "700", "128"), 858},
        Example{"Dezara1400", dezara("1h 45m 30s", "2", "700", "96"), 3076},
        Example{"Dezara126Minutes", dezara("2h 05m 10s", "2", "700", "128"), 1563},
        Example{"DezaraWideFastLight", dezara("1h 25m 00s", "1", "800", "128", {2, 0, 4}), 1489},
        Example{"DezaraRaisedToBase", dezara("3h 00m 00s", "2", "700", "128", {0, 0, 4}), 915},
        Example{"DezaraLimited", dezara("0h 30m 00s", "3", "700", "64"), 10000}),
    [](const testing::TestParamInfo<Example>& info) { return std::string(info.param.name); });

TEST(VideoBitrate, NothingToCalculateWithoutRunningTimeOrMethod) {
    EXPECT_EQ(computeVideoBitrate(cbr("", "1", "700", "128")), std::nullopt);
    EXPECT_EQ(computeVideoBitrate(cbr("abc", "x", "x", "x")), std::nullopt); // fields unread
    EXPECT_EQ(computeVideoBitrate(cbr("0h 00m 00s", "1", "700", "128")), std::nullopt);
    BitrateInputs none = cbr("1:00:00", "1", "700", "128");
    none.algorithm = -1;
    EXPECT_EQ(computeVideoBitrate(none), std::nullopt);
}

TEST(VideoBitrate, FieldConversionsAsTheWindowDoes) {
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
    for (const Bad& c : cases) {
        try {
            computeVideoBitrate(c.in);
            ADD_FAILURE() << "no error for " << c.field;
        } catch (const ConvertError& e) {
            EXPECT_EQ(e.field(), c.field);
        }
    }
}

TEST(VideoBitrate, ConstantBitrateReadsNoDezaraField) {
    BitrateInputs in = cbr("1h 45m 30s", "1", "700", "128");
    in.osx = "not a number";
    in.pg = "";
    EXPECT_EQ(computeVideoBitrate(in), 756);
}

TEST(VideoBitrate, StepsWithoutFiniteOrFittingResultAreErrors) {
    // 1193046 h 28 m 16 s is 2^32 seconds: the 32-bit total wraps to zero.
    EXPECT_THROW(computeVideoBitrate(cbr("1193046:28:16", "1", "700", "96")), CalcError);
    // Minute count wrapping to zero with nothing to divide: 0 / 0.
    EXPECT_THROW(computeVideoBitrate(dezara("71582788:16", "0", "700", "0")), CalcError);
    // A bitrate far beyond 32 bits.
    EXPECT_THROW(cbrBitrate({0, 0, 1}, 1, 2147483, 0), CalcError);
}

TEST(VideoBitrate, ProductsWrapAt32Bits) {
    // 3 × 1000000 × 1000 wraps to -1294967296 kB; over one hour that is negative.
    EXPECT_EQ(cbrBitrate({1, 0, 0}, 3, 1000000, 0), -2877705);
}

TEST(DezaraWidthTerm, HalvesGoToEven) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {0, 21}, {1, 20}, {3, 20}, {5, 18}, {37, 2}, {39, 2},
        {40, 1}, {41, 0}, {42, 0}, {43, 0}, {45, 0}, {-1, 22},
    };
    for (const auto& [step, term] : cases) {
        EXPECT_EQ(dezaraWidthTerm(step), term) << "q = " << step;
    }
}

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

TEST(DezaraDuration, OffsetByMinuteCount) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {1, 5000},   {86, 5000},   {87, 2500},   {102, 2500},  {103, -200},
        {122, -200}, {123, -1400}, {145, -1400}, {146, -2800}, {100000, -2800},
    };
    for (const auto& [minutes, offset] : cases) {
        EXPECT_EQ(dezaraDurationOffset(minutes), offset) << "m = " << minutes;
    }
}

TEST(DezaraOptionsOffsets, IndexOutsideAListAddsNothing) {
    // 1h 45m 30s on 1000 MB: d = 1470 + 500 × 2 with the start options.
    const RunningTime t{1, 45, 30};
    const std::int32_t start = dezaraBitrate(t, 96, 1, 1000, 800, 75, {});
    EXPECT_EQ(start, 2470);
    EXPECT_EQ(dezaraBitrate(t, 96, 1, 1000, 800, 75, {-1, 2, 2}), start + 700);
    EXPECT_EQ(dezaraBitrate(t, 96, 1, 1000, 800, 75, {1, -1, 2}), start + 900 - 1500);
    EXPECT_EQ(dezaraBitrate(t, 96, 1, 1000, 800, 75, {0, 2, 7}), start - 200);
    EXPECT_EQ(dezaraBitrate(t, 96, 1, 1000, 800, 75, {1, 3, 3}), start + 900 + 1500 - 1400);
}

TEST(Dezara, StartedMinutesCountWhole) {
    const auto at = [](const char* time) {
        return computeVideoBitrate(dezara(time, "1", "700", "128"));
    };
    EXPECT_EQ(at("1h 45m 01s"), at("1h 45m 59s"));
    EXPECT_NE(at("1h 45m 00s"), at("1h 45m 01s"));
}

} // namespace
} // namespace kelm
