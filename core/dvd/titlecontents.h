// SPDX-License-Identifier: GPL-3.0-or-later
// What one title carries, for a plan of it: the audio and subtitle streams
// its chain enables, with what its title set says of each, and its
// chapters' playing times; and the plan's track for an audio stream kept as
// the disc carries it.
#pragma once

#include "core/calc/audiotrack.h"
#include "core/dvd/titleset.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace kelm {

struct TitleContents {
    std::vector<AudioStream> audio;          // the streams the title enables, in its order
    std::vector<SubpictureStream> subtitles; // the same
    std::vector<double> chapters;            // each chapter's playing time, in seconds
    bool operator==(const TitleContents&) const = default;
};

// Chain `chain` of a title set; a stream number the set does not have is
// left out.
TitleContents titleContents(const TitleSetInfo& set, std::size_t chain);

// The plan's track for `stream` as the disc carries it. The title files do
// not hold the bitrates of AC3, DTS and MPEG audio: those the DVDs use most
// stand for them (AC3 224 kbit/s up to two channels and 448 beyond, DTS
// 768, MPEG 224 up to two channels and 384 beyond); LPCM's follow from its
// format. nullopt for SDDS, which no container of the plan carries.
std::optional<AudioTrack> keptTrack(const AudioStream& stream);

} // namespace kelm
