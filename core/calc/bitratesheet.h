// SPDX-License-Identifier: GPL-3.0-or-later
// What the number means: the predicted file of a video bitrate against the
// CDs it is meant for, and the sheet that shows every step from the running
// time to the bitrate and on to the file, one plain-text line each with its
// units and the source of each constant.
//
// Both take the calculator's inputs as the window holds them, the bitrate to
// judge (the result, or one typed) and the frame rate with its source.
#pragma once

#include "core/calc/filefit.h"
#include "core/calc/framerate.h"
#include "core/calc/videobitrate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelm {

struct FitReport {
    std::int32_t bitrate = 0; // kbit/s, as judged
    FrameRateChoice frameRate;
    FilePrediction file;
    CdCapacity capacity;
    FitVerdict verdict;
};

// The running time in seconds, counted in 64 bits (the formula's own total
// wraps at 32).
std::int64_t runningSeconds(const RunningTime& t);

// The fit of `bitrate` for the running time, CDs and audio of `in`. nullopt
// when `in` gives no running time. Converts ncd, size and audio and throws
// ConvertError as the formulas do (never after computeVideoBitrate succeeded
// on the same inputs); throws CalcError when a byte count leaves 64 bits.
std::optional<FitReport> checkFit(const BitrateInputs& in, std::int32_t bitrate,
                                  const FrameRateChoice& rate);

struct BitrateSheet {
    std::vector<std::string> lines;
    // nullopt when a byte count leaves 64 bits; the last line says so.
    std::optional<FitReport> fit;
};

// The sheet of `in` with `bitrate` judged. nullopt when `in` gives no running
// time; with no method selected the sheet says so and judges `bitrate`
// alone. Throws ConvertError or CalcError when computeVideoBitrate does on
// the same inputs (with no method selected: as checkFit converts).
std::optional<BitrateSheet> makeBitrateSheet(const BitrateInputs& in, std::int32_t bitrate,
                                             const FrameRateChoice& rate);

// The lines, each ending in "\n": for the clipboard.
std::string sheetText(const BitrateSheet& sheet);

// The lines a script reads.
inline constexpr std::string_view kFileSizeLabel = "file size: ";
inline constexpr std::string_view kCapacityLabel = "capacity: ";
inline constexpr std::string_view kFitsLabel = "fits: ";

} // namespace kelm
