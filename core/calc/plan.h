// SPDX-License-Identifier: GPL-3.0-or-later
// The plan of the whole film: from its running time, its audio and subtitle
// tracks, the container and the media it goes on (in parts, each a file on
// a medium of its own), the largest whole video bitrate at which every part
// fits, or, the other way round, the files a given video bitrate makes.
//
// The inputs are a plain struct a front end fills from its controls; the
// result holds each part's bytes by what fills its medium (video, audio,
// subtitles, container, file system, reserve, free), so a window can draw
// them to scale, and makePlanSheet (core/calc/plansheet.h) explains it.
#pragma once

#include "core/calc/audiotrack.h"
#include "core/calc/container.h"
#include "core/calc/framerate.h"
#include "core/calc/medium.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelm {

struct SubtitleTrack {
    std::int64_t bytes = 0; // the whole film's
    bool operator==(const SubtitleTrack&) const = default;
};

// A subtitle track's size is given in KB of this many bytes.
inline constexpr std::int64_t kSubtitleKbBytes = 1000;

// A subtitle track's events, for the blocks and cue points a container
// keeps for each: at most one a second, and one for each 30 bytes (an SRT
// event with its number and times takes more).
inline constexpr std::int64_t kSubtitleBytesPerEvent = 30;

struct PlanInputs {
    std::int64_t milliseconds = 0;
    // Where the running time came from, as the sheet says it: "typed: 1h 45m
    // 30s", "title 3 of /media/dvd: 1h 52m 10s".
    std::string timeSource;
    FrameRateChoice frameRate;
    Target target;
    std::int32_t parts = 1;
    Container container = Container::Avi;
    AviInterleave interleave = AviInterleave::AudioFrame;
    std::vector<AudioTrack> audio;
    std::vector<SubtitleTrack> subtitles;
    Reserve reserve;
    // A bitrate to judge; without one the plan finds the largest that fits.
    std::optional<std::int32_t> videoKbps;
};

// Inputs that make no plan: no running time, no part, a track the
// container does not carry or that cannot be.
class PlanError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What fills one medium, in bytes; together they make its capacity (free
// is below 0 when the rest is more).
struct MediumFill {
    std::int64_t video = 0;
    std::int64_t audio = 0;
    std::int64_t subtitles = 0; // inside the film's file, and files beside it
    std::int64_t container = 0;
    std::int64_t fileSystem = 0;
    std::int64_t reserve = 0;
    std::int64_t free = 0;
    std::int64_t capacity = 0;
};

struct PlanPart {
    std::int32_t number = 1;
    std::int64_t milliseconds = 0;
    std::int64_t frames = 0;
    std::int64_t videoBytes = 0;
    std::vector<AudioLoad> audio;             // a track each
    std::vector<std::int64_t> subtitles;      // a track each: its share of the part
    std::vector<std::int64_t> subtitleEvents; // a track each
    MuxLoad load;
    ContainerEstimate container;
    std::int64_t fileBytes = 0;   // the film's file of this part
    std::int64_t besideBytes = 0; // subtitle files beside it
    FileSystemLoad fileSystem;    // none when only the file counts
    std::int64_t usedBytes = 0;   // what counts against the capacity
    std::int64_t reserveBytes = 0;
    std::int64_t freeBytes = 0; // capacity − used − reserve
    bool overFileLimit = false; // the container's own limit
    bool fits = false;
    MediumFill fill;
};

struct Plan {
    PlanInputs inputs;
    std::int32_t videoKbps = 0;
    bool computed = false;           // found, rather than given
    bool noBitrate = false;          // found: not even 0 kbit/s fits
    bool fits = false;               // every part
    std::int64_t frames = 0;         // the whole film's
    std::int64_t containerBytes = 0; // all parts'
    std::int64_t capacityBytes = 0;  // one medium's
    std::vector<PlanPart> parts;
    // Found: the first part that no longer fits at one kbit/s more.
    std::optional<PlanPart> nextUp;
};

// Throws PlanError for inputs that make no plan, CalcError when a count
// leaves 64 bits.
Plan makePlan(const PlanInputs& inputs);

// Each part's running time: the film cut into `parts` stretches as equal as
// whole milliseconds allow, the longer first.
std::vector<std::int64_t> partMilliseconds(std::int64_t milliseconds, std::int32_t parts);

// The frames of a stretch, a started frame counting whole.
std::int64_t framesOf(std::int64_t milliseconds, const FrameRate& rate);

} // namespace kelm
