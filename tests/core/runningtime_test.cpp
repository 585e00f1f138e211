// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc/runningtime.h"

#include "core/common/intconv.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

// expected is nullopt where the text yields no running time at all.
struct TimeCase {
    const char* text;
    std::optional<RunningTime> expected;
};

void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << "'" << c.text << "'";
}

class RunningTimeText : public testing::TestWithParam<TimeCase> {};

TEST_P(RunningTimeText, GivesHoursMinutesSeconds) {
    EXPECT_EQ(readRunningTime(GetParam().text), GetParam().expected) << GetParam().text;
}

// Digit runs are read in order as hours, minutes and seconds, whatever lies between them. Runs
// past the third are ignored, and a lone number is hours. Values are kept as read, so 90 minutes
// stay 90, and an all-zero time counts as none.
INSTANTIATE_TEST_SUITE_P(
    Texts, RunningTimeText,
    testing::Values(
        TimeCase{"1:45:30", RunningTime{1, 45, 30}}, TimeCase{"1h 45m 30s", RunningTime{1, 45, 30}},
        TimeCase{"1.45.30", RunningTime{1, 45, 30}}, TimeCase{"2h 05m 10s", RunningTime{2, 5, 10}},
        TimeCase{"105", RunningTime{105, 0, 0}}, // one number is hours
        TimeCase{"0:90", RunningTime{0, 90, 0}}, TimeCase{"1h 45m 30s 12", RunningTime{1, 45, 30}},
        TimeCase{"  x1y2z", RunningTime{1, 2, 0}},
        TimeCase{"1:2:3:99999999999", RunningTime{1, 2, 3}}, // fourth run unread
        TimeCase{"", std::nullopt}, TimeCase{"abc", std::nullopt},
        TimeCase{"0h 00m 00s", std::nullopt}, TimeCase{"00:0", std::nullopt}),
    [](const testing::TestParamInfo<TimeCase>& info) {
        return "case" + std::to_string(info.index);
    });

// Only the first three runs are converted, so int32 overflow in any of them throws ConvertError.
// The same overflow in a fourth run is never seen.
TEST(RunningTimeRange, RunBeyond32BitsInFirstThreePlacesFails) {
    EXPECT_THROW(readRunningTime("99999999999"), ConvertError);
    EXPECT_THROW(readRunningTime("1:99999999999"), ConvertError);
    EXPECT_THROW(readRunningTime("1:2:2147483648"), ConvertError);
    EXPECT_EQ(readRunningTime("2147483647"), (RunningTime{2147483647, 0, 0}));
}

TEST(RunningTimeRange, HugeValuesWhoseSumWrapsAreStillATime) {
    // 2147483647 + 2147483647 + 2 is 2^32: a wrapped sum would read as zero.
    EXPECT_EQ(readRunningTime("2147483647:2147483647:2"), (RunningTime{2147483647, 2147483647, 2}));
}

} // namespace
} // namespace kelm
