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
    bool operator==(const DezaraOptions&) const = default;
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
    bool operator==(const BitrateInputs&) const = default;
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

// Each method converts its fields in its own order, which decides which field
// an error names when several are bad. Both throw ConvertError.
DiscFields cbrFields(const BitrateInputs& in);
struct DezaraFields {
    DiscFields disc;
    OutputFields output;
};
DezaraFields dezaraFields(const BitrateInputs& in);

// A floating-point step without a finite result, or a result outside 32 bits.
class CalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bitrate in kbit/s, or nullopt when there is nothing to calculate (no
// running time, or no method selected). Throws ConvertError or CalcError.
std::optional<std::int32_t> computeVideoBitrate(const BitrateInputs& in);

// Every intermediate value of the constant-bitrate formula, for the sheet
// that shows the sum step by step.
struct CbrSteps {
    std::int32_t totalKb = 0;      // B = ncd × size × 1000
    std::int32_t totalSeconds = 0; // T = H × 3600 + M × 60 + S
    long double perSecond = 0;     // B ÷ T, kB/s
    long double x = 0;             // B ÷ T × 8, kbit/s
    std::int32_t truncated = 0;    // x truncated toward zero
    std::int32_t result = 0;       // minus the audio bitrate
};

CbrSteps cbrSteps(const RunningTime& t, const DiscFields& disc);
std::int32_t cbrBitrate(const RunningTime& t, const DiscFields& disc);

// One row of the heuristic's tables by minutes or by total megabytes:
// [from, to] (INT32_MIN or INT32_MAX at the open ends) and its constant. A
// capacity row either replaces d by the base value plus the constant, or
// adds the constant to d.
struct DezaraRow {
    std::int32_t from = 0;
    std::int32_t to = 0;
    std::int32_t amount = 0;
    bool replaces = false;
};

// Every intermediate value of the Dezara heuristic, in its order.
struct DezaraSteps {
    std::int32_t audioTerm = 0; // A = (audio ÷ 8) × 60
    std::int32_t minutes = 0;   // m, a started minute counting whole
    std::int32_t totalMb = 0;   // g = ncd × size
    std::int32_t n = 0;         // N = g × 1000 − A × m
    long double divisor = 0;    // m × 7.45
    long double quotient = 0;   // N ÷ (m × 7.45)
    std::int32_t base = 0;      // f, the quotient rounded (halves to even)
    std::int32_t rawWidth = 0;  // osx × pg ÷ 100
    std::int32_t width = 0;     // r, at most 720
    std::int32_t widthStep = 0; // q = r ÷ 16
    std::int32_t widthTerm = 0; // w
    std::int32_t afterWidth = 0;
    std::int32_t formatOffset = 0;
    std::int32_t afterFormat = 0;
    std::int32_t movementOffset = 0;
    std::int32_t afterMovement = 0;
    std::int32_t brightnessOffset = 0;
    std::int32_t afterBrightness = 0;
    DezaraRow duration;
    std::int32_t afterDuration = 0;
    DezaraRow capacity;
    std::int32_t afterCapacity = 0;
    std::int32_t result = 0; // not below f, not above 10000
};

inline constexpr std::int32_t kDezaraWidthLimit = 720;
inline constexpr std::int32_t kDezaraResultLimit = 10000;
// The heuristic's factor: the extended-precision value nearest to 7.45.
inline constexpr long double kDezaraFactor = 7.45L;

DezaraSteps dezaraSteps(const RunningTime& t, const DiscFields& disc, const OutputFields& output,
                        const DezaraOptions& options);
std::int32_t dezaraBitrate(const RunningTime& t, const DiscFields& disc, const OutputFields& output,
                           const DezaraOptions& options);

// Pieces of the heuristic, public for their own tables of cases.
std::int32_t dezaraWidthTerm(std::int32_t widthStep);
std::int32_t dezaraDurationOffset(std::int32_t minutes);
std::int32_t dezaraCapacityRule(std::int32_t totalMb, std::int32_t base, std::int32_t d);
DezaraRow dezaraDurationRow(std::int32_t minutes);
DezaraRow dezaraCapacityRow(std::int32_t totalMb);
// The offsets of the options' lists by item index; 0 outside a list.
std::int32_t dezaraFormatOffset(int index);
std::int32_t dezaraMovementOffset(int index);
std::int32_t dezaraBrightnessOffset(int index);

} // namespace kelm
