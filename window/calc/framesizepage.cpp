// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/calc/framesizepage.h"

#include "core/calc/framesize.h"
#include "core/common/intconv.h"
#include "window/mainform.h"

namespace kelm {

namespace {
constexpr ControlId msx = mainControl("msx");
constexpr ControlId msy = mainControl("msy");
constexpr ControlId osx = mainControl("osx");
constexpr ControlId pg = mainControl("pg");
constexpr ControlId algo = mainControl("algo");
constexpr ControlId Res2 = mainControl("Res2");
constexpr ControlId Res3 = mainControl("Res3");

constexpr int kHundredthRule = 1; // item of `algo`
} // namespace

FrameSizePage::FrameSizePage(FormView& view, Clipboard& clipboard)
    : view_(view), clipboard_(clipboard) {}

void FrameSizePage::setPictureSize(const PictureSize& size) {
    view_.setText(msx, intToStr(size.width));
    view_.setText(msy, intToStr(size.height));
}

void FrameSizePage::BitBtn1Click() {
    try {
        const FrameSizeInputs in{view_.text(msx), view_.text(msy), view_.text(osx), view_.text(pg)};
        const FrameSize size = computeFrameSize(in);
        view_.setText(Res2, frameSizeText(size));
        if (view_.itemIndex(algo) == kHundredthRule) {
            const std::string bitrate = intToStr(hundredthRuleBitrate(size));
            view_.setText(Res3, bitrate);
            clipboard_.setText(bitrate);
        }
    } catch (const std::exception&) {
        view_.setText(Res2, "0");
    }
}

} // namespace kelm
