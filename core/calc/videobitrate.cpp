// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc/videobitrate.h"

#include "core/common/intconv.h"
#include "core/common/wrap32.h"

#include <array>
#include <cmath>
#include <limits>

namespace kelm {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the formulas need the 80-bit extended type");

namespace {

// Infinite and undefined values fail the range test too (NaN compares false).
std::int32_t toInt32(long double value) {
    if (!(value >= std::numeric_limits<std::int32_t>::min() &&
          value <= std::numeric_limits<std::int32_t>::max())) {
        throw CalcError("Invalid floating point operation");
    }
    return static_cast<std::int32_t>(value);
}

// Round to nearest, exact halves to the even neighbour (the default mode).
std::int32_t roundEven(long double value) {
    return toInt32(std::nearbyintl(value));
}

std::int32_t truncate(long double value) {
    return toInt32(std::truncl(value));
}

template <std::size_t N>
std::int32_t offsetAt(const std::array<std::int32_t, N>& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N
               ? table[static_cast<std::size_t>(index)]
               : 0;
}

constexpr std::array<std::int32_t, 3> kFormatOffsets{-700, 200, 1200};
constexpr std::array<std::int32_t, 5> kMovementOffsets{-1000, 400, 1500, 3000, 4500};
constexpr std::array<std::int32_t, 5> kBrightnessOffsets{2000, 1200, 200, -1200, -2400};

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The duration offset by the minute count.
constexpr std::array<DezaraRow, 5> kDurationRows{{
    {kMin, 86, 5000, false},
    {87, 102, 2500, false},
    {103, 122, -200, false},
    {123, 145, -1400, false},
    {146, kMax, -2800, false},
}};

// The capacity rule by the total megabytes: small totals throw away every
// adjustment and start again from the base value.
constexpr std::array<DezaraRow, 12> kCapacityRows{{
    {kMin, 659, 0, true},
    {660, 709, 100, true},
    {710, 779, 225, true},
    {780, 879, 355, true},
    {880, 1309, 0, false},
    {1310, 1409, 100, false},
    {1410, 1569, 500, false},
    {1570, 1749, 1500, false},
    {1750, 1959, 2500, false},
    {1960, 2109, 3500, false},
    {2110, 2330, 4500, false},
    {2331, kMax, 5500, false},
}};

template <std::size_t N>
DezaraRow rowFor(const std::array<DezaraRow, N>& rows, std::int32_t value) {
    for (const DezaraRow& row : rows) {
        if (value <= row.to) {
            return row;
        }
    }
    return rows.back(); // not reached: the last row ends at INT32_MAX
}

} // namespace

CbrSteps cbrSteps(const RunningTime& t, const DiscFields& disc) {
    CbrSteps s;
    s.totalKb = wrapMul(wrapMul(disc.ncd, disc.size), 1000);
    s.totalSeconds = wrapAdd(wrapAdd(wrapMul(t.hours, 3600), wrapMul(t.minutes, 60)), t.seconds);
    s.perSecond = static_cast<long double>(s.totalKb) / static_cast<long double>(s.totalSeconds);
    s.x = s.perSecond * 8;
    s.truncated = truncate(s.x);
    s.result = wrapSub(s.truncated, disc.audio);
    return s;
}

std::int32_t cbrBitrate(const RunningTime& t, const DiscFields& disc) {
    return cbrSteps(t, disc).result;
}

std::int32_t dezaraWidthTerm(std::int32_t widthStep) {
    if (widthStep >= 43) {
        return 0;
    }
    return roundEven(21.0L - static_cast<long double>(widthStep) / 2.0L);
}

DezaraRow dezaraDurationRow(std::int32_t minutes) {
    return rowFor(kDurationRows, minutes);
}

DezaraRow dezaraCapacityRow(std::int32_t totalMb) {
    return rowFor(kCapacityRows, totalMb);
}

std::int32_t dezaraDurationOffset(std::int32_t minutes) {
    return dezaraDurationRow(minutes).amount;
}

std::int32_t dezaraCapacityRule(std::int32_t totalMb, std::int32_t base, std::int32_t d) {
    const DezaraRow row = dezaraCapacityRow(totalMb);
    return wrapAdd(row.replaces ? base : d, row.amount);
}

std::int32_t dezaraFormatOffset(int index) {
    return offsetAt(kFormatOffsets, index);
}

std::int32_t dezaraMovementOffset(int index) {
    return offsetAt(kMovementOffsets, index);
}

std::int32_t dezaraBrightnessOffset(int index) {
    return offsetAt(kBrightnessOffsets, index);
}

DezaraSteps dezaraSteps(const RunningTime& t, const DiscFields& disc, const OutputFields& output,
                        const DezaraOptions& options) {
    DezaraSteps s;
    s.audioTerm = wrapMul(wrapDiv(disc.audio, 8), 60);
    s.minutes = wrapAdd(wrapMul(t.hours, 60), t.minutes);
    if (t.seconds != 0) {
        s.minutes = wrapAdd(s.minutes, 1); // a started minute counts as a whole one
    }
    s.totalMb = wrapMul(disc.ncd, disc.size);
    s.n = wrapSub(wrapMul(s.totalMb, 1000), wrapMul(s.audioTerm, s.minutes));
    s.divisor = static_cast<long double>(s.minutes) * kDezaraFactor;
    s.quotient = static_cast<long double>(s.n) / s.divisor;
    s.base = roundEven(s.quotient);

    s.rawWidth = wrapDiv(wrapMul(output.osx, output.pg), 100);
    s.width = s.rawWidth > kDezaraWidthLimit ? kDezaraWidthLimit : s.rawWidth;
    s.widthStep = s.width / 16;
    s.widthTerm = dezaraWidthTerm(s.widthStep);

    s.afterWidth = wrapAdd(wrapSub(s.base, 500), wrapMul(500, s.widthTerm));
    s.formatOffset = dezaraFormatOffset(options.formatScreen);
    s.afterFormat = wrapAdd(s.afterWidth, s.formatOffset);
    s.movementOffset = dezaraMovementOffset(options.movIndex);
    s.afterMovement = wrapAdd(s.afterFormat, s.movementOffset);
    s.brightnessOffset = dezaraBrightnessOffset(options.brightness);
    s.afterBrightness = wrapAdd(s.afterMovement, s.brightnessOffset);
    s.duration = dezaraDurationRow(s.minutes);
    s.afterDuration = wrapAdd(s.afterBrightness, s.duration.amount);
    s.capacity = dezaraCapacityRow(s.totalMb);
    s.afterCapacity = dezaraCapacityRule(s.totalMb, s.base, s.afterDuration);

    s.result = s.afterCapacity;
    if (s.result < s.base) {
        s.result = s.base;
    }
    if (s.result > kDezaraResultLimit) {
        s.result = kDezaraResultLimit;
    }
    return s;
}

std::int32_t dezaraBitrate(const RunningTime& t, const DiscFields& disc, const OutputFields& output,
                           const DezaraOptions& options) {
    return dezaraSteps(t, disc, output, options).result;
}

DiscFields cbrFields(const BitrateInputs& in) {
    DiscFields disc;
    disc.ncd = strToIntField(in.ncd, "ncd");
    disc.size = strToIntField(in.size, "size");
    disc.audio = strToIntField(in.audio, "audio");
    return disc;
}

DezaraFields dezaraFields(const BitrateInputs& in) {
    DezaraFields fields;
    fields.disc.audio = strToIntField(in.audio, "audio");
    fields.disc.ncd = strToIntField(in.ncd, "ncd");
    fields.disc.size = strToIntField(in.size, "size");
    fields.output.osx = strToIntField(in.osx, "osx");
    fields.output.pg = strToIntField(in.pg, "pg");
    return fields;
}

std::optional<std::int32_t> computeVideoBitrate(const BitrateInputs& in) {
    const std::optional<RunningTime> time = readRunningTime(in.times);
    if (!time) {
        return std::nullopt;
    }
    switch (in.algorithm) {
    case static_cast<int>(BitrateMethod::Cbr):
        return cbrBitrate(*time, cbrFields(in));
    case static_cast<int>(BitrateMethod::Dezara): {
        const DezaraFields fields = dezaraFields(in);
        return dezaraBitrate(*time, fields.disc, fields.output, in.options);
    }
    default:
        return std::nullopt; // no method selected: nothing to calculate
    }
}

} // namespace kelm
