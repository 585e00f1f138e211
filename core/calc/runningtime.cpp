// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc/runningtime.h"

#include "core/common/intconv.h"

#include <array>

namespace kelm {

std::optional<RunningTime> readRunningTime(std::string_view text) {
    std::array<std::int32_t, 3> parts{0, 0, 0};
    std::size_t found = 0;
    std::size_t runStart = 0;
    bool inRun = false;
    // One step past the end so that the end of the text closes the last run.
    for (std::size_t i = 0; i <= text.size() && found < parts.size(); ++i) {
        const bool digit = i < text.size() && text[i] >= '0' && text[i] <= '9';
        if (digit) {
            if (!inRun) {
                runStart = i;
                inRun = true;
            }
            continue;
        }
        if (inRun) {
            parts[found++] = strToIntField(text.substr(runStart, i - runStart), "Times");
            inRun = false;
        }
    }
    // All three are non-negative, so "their sum is zero" means "all are zero";
    // testing them one by one avoids a wrapped sum of huge values reading as 0.
    if (parts[0] == 0 && parts[1] == 0 && parts[2] == 0) {
        return std::nullopt;
    }
    return RunningTime{parts[0], parts[1], parts[2]};
}

} // namespace kelm
