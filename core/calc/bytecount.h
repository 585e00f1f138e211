// SPDX-License-Identifier: GPL-3.0-or-later
// Byte counts in 64-bit integers that never wrap: a sum or product that
// would leave the range throws CalcError (core/calc/videobitrate.h), so an
// absurd input gives "no prediction" rather than a wrong one.
#pragma once

#include "core/calc/videobitrate.h"

#include <cstdint>
#include <limits>

namespace kelm {

[[noreturn]] inline void byteCountOutOfRange() {
    throw CalcError("a byte count beyond 64 bits");
}

// The standard library has no checked arithmetic before C++26.
inline std::int64_t checkedAdd(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    if ((b > 0 && a > kMax - b) || (b < 0 && a < kMin - b)) {
        byteCountOutOfRange();
    }
    return a + b;
}

inline std::int64_t checkedMul(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    // Tested by division before multiplying, so nothing overflows on the way.
    const bool over = a > 0 ? (b > 0 ? a > kMax / b : b < kMin / a)
                            : (b > 0 ? a < kMin / b : a != 0 && b < kMax / a);
    if (over) {
        byteCountOutOfRange();
    }
    return a * b;
}

// The quotient rounded up, for a >= 0 and b > 0: a started frame, packet or
// sector counts whole.
constexpr std::int64_t divideUp(std::int64_t a, std::int64_t b) {
    return a / b + (a % b != 0 ? 1 : 0);
}

} // namespace kelm
