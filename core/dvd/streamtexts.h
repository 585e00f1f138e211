// SPDX-License-Identifier: GPL-3.0-or-later
// The words for what a title set holds (see titleset.h): the names people
// read ("AC3", "5.1", "16:9") and the tokens scripts read in the command
// line's JSON ("ac3", "panScan"), each written once here, and the one-line
// details of a title the window shows under its running time.
#pragma once

#include "core/dvd/titleset.h"

#include <string>
#include <string_view>

namespace kelm {

// "AC3", "MPEG", "MPEG-2", "LPCM", "DTS", "SDDS".
std::string_view audioFormatName(AudioFormat format);
// "ac3", "mpeg1", "mpeg2", "lpcm", "dts", "sdds".
std::string_view audioFormatToken(AudioFormat format);
// The channels as people name them: "1.0", "2.0", six are "5.1", eight "7.1".
std::string channelLayout(int channels);
// "en AC3 5.1"; without a language "AC3 2.0".
std::string audioTrackText(const AudioStream& stream);

// "normal", "visually impaired", "director's comments"...; empty for
// unspecified.
std::string_view audioKindName(AudioKind kind);
// "unspecified", "normal", "visuallyImpaired", "directorsComments"...
std::string_view audioKindToken(AudioKind kind);
std::string_view subtitleKindName(SubtitleKind kind);
std::string_view subtitleKindToken(SubtitleKind kind);

std::string_view standardName(VideoStandard standard);  // "PAL", "NTSC"
std::string_view aspectName(AspectRatio aspect);        // "4:3", "16:9"
std::string_view displayModesName(DisplayModes modes);  // "pan & scan or letterbox"...
std::string_view displayModesToken(DisplayModes modes); // "panScanAndLetterbox"...

// A duration as "1:52:10.040" (hours, minutes, seconds and milliseconds).
std::string durationText(std::int64_t ticks);

// The details of chain `chain` of a title set, on one line: "3 chapters,
// 16:9, 2 audio: en AC3 5.1, de MPEG 2.0" (the audio streams the chain
// enables; "no audio" when none).
std::string titleDetails(const TitleSetInfo& set, std::size_t chain);

} // namespace kelm
