// SPDX-License-Identifier: GPL-3.0-or-later
// One title of a disc picked by its place in the title list, for a plan of
// the whole film: its running time and frame rate from today's title
// loader, and which title set and program chain it is, for what else is
// read of it (its chapters: core/dvd/chapters.h).
#pragma once

#include "core/calc/framerate.h"
#include "core/calc/runningtime.h"
#include "core/dvd/titleloader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelm {

// A title's place on its disc: the title-set file (its index among those
// loaded, in name order) and the program chain in that file.
struct TitleRef {
    std::size_t titleSet = 0;
    std::size_t chain = 0;
    bool operator==(const TitleRef&) const = default;
};

struct DiscTitle {
    std::string text; // "1h 52m 10s"
    std::optional<FrameRate> rate;
    TitleRef ref;
};

// The title sets at a path as `kelmcalc-cli titles` reads them: one
// title-set file, a DVD image, a folder's title files, or a DVD's own
// folder's VIDEO_TS. Throws DvdImageError for a damaged image.
std::vector<IfoTitles> loadTitlesAt(const std::string& path);

// Their titles in the title list's order (the order `titles` prints).
std::vector<DiscTitle> listedTitles(const std::vector<IfoTitles>& sets);

// A title's running time in milliseconds: the whole seconds its text
// shows, and one more for the frames of its playback time that the text
// leaves out (less than a second; counted whole so the plan never counts
// too little). nullopt for a text without a running time.
std::optional<std::int64_t> titleMilliseconds(const std::string& text);

// Where a plan's running time comes from, as its sheet says it: the title
// `where`, counted as titleMilliseconds counts it; a running time typed.
std::string titleTimeSource(const std::string& where);
std::string typedTimeSource(const RunningTime& time);

// Its frame rate and where it came from.
FrameRateChoice titleFrameRate(const DiscTitle& title);

} // namespace kelm
