// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc/framerate.h"

namespace kelm {

std::string frameRateName(const FrameRate& rate) {
    if (rate == kNtscFrameRate) {
        return std::string(kNtscFrameRateName);
    }
    std::string name = std::to_string(rate.numerator);
    if (rate.denominator != 1) {
        name += "/" + std::to_string(rate.denominator);
    }
    return name;
}

std::string frameRateText(const FrameRate& rate) {
    if (rate == kPalFrameRate) {
        return "25 fps (PAL)";
    }
    if (rate == kNtscFrameRate) {
        return "30000/1001 = 29.97 fps (NTSC)";
    }
    return frameRateName(rate) + " fps";
}

std::optional<FrameRate> frameRateFromName(std::string_view name) {
    if (name == kPalFrameRateName) {
        return kPalFrameRate;
    }
    if (name == kNtscFrameRateName) {
        return kNtscFrameRate;
    }
    return std::nullopt;
}

std::optional<FrameRate> frameRateFromPlaybackFrames(std::uint8_t frames) {
    switch (frames >> 6) {
    case 0b01:
        return kPalFrameRate;
    case 0b11:
        return kNtscFrameRate;
    default:
        return std::nullopt;
    }
}

std::string frameRateSourceText(FrameRateSource source) {
    switch (source) {
    case FrameRateSource::TitleFile:
        return "from the title file (the frame-rate bits of the title's playback time)";
    case FrameRateSource::TitleFileUnknown:
        return "assumed: the title's playback time names no frame rate";
    case FrameRateSource::TitlesDisagree:
        return "assumed: titles of this running time have different frame rates";
    case FrameRateSource::Given:
        return "as given";
    case FrameRateSource::Assumed:
        break;
    }
    return "assumed: the running time did not come from a title file";
}

} // namespace kelm
