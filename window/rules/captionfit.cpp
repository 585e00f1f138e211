// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/rules/captionfit.h"

#include "window/rules/kinds.h"

#include <algorithm>

namespace kelm {

namespace {

constexpr int kSmallestFont = 8;

// The height of the font that shows `caption` on one line within `width`:
// straight to the height that should fit, then down a pixel while it does not.
int shrunkFont(ControlId control, std::string_view caption, const CaptionMeasure& measure,
               int width, int designHeight) {
    const int wide = measure.oneLine(control, caption, 0).width;
    if (wide <= width || designHeight <= 0) {
        return 0;
    }
    int height = std::max(kSmallestFont, designHeight * width / std::max(wide, 1));
    while (height > kSmallestFont && measure.oneLine(control, caption, height).width > width) {
        --height;
    }
    return height;
}

} // namespace

FittedCaption fitCaption(const FormDesign& form, ControlId control, std::string_view caption,
                         const CaptionMeasure& measure, int roomWidth) {
    const ControlDesign& design = form[control];
    FittedCaption fitted{design.rect};
    Rect& rect = fitted.rect;
    if (!hasCaption(design.kind)) {
        return fitted;
    }
    const int room = std::max(1, roomWidth - rect.x);
    if (design.kind != ControlKind::Label) {
        // Buttons and check boxes: wider when the caption needs it, kept
        // inside their parent by moving left.
        const TextExtent need = measure.oneLine(control, caption, 0);
        rect.width = std::max(rect.width, need.width);
        if (rect.x + rect.width > roomWidth) {
            rect.x = std::max(0, roomWidth - rect.width);
            rect.width = std::min(rect.width, roomWidth);
        }
        return fitted;
    }
    if (caption.empty() && design.rect.width == 0) {
        rect.width = 0; // an empty label takes no room
        rect.height = 0;
        return fitted;
    }
    if (design.maxWidth > 0) {
        fitted.fontPixelHeight =
            shrunkFont(control, caption, measure, design.maxWidth, design.font.pixelHeight);
        const TextExtent size = measure.oneLine(control, caption, fitted.fontPixelHeight);
        rect.width = std::min(size.width, design.maxWidth);
        rect.height = size.height;
        return fitted;
    }
    int width = 0;
    if (design.wordWrap) {
        // A wrapping label keeps its width; one designed without a width
        // wraps at the width its design caption takes on one line.
        width = design.rect.width > 0 ? design.rect.width
                                      : measure.oneLine(control, design.caption, 0).width;
        width = std::min(width, room);
    } else {
        // One line, its own width or the caption's when that is more; at
        // the parent's edge it wraps instead.
        const TextExtent line = measure.oneLine(control, caption, 0);
        const int wide = std::max(design.rect.width, line.width);
        if (wide <= room) {
            rect.width = wide;
            rect.height = std::max(rect.height, line.height);
            return fitted;
        }
        width = room;
    }
    fitted.wraps = true;
    rect.width = width;
    rect.height = std::max(rect.height, measure.wrappedHeight(control, caption, width));
    return fitted;
}

} // namespace kelm
