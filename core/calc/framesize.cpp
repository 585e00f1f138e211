// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc/framesize.h"

#include "core/common/intconv.h"
#include "core/common/wrap32.h"

namespace kelm {

namespace {

std::int32_t percentOf(std::int32_t value, std::int32_t percent) {
    return wrapDiv(wrapMul(value, percent), 100);
}

} // namespace

FrameSize computeFrameSize(const FrameSizeInputs& in) {
    const std::int32_t displayWidth = strToIntField(in.displayWidth, "osx");
    const std::int32_t percent = strToIntField(in.percent, "pg");
    const std::int32_t filmHeight = strToIntField(in.filmHeight, "msy");
    const std::int32_t filmWidth = strToIntField(in.filmWidth, "msx");

    FrameSize size{percentOf(displayWidth, percent), percentOf(filmHeight, percent)};
    // Never wider than the film itself at the same percentage.
    if (size.width > filmWidth) {
        size.width = percentOf(filmWidth, percent);
    }
    return size;
}

std::string frameSizeText(const FrameSize& size) {
    return intToStr(size.width) + " x " + intToStr(size.height);
}

std::int32_t hundredthRuleBitrate(const FrameSize& size) {
    return wrapDiv(wrapMul(size.width, size.height), 100);
}

} // namespace kelm
