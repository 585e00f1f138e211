// SPDX-License-Identifier: GPL-3.0-or-later
// How a caption is fitted so that it is never cut, decided once for every
// front end: the toolkit measures (in design pixels, at the screen's scale),
// this decides the control's place and size.
//
// - A label without a designed width takes its caption's width; one with a
//   designed width keeps it and grows when the caption needs more. A label
//   that wraps keeps its width and grows downwards to show every line.
// - No control grows past the right edge of what it sits on (its page, or
//   the form): a label that would wraps there instead; a button or check box
//   moves left as far as nothing stands beside it, and where even that is
//   not room enough its font shrinks, down to 8 pixels.
// - A label with a maximum width (the About page's title) keeps one line
//   and its font shrinks, down to 8 pixels, until the caption fits.
// - The designed size stays wherever the caption fits in it.
#pragma once

#include "window/form.h"

#include <string_view>

namespace kelm {

struct TextExtent {
    int width = 0;
    int height = 0;
};

// What a front end measures, in design pixels, for one control of its own.
class CaptionMeasure {
public:
    virtual ~CaptionMeasure() = default;
    // The size the control needs to show `caption` whole on one line, with
    // what its kind draws around the text (a button's frame and picture, a
    // check box's box), in its design font, at `fontPixelHeight` pixels
    // when that is not 0.
    virtual TextExtent oneLine(ControlId control, std::string_view caption,
                               int fontPixelHeight) const = 0;
    // The height it needs to show `caption` wrapped at `width`.
    virtual int wrappedHeight(ControlId control, std::string_view caption, int width) const = 0;
    // The pixel height of its design font.
    virtual int fontPixelHeight(ControlId control) const = 0;
};

struct FittedCaption {
    Rect rect;               // where the control goes, in design pixels
    int fontPixelHeight = 0; // 0: its own font
    bool wraps = false;      // the caption is shown wrapped at rect.width
};

// The place of `control` showing `caption`, on a parent whose inside is
// `roomWidth` design pixels wide.
FittedCaption fitCaption(const FormDesign& form, ControlId control, std::string_view caption,
                         const CaptionMeasure& measure, int roomWidth);

} // namespace kelm
