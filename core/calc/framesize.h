// SPDX-License-Identifier: GPL-3.0-or-later
// The frame-size calculator: an output picture size from the film's size,
// the display width and a percentage, and a bitrate by the "100th rule".
#pragma once

#include <cstdint>
#include <string>

namespace kelm {

struct FrameSizeInputs {
    std::string filmWidth;    // msx
    std::string filmHeight;   // msy
    std::string displayWidth; // osx
    std::string percent;      // pg
};

struct FrameSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const FrameSize&) const = default;
};

// Converts every field first (display width, percent, film height, film width)
// and throws ConvertError, naming the field, before anything is computed.
FrameSize computeFrameSize(const FrameSizeInputs& in);

// "W x H".
std::string frameSizeText(const FrameSize& size);

// The "100th rule": width × height div 100.
std::int32_t hundredthRuleBitrate(const FrameSize& size);

} // namespace kelm
