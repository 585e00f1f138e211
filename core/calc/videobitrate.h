// SPDX-License-Identifier: GPL-3.0-or-later
// The video bitrate: the constant-bitrate formula and the Dezara heuristic.
//
// Inputs are the texts and item indices of the calculator's controls, so the
// window and the command line convert them in exactly the same order and way.
#pragma once

#include "core/calc/runningtime.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelm {

// The method list, by item index.
enum class BitrateMethod : int { Cbr = 0, Dezara = 1 };
inline constexpr std::array<std::string_view, 2> kMethodNames{"Normal (CBR)", "Dezara"};

// The items of the Dezara options' lists.
inline constexpr std::array<std::string_view, 3> kScreenFormats{"1:1", "4:3", "16:9"};
inline constexpr std::array<std::string_view, 5> kFiveSteps{"1", "2", "3", "4", "5"};

// Item indices of the Dezara options; anything outside a list adds nothing.
// The values here are those of every start: the options are not saved.
struct DezaraOptions {
    int formatScreen = 0; // kScreenFormats: "1:1"
    int movIndex = 2;     // kFiveSteps, "1" high movement .. "5" low: "3"
    int brightness = 2;   // kFiveSteps, "1" dark .. "5" light: "3"
};

// The calculator's controls as texts and item indices (first-start values:
// firstStartBitrateInputs in core/app/settings.h).
struct BitrateInputs {
    std::string times; // Times
    std::string ncd;
    std::string size;
    std::string audio;
    int algorithm = -1; // item index of the method list; -1 when nothing is selected
    std::string osx;    // the frame-size page's display width
    std::string pg;     // and percentage
    DezaraOptions options;
};

// The converted fields, named so that no two can change places.
struct DiscFields {
    std::int32_t ncd = 0;   // number of CDs
    std::int32_t size = 0;  // MB per CD
    std::int32_t audio = 0; // kbit/s
};
struct OutputFields {
    std::int32_t osx = 0; // display width in pixels
    std::int32_t pg = 0;  // percentage of it
};

// A floating-point step without a finite result, or a result outside 32 bits.
class CalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bitrate in kbit/s, or nullopt when there is nothing to calculate (no
// running time, or no method selected). Throws ConvertError or CalcError.
std::optional<std::int32_t> computeVideoBitrate(const BitrateInputs& in);

std::int32_t cbrBitrate(const RunningTime& t, const DiscFields& disc);

std::int32_t dezaraBitrate(const RunningTime& t, const DiscFields& disc, const OutputFields& output,
                           const DezaraOptions& options);

// Pieces of the heuristic, public for their own tables of cases.
std::int32_t dezaraWidthTerm(std::int32_t widthStep);
std::int32_t dezaraDurationOffset(std::int32_t minutes);
std::int32_t dezaraCapacityRule(std::int32_t totalMb, std::int32_t base, std::int32_t d);

} // namespace kelm
