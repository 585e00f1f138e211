// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/rules/fillpicture.h"

#include <algorithm>

namespace kelm {

namespace {

constexpr int kGap = 2;
constexpr int kRowForGap = 6;
constexpr int kMarkWidth = 2;

std::int64_t positive(std::int64_t bytes) {
    return std::max<std::int64_t>(bytes, 0);
}

// The pixel `bytes` lands at, `bytes` of `scale` being `width` pixels.
int pixelAt(long double bytes, long double scale, int width) {
    return static_cast<int>(bytes * width / scale + 0.5L);
}

} // namespace

std::vector<FillBlock> fillBlocks(const std::vector<FillBar>& bars, int width, int height) {
    std::vector<FillBlock> rects;
    if (bars.empty() || width <= 0 || height <= 0) {
        return rects;
    }
    long double scale = 0;
    for (const FillBar& bar : bars) {
        long double sum = 0;
        for (const FillPart& part : bar.parts) {
            sum += positive(part.bytes);
        }
        scale = std::max({scale, sum, static_cast<long double>(positive(bar.capacity))});
    }
    if (scale <= 0) {
        return rects;
    }
    const auto count = static_cast<int>(bars.size());
    const int gap = height / count >= kRowForGap ? kGap : 0;
    for (int row = 0; row < count; ++row) {
        const int top = row * height / count;
        const int bottom = (row + 1) * height / count - (row + 1 < count ? gap : 0);
        if (bottom <= top) {
            continue;
        }
        const FillBar& bar = bars[static_cast<std::size_t>(row)];
        long double sum = 0;
        for (const FillPart& part : bar.parts) {
            if (part.bytes <= 0) {
                continue;
            }
            const int left = pixelAt(sum, scale, width);
            sum += part.bytes;
            const int right = pixelAt(sum, scale, width);
            if (right > left) {
                rects.push_back({{left, top, right - left, bottom - top}, part.colour});
            }
        }
        if (sum > bar.capacity && bar.capacity > 0) {
            const int at = std::min(pixelAt(bar.capacity, scale, width), width - kMarkWidth);
            rects.push_back({{std::max(at, 0), top, kMarkWidth, bottom - top}, kFillMarkColour});
        }
    }
    return rects;
}

} // namespace kelm
