// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/calc/framesizepage.h"

#include "core/calc/bitsperpixel.h"
#include "core/calc/framesize.h"
#include "core/common/intconv.h"
#include "window/mainform.h"

namespace kelm {

namespace {
using namespace main_controls;

constexpr int kHundredthRule = 1; // item of `algo`
} // namespace

FrameSizePage::FrameSizePage(FormView& view, Needs needs) : view_(view), needs_(std::move(needs)) {}

void FrameSizePage::setPictureSize(const PictureSize& size) {
    view_.setText(msx, intToStr(size.width));
    view_.setText(msy, intToStr(size.height));
}

void FrameSizePage::BitBtn1Click() {
    try {
        const FrameSizeInputs in{view_.text(msx), view_.text(msy), view_.text(osx), view_.text(pg)};
        const FrameSize size = computeFrameSize(in);
        view_.setText(Res2, frameSizeText(size));
        showBitsPerPixel(size);
        if (view_.itemIndex(algo) == kHundredthRule) {
            const std::string bitrate = intToStr(hundredthRuleBitrate(size));
            view_.setText(Res3, bitrate);
            needs_.clipboard->setText(bitrate);
        }
    } catch (const std::exception&) {
        view_.setText(Res2, "0");
    }
}

void FrameSizePage::showBitsPerPixel(const FrameSize& size) {
    const std::optional<std::int32_t> bitrate =
        needs_.videoBitrate ? needs_.videoBitrate() : std::nullopt;
    std::optional<BitsPerPixel> bpp;
    if (bitrate) {
        bpp = bitsPerPixel(size, *bitrate, needs_.frameRate ? needs_.frameRate() : kPalFrameRate);
    }
    view_.setText(BppNote, bpp ? bitsPerPixelText(*bpp) + " at " + intToStr(*bitrate) + " kbit/s"
                               : std::string());
}

} // namespace kelm
