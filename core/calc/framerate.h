// SPDX-License-Identifier: GPL-3.0-or-later
// The film's frame rate: PAL's 25 or NTSC's 30000/1001 frames a second, as
// a DVD title's playback time names it, and where the rate in use came from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelm {

// Frames a second as an exact fraction.
struct FrameRate {
    std::int64_t numerator = 25;
    std::int64_t denominator = 1;
    bool operator==(const FrameRate&) const = default;
};

inline constexpr FrameRate kPalFrameRate{25, 1};
inline constexpr FrameRate kNtscFrameRate{30000, 1001};

// The texts that name the two rates, as the command line takes them and the
// sheet shows them: "25" and "29.97" (any other rate as "N" or "N/D").
std::string frameRateName(const FrameRate& rate);
std::optional<FrameRate> frameRateFromName(std::string_view name);
// As the sheets show it: "25 fps (PAL)", "30000/1001 = 29.97 fps (NTSC)".
std::string frameRateText(const FrameRate& rate);
inline constexpr std::string_view kPalFrameRateName = "25";
inline constexpr std::string_view kNtscFrameRateName = "29.97";

// The rate in the top two bits of a playback time's frames byte: 01 is 25,
// 11 is 30000/1001; 00 and 10 name no rate.
std::optional<FrameRate> frameRateFromPlaybackFrames(std::uint8_t frames);

enum class FrameRateSource {
    Assumed,          // the running time came from no title file: PAL's 25
    TitleFile,        // the title's playback time in its title file
    TitleFileUnknown, // from a title whose playback time names no rate: 25
    TitlesDisagree,   // titles of this running time name different rates: 25
    Given,            // chosen by the user (the command line's --frame-rate)
};

struct FrameRateChoice {
    FrameRate rate = kPalFrameRate;
    FrameRateSource source = FrameRateSource::Assumed;
    bool operator==(const FrameRateChoice&) const = default;
};

// Where the rate came from, for the sheet: "as given", "assumed: ...".
std::string frameRateSourceText(FrameRateSource source);

} // namespace kelm
