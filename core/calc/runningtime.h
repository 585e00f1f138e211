// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a film's running time from free text such as "1h 45m 30s",
// "1:45:30" or "105": the first three runs of digits are hours, minutes and
// seconds, in that order.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelm {

struct RunningTime {
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    bool operator==(const RunningTime&) const = default;
};

// nullopt when the text gives no running time (empty, no digits, all zero).
// Throws ConvertError when one of the first three runs exceeds 2147483647.
std::optional<RunningTime> readRunningTime(std::string_view text);

} // namespace kelm
