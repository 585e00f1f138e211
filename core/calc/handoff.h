// SPDX-License-Identifier: GPL-3.0-or-later
// What a plan hands to the encoder: two-pass command lines for Debian's
// ffmpeg (MPEG-4 ASP through libxvid for AVI, H.264 through libx264 for
// Matroska and MP4, Theora through libtheora for Ogg) with the plan's
// bitrate and tracks, and XviD 1.x's target size for each part.
#pragma once

#include "core/calc/plan.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelm {

// XviD 1.x's two-pass target is a size in KB of 1024 bytes (desired_size),
// from which the encoder subtracts 24 bytes a frame for the AVI chunks it
// expects: so the size handed over is the video's bytes and those 24 a
// frame, rounded down, and the video XviD aims at stays within the plan's.
inline constexpr std::int64_t kXvidFrameOverhead = 24;
inline constexpr std::int64_t kXvidKilobyte = 1024;
std::int64_t xvidDesiredSize(std::int64_t videoBytes, std::int64_t frames);

// The lines, one command each: for every part its first and second pass.
// INPUT stands for the film (for a DVD, its title's VOB files joined).
std::vector<std::string> ffmpegLines(const Plan& plan);

} // namespace kelm
