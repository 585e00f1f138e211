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

constexpr long double kDezaraFactor = 7.45L;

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

} // namespace

std::int32_t cbrBitrate(const RunningTime& t, const DiscFields& disc) {
    const std::int32_t totalKb = wrapMul(wrapMul(disc.ncd, disc.size), 1000);
    const std::int32_t totalSeconds =
        wrapAdd(wrapAdd(wrapMul(t.hours, 3600), wrapMul(t.minutes, 60)), t.seconds);
    long double x = static_cast<long double>(totalKb) / static_cast<long double>(totalSeconds);
    x = x * 8;
    return wrapSub(truncate(x), disc.audio);
}

std::int32_t dezaraWidthTerm(std::int32_t widthStep) {
    if (widthStep >= 43) {
        return 0;
    }
    return roundEven(21.0L - static_cast<long double>(widthStep) / 2.0L);
}

std::int32_t dezaraDurationOffset(std::int32_t minutes) {
    if (minutes <= 86) {
        return 5000;
    }
    if (minutes <= 102) {
        return 2500;
    }
    if (minutes <= 122) {
        return -200;
    }
    if (minutes <= 145) {
        return -1400;
    }
    return -2800;
}

std::int32_t dezaraCapacityRule(std::int32_t totalMb, std::int32_t base, std::int32_t d) {
    // Small totals throw away every adjustment and start again from the base.
    if (totalMb < 660) {
        return base;
    }
    if (totalMb <= 709) {
        return wrapAdd(base, 100);
    }
    if (totalMb <= 779) {
        return wrapAdd(base, 225);
    }
    if (totalMb <= 879) {
        return wrapAdd(base, 355);
    }
    if (totalMb <= 1309) {
        return d;
    }
    if (totalMb <= 1409) {
        return wrapAdd(d, 100);
    }
    if (totalMb <= 1569) {
        return wrapAdd(d, 500);
    }
    if (totalMb <= 1749) {
        return wrapAdd(d, 1500);
    }
    if (totalMb <= 1959) {
        return wrapAdd(d, 2500);
    }
    if (totalMb <= 2109) {
        return wrapAdd(d, 3500);
    }
    if (totalMb <= 2330) {
        return wrapAdd(d, 4500);
    }
    return wrapAdd(d, 5500);
}

std::int32_t dezaraBitrate(const RunningTime& t, const DiscFields& disc, const OutputFields& output,
                           const DezaraOptions& options) {
    const std::int32_t audioTerm = wrapMul(wrapDiv(disc.audio, 8), 60);
    std::int32_t minutes = wrapAdd(wrapMul(t.hours, 60), t.minutes);
    if (t.seconds != 0) {
        minutes = wrapAdd(minutes, 1); // a started minute counts as a whole one
    }
    const std::int32_t totalMb = wrapMul(disc.ncd, disc.size);
    const std::int32_t n = wrapSub(wrapMul(totalMb, 1000), wrapMul(audioTerm, minutes));
    const long double divisor = static_cast<long double>(minutes) * kDezaraFactor;
    const std::int32_t base = roundEven(static_cast<long double>(n) / divisor);

    std::int32_t width = wrapDiv(wrapMul(output.osx, output.pg), 100);
    if (width > 720) {
        width = 720;
    }
    const std::int32_t w = dezaraWidthTerm(width / 16);

    std::int32_t d = wrapAdd(wrapSub(base, 500), wrapMul(500, w));
    d = wrapAdd(d, offsetAt(kFormatOffsets, options.formatScreen));
    d = wrapAdd(d, offsetAt(kMovementOffsets, options.movIndex));
    d = wrapAdd(d, offsetAt(kBrightnessOffsets, options.brightness));
    d = wrapAdd(d, dezaraDurationOffset(minutes));
    d = dezaraCapacityRule(totalMb, base, d);

    if (d < base) {
        d = base;
    }
    if (d > 10000) {
        d = 10000;
    }
    return d;
}

std::optional<std::int32_t> computeVideoBitrate(const BitrateInputs& in) {
    const std::optional<RunningTime> time = readRunningTime(in.times);
    if (!time) {
        return std::nullopt;
    }
    switch (in.algorithm) {
    case static_cast<int>(BitrateMethod::Cbr): {
        // Each method converts its fields in its own order, which decides
        // which field an error names when several are bad.
        DiscFields disc;
        disc.ncd = strToIntField(in.ncd, "ncd");
        disc.size = strToIntField(in.size, "size");
        disc.audio = strToIntField(in.audio, "audio");
        return cbrBitrate(*time, disc);
    }
    case static_cast<int>(BitrateMethod::Dezara): {
        DiscFields disc;
        disc.audio = strToIntField(in.audio, "audio");
        disc.ncd = strToIntField(in.ncd, "ncd");
        disc.size = strToIntField(in.size, "size");
        OutputFields output;
        output.osx = strToIntField(in.osx, "osx");
        output.pg = strToIntField(in.pg, "pg");
        return dezaraBitrate(*time, disc, output, in.options);
    }
    default:
        return std::nullopt; // no method selected: nothing to calculate
    }
}

} // namespace kelm
