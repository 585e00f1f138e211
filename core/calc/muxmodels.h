// SPDX-License-Identifier: GPL-3.0-or-later
// The models of each muxer, one file each (avimodel.cpp, matroskamodel.cpp,
// mp4model.cpp, oggmodel.cpp), and what they share. Each constant says where
// it comes from: the format's layout, or what the muxer was measured to
// write (see the README's table).
#pragma once

#include "core/calc/container.h"

namespace kelm::muxmodel {

MuxerEstimate aviFfmpeg(const MuxLoad& load);
MuxerEstimate matroskaFfmpeg(const MuxLoad& load);
MuxerEstimate matroskaMkvmerge(const MuxLoad& load);
MuxerEstimate mp4Ffmpeg(const MuxLoad& load);
MuxerEstimate oggFfmpeg(const MuxLoad& load);

// Sums the terms into `bytes` (checked).
MuxerEstimate finished(std::string_view muxer, std::vector<OverheadTerm> terms);

std::int64_t countOf(const MuxLoad& load, StreamKind kind);   // streams of a kind
std::int64_t packetsOf(const MuxLoad& load, StreamKind kind); // their packets
std::int64_t vorbisTracks(const MuxLoad& load);
std::int64_t startedSeconds(const MuxLoad& load, std::int64_t seconds); // ms ÷ (seconds × 1000), up

// A Vorbis stream's three headers (identification, comment, setup), which
// Ogg carries as packets and Matroska as codec private data: at most
// 4,300 bytes from libvorbis at 48 to 500 kbit/s.
inline constexpr std::int64_t kVorbisHeaderBytes = 4500;

} // namespace kelm::muxmodel
