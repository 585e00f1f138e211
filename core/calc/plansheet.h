// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet of a plan: every step from the running time and the tracks to
// each part's file and its medium, one plain-text line each with its units
// and the source of each constant, then the hand-off to the encoder.
//
// Scripts read the lines that start with "frames: ", "container: ",
// "file size: " (one part) or "part K: " (several), "capacity: " and
// "fits: "; no other line starts so.
#pragma once

#include "core/calc/plan.h"

#include <string>
#include <string_view>
#include <vector>

namespace kelm {

std::vector<std::string> makePlanSheet(const Plan& plan);

inline constexpr std::string_view kPlanFramesLabel = "frames: ";
inline constexpr std::string_view kPlanContainerLabel = "container: ";
// kFileSizeLabel, kCapacityLabel and kFitsLabel: core/calc/bitratesheet.h.

} // namespace kelm
