// SPDX-License-Identifier: GPL-3.0-or-later
// 32-bit signed arithmetic that wraps around instead of overflowing.
//
// The calculators work on 32-bit signed integers without overflow tests; doing
// the operation in unsigned 32-bit and converting back keeps the wrap-around
// defined behaviour (C++20 defines the conversion back as modular).
#pragma once

#include <cstdint>

namespace kelm {

constexpr std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t wrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

constexpr std::int32_t wrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// Integer division truncating toward zero; the one quotient that does not fit
// (INT32_MIN / -1) wraps like the rest of the arithmetic.
constexpr std::int32_t wrapDiv(std::int32_t a, std::int32_t b) {
    if (b == -1) {
        return wrapSub(0, a);
    }
    return a / b;
}

} // namespace kelm
