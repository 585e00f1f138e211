// SPDX-License-Identifier: GPL-3.0-or-later
// Bits per pixel: how many bits of the video bitrate each pixel of each frame
// gets at an output size, and what encoding guides for MPEG-4 ASP (XviD,
// DivX) say of it: below 0.18 blocky, 0.20 to 0.22 a one-CD film, 0.26 to
// 0.28 a two-CD film, above 0.30 bits the eye does not see. A value between
// two bands reads as between them; a band's own edges belong to the band.
#pragma once

#include "core/calc/framerate.h"
#include "core/calc/framesize.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kelm {

enum class BppBand {
    Blocky,      // below 0.18
    BelowOneCd,  // 0.18 up to 0.20
    OneCd,       // 0.20 to 0.22
    BetweenCds,  // above 0.22, below 0.26
    TwoCds,      // 0.26 to 0.28
    AboveTwoCds, // above 0.28, up to 0.30
    Wasted,      // above 0.30
};

struct BitsPerPixel {
    long double value = 0;        // bitrate × 1000 ÷ (width × height × frame rate)
    std::int64_t thousandths = 0; // the value × 1000, cut toward zero, exact
    BppBand band = BppBand::Blocky;
};

// nullopt when the bitrate, the width or the height is not above 0.
std::optional<BitsPerPixel> bitsPerPixel(const FrameSize& size, std::int32_t bitrateKbps,
                                         const FrameRate& rate);

// What the band means, with its edges: "one CD (0.20 to 0.22)".
std::string bppBandText(BppBand band);

// The line for the frame-size page: "0.213 bits per pixel: one CD (0.20 to
// 0.22)". The value is cut (not rounded) to three decimals, so it never
// shows at or above a band edge it is below.
std::string bitsPerPixelText(const BitsPerPixel& bpp);

} // namespace kelm
