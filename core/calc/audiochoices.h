// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed list of audio bitrates by sample rate and channel mode offered on
// the audio page, with its separator lines.
#pragma once

#include <array>
#include <string_view>

namespace kelm {

inline constexpr std::string_view kAudioSeparator =
    "----------------------------------------------";

inline constexpr std::array<std::string_view, 34> kAudioChoices{
    "48000 Hz, Stereo: 320 Kbit/s",
    "48000 Hz, Stereo: 256 Kbit/s",
    "48000 Hz, Stereo: 224 Kbit/s",
    "48000 Hz, Stereo: 192 Kbit/s",
    "48000 Hz, Stereo: 160 Kbit/s",
    "48000 Hz, Stereo: 128 Kbit/s",
    "48000 Hz, Stereo: 112 Kbit/s",
    "48000 Hz, Stereo: 96 Kbit/s",
    kAudioSeparator,
    "48000 Hz, Mono: 64 Kbit/s",
    "48000 Hz, Mono: 56 Kbit/s",
    "48000 Hz, Mono: 48 Kbit/s",
    kAudioSeparator,
    "44100 Hz, Stereo: 320 Kbit/s",
    "44100 Hz, Stereo: 256 Kbit/s",
    "44100 Hz, Stereo: 224 Kbit/s",
    "44100 Hz, Stereo: 192 Kbit/s",
    "44100 Hz, Stereo: 160 Kbit/s",
    "44100 Hz, Stereo: 128 Kbit/s",
    "44100 Hz, Stereo: 112 Kbit/s",
    "44100 Hz, Stereo: 96 Kbit/s",
    kAudioSeparator,
    "32000 Hz, Stereo: 320 Kbit/s",
    "32000 Hz, Stereo: 256 Kbit/s",
    "32000 Hz, Stereo: 224 Kbit/s",
    "32000 Hz, Stereo: 192 Kbit/s",
    "32000 Hz, Stereo: 160 Kbit/s",
    "32000 Hz, Stereo: 128 Kbit/s",
    "32000 Hz, Stereo: 112 Kbit/s",
    "32000 Hz, Stereo: 96 Kbit/s",
    kAudioSeparator,
    "32000 Hz, Mono: 64 Kbit/s",
    "32000 Hz, Mono: 56 Kbit/s",
    "32000 Hz, Mono: 48 Kbit/s",
};

static_assert(kAudioSeparator.size() == 46);

} // namespace kelm
