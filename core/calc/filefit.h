// SPDX-License-Identifier: GPL-3.0-or-later
// Does the film fit? The bytes an AVI file of the film takes at a video
// bitrate (video, audio and the container's chunks), the bytes the CDs hold,
// and the verdict with its margin. Byte counts are exact 64-bit integers.
#pragma once

#include "core/calc/framerate.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kelm {

// A kbit/s rate gives 1000 ÷ 8 bytes a second for each kbit/s.
inline constexpr std::int64_t kBytesPerKbitSecond = 1000 / 8;
// Each AVI chunk: an 8-byte header in the movie list and a 16-byte entry in
// the index. One chunk a video frame, one a second of MP3 audio at a
// constant bitrate.
inline constexpr std::int64_t kAviChunkBytes = 24;

struct FilePrediction {
    std::int64_t seconds = 0;
    FrameRate frameRate;
    std::int32_t videoKbps = 0; // as counted: below 0 counts as 0
    std::int32_t audioKbps = 0; // likewise
    std::int64_t frames = 0;    // seconds × rate, a started frame counting whole
    std::int64_t audioChunks = 0;
    std::int64_t videoBytes = 0;
    std::int64_t audioBytes = 0;
    std::int64_t chunks = 0;
    std::int64_t overheadBytes = 0;
    std::int64_t fileBytes = 0;
};

// Throws CalcError when a count leaves the 64-bit range (seconds must be above 0).
FilePrediction predictFile(std::int64_t seconds, std::int32_t videoKbps, std::int32_t audioKbps,
                           const FrameRate& rate);

// The CD-R sizes people pick by their megabytes, counted by the disc's
// sectors of 2,048 user bytes (75 sectors a second of playing time).
struct CdSize {
    std::int32_t sizeMb = 0;
    std::int32_t minutes = 0;
    std::int64_t sectors = 0;
};
inline constexpr std::array<CdSize, 4> kCdSizes{{
    {650, 74, 333'000},
    {700, 80, 360'000},
    {800, 90, 405'000},
    {870, 99, 445'500},
}};
inline constexpr std::int64_t kCdSectorBytes = 2048;
inline constexpr std::int64_t kCdSectorsPerSecond = 75;
static_assert([] {
    for (const CdSize& size : kCdSizes) {
        if (size.sectors != size.minutes * 60 * kCdSectorsPerSecond) {
            return false;
        }
    }
    return true;
}());
// Any other size is counted as the formulas count a megabyte.
inline constexpr std::int64_t kBytesPerMb = 1'000'000;

struct CdCapacity {
    std::int32_t cds = 0;
    std::int32_t sizeMb = 0;
    std::optional<CdSize> disc; // a CD-R size, counted by its sectors
    std::int64_t bytesPerCd = 0;
    std::int64_t bytes = 0; // cds × bytesPerCd; 0 or less for no CDs
};

// Throws CalcError when the bytes leave the 64-bit range.
CdCapacity cdCapacity(std::int32_t cds, std::int32_t sizeMb);

struct FitVerdict {
    bool fits = false;            // the file is at most the capacity
    std::int64_t marginBytes = 0; // capacity − file: room left, below 0 when too large
    long double marginMb = 0;     // marginBytes ÷ 1,000,000
    std::optional<long double> marginPercent; // of the capacity; none for no capacity
};

// Throws CalcError when the margin leaves the 64-bit range.
FitVerdict fitVerdict(std::int64_t fileBytes, std::int64_t capacityBytes);

// Bytes as megabytes of 1,000,000 bytes with two decimals, exact, halves
// rounded away from zero: "33.87", "-0.01".
std::string megabytesText(std::int64_t bytes);

// A value with a fixed number of decimals, rounded to nearest, with "." as
// the separator whatever the locale: "884.676145".
std::string decimalText(long double value, int decimals);

} // namespace kelm
