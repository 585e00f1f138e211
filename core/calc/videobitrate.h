// The video bitrate: the constant-bitrate formula and the Dezara heuristic.
//
// Inputs are the texts and item indices of the calculator's controls, so the
// window and the command line convert them in exactly the same order and way.
#pragma once

#include "core/calc/runningtime.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace kelm {

enum class BitrateMethod : int { Cbr = 0, Dezara = 1 };

// Item indices of the Dezara options; anything outside a list adds nothing.
struct DezaraOptions {
    int formatScreen = 0; // "1:1", "4:3", "16:9"
    int movIndex = 2;     // "1" (high movement) .. "5" (low)
    int brightness = 2;   // "1" (dark) .. "5" (light)
};

struct BitrateInputs {
    std::string times;
    std::string ncd = "1";
    std::string size = "700";
    std::string audio = "96";
    int algorithm = 0; // item index of the method list; -1 when nothing is selected
    std::string osx = "800";
    std::string pg = "75";
    DezaraOptions options;
};

// A floating-point step without a finite result, or a result outside 32 bits.
class CalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bitrate in kbit/s, or nullopt when there is nothing to calculate (no
// running time, or no method selected). Throws ConvertError or CalcError.
std::optional<std::int32_t> computeVideoBitrate(const BitrateInputs& in);

std::int32_t cbrBitrate(const RunningTime& t, std::int32_t ncd, std::int32_t size,
                        std::int32_t audio);

std::int32_t dezaraBitrate(const RunningTime& t, std::int32_t audio, std::int32_t ncd,
                           std::int32_t size, std::int32_t osx, std::int32_t pg,
                           const DezaraOptions& options);

// Pieces of the heuristic, public for their own tables of cases.
std::int32_t dezaraWidthTerm(std::int32_t widthStep);
std::int32_t dezaraDurationOffset(std::int32_t minutes);
std::int32_t dezaraCapacityRule(std::int32_t totalMb, std::int32_t base, std::int32_t d);

} // namespace kelm
