// SPDX-License-Identifier: GPL-3.0-or-later
// The containers a film is written in, and the bytes each muxer adds to the
// streams' own: headers, chunk or block headers, indexes, sample tables,
// pages. Each model counts what Debian's ffmpeg (and mkvmerge for Matroska)
// writes; a file's container bytes are the largest of its muxers' counts.
// The tests mux streams with those programs and hold each model to what
// they wrote: never fewer bytes, and at most 0.3 % of the file more.
#pragma once

#include "core/calc/audiotrack.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kelm {

enum class Container { Avi, Odml, Matroska, Mp4, Ogg };

// How an AVI file's audio is cut into chunks: one chunk a frame of the
// audio codec, as ffmpeg writes it, or one a second, as encoders that
// interleave by time write it.
enum class AviInterleave { AudioFrame, Second };

struct ContainerInfo {
    Container kind;
    std::string_view name;       // as the command line takes it: "avi"
    std::string_view label;      // "AVI 1.0"
    std::string_view videoCodec; // what its hand-off lines encode with
    bool subtitlesInside;        // else each subtitle track is a file beside the film's
    std::int64_t fileLimit;      // the largest file the players of the format read; 0: none
    std::string_view limitReason;
    // Keyframes are counted as one in this many frames, at most as many
    // as its encoder places (cue points, sync samples and pages follow them).
    std::int64_t framesPerKeyframe;
    std::string_view keyframeReason;
};

// ffmpeg writes an AVI's first RIFF list up to 1 GiB and goes on in
// OpenDML's AVIX lists, which an AVI 1.0 player does not read.
inline constexpr std::int64_t kAviRiffLimit = std::int64_t{1} << 30;

inline constexpr std::string_view kXvidKeyframes =
    "ffmpeg's GOP when none is given; an AVI costs the same whatever the keyframes";
inline constexpr std::string_view kX264Keyframes =
    "x264 codes an IDR frame at most each 25 frames, the min-keyint ffmpeg gives it";
inline constexpr std::string_view kTheoraKeyframes =
    "libtheora adds keyframes where the picture changes; assumed at most every half second";

inline constexpr std::array<ContainerInfo, 5> kContainers{{
    {Container::Avi, "avi", "AVI 1.0", "MPEG-4 ASP (libxvid)", false, kAviRiffLimit,
     "an AVI 1.0 player reads the first RIFF list only, which ffmpeg ends at 1 GiB", 12,
     kXvidKeyframes},
    {Container::Odml,
     "odml",
     "AVI with OpenDML (AVI 2.0)",
     "MPEG-4 ASP (libxvid)",
     false,
     0,
     {},
     12,
     kXvidKeyframes},
    {Container::Matroska, "mkv", "Matroska", "H.264 (libx264)", true, 0, {}, 25, kX264Keyframes},
    {Container::Mp4, "mp4", "MP4", "H.264 (libx264)", true, 0, {}, 25, kX264Keyframes},
    {Container::Ogg, "ogg", "Ogg", "Theora (libtheora)", false, 0, {}, 12, kTheoraKeyframes},
}};

const ContainerInfo& containerInfo(Container kind);
std::optional<Container> containerByName(std::string_view name);

// Whether ffmpeg writes the codec into the container: AVI takes all but
// Vorbis, MP4 all but Vorbis and LPCM, Ogg only Vorbis.
bool carries(Container container, AudioCodec codec);

enum class StreamKind { Video, Audio, Subtitle };

// One stream of a file as its muxer meets it.
struct MuxStream {
    StreamKind kind = StreamKind::Video;
    AudioCodec codec = AudioCodec::Mp3; // audio only
    std::int64_t packets = 0;           // frames, audio packets, subtitle events
    std::int64_t bytes = 0;
    // The length of a packet in seconds, periodNumerator / periodDenominator.
    std::int64_t periodNumerator = 1;
    std::int64_t periodDenominator = 1;
    bool fixedPacketSize = false;
};

struct MuxLoad {
    Container container = Container::Avi;
    AviInterleave interleave = AviInterleave::AudioFrame;
    std::int64_t milliseconds = 0;
    std::int64_t keyframes = 0;
    std::vector<MuxStream> streams; // the video first
    std::int64_t payloadBytes = 0;  // the streams' own bytes
};

// One line of a model: count × each bytes.
struct OverheadTerm {
    std::string_view what;
    std::int64_t count = 0;
    std::int64_t each = 0;
    std::string_view why;
    std::int64_t bytes() const { return count * each; }
};

struct MuxerEstimate {
    std::string_view muxer; // "ffmpeg", "mkvmerge"
    std::int64_t bytes = 0;
    std::vector<OverheadTerm> terms;
};

struct ContainerEstimate {
    std::int64_t bytes = 0; // the largest muxer's
    std::vector<MuxerEstimate> muxers;
    std::size_t largest = 0; // index into muxers
};

// Throws CalcError when a count leaves 64 bits.
ContainerEstimate estimateContainer(const MuxLoad& load);

} // namespace kelm
