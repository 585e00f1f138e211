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
               int width) {
    const int wide = measure.oneLine(control, caption, 0).width;
    const int designHeight = measure.fontPixelHeight(control);
    if (wide <= width || designHeight <= 0) {
        return 0;
    }
    int height = std::max(kSmallestFont, designHeight * width / std::max(wide, 1));
    while (height > kSmallestFont && measure.oneLine(control, caption, height).width > width) {
        --height;
    }
    return height;
}

// How far left a control may move: to the right edge of the nearest control
// of a designed width on its left at its height (hidden ones too: they may
// show), else to its parent's edge.
int freeLeftEdge(const FormDesign& form, ControlId control) {
    const ControlDesign& design = form[control];
    const Rect& r = design.rect;
    int edge = 0;
    for (const ControlDesign& other : form.controls) {
        const Rect& o = other.rect;
        const bool beside = &other != &design && other.parent == design.parent && o.width > 0 &&
                            o.x + o.width <= r.x && o.y < r.y + r.height && r.y < o.y + o.height;
        if (beside) {
            edge = std::max(edge, o.x + o.width + 1);
        }
    }
    return edge;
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
        // Buttons and check boxes: wider when the caption needs it, right up
        // to the parent's edge, then left as far as nothing stands there;
        // where that is not room enough their font shrinks.
        const int need = measure.oneLine(control, caption, 0).width;
        const int left = std::min(rect.x, freeLeftEdge(form, control));
        rect.width = std::max(rect.width, need);
        if (rect.x + rect.width > roomWidth) {
            rect.x = std::max(left, roomWidth - rect.width);
            rect.width = std::min(rect.width, roomWidth - rect.x);
            fitted.fontPixelHeight = shrunkFont(control, caption, measure, rect.width);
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
            shrunkFont(control, caption, measure, design.maxWidth);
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
