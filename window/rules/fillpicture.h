// SPDX-License-Identifier: GPL-3.0-or-later
// How a fill picture is drawn, decided once for every front end, which only
// paints the rectangles this gives:
//
// - Each bar is a row of the picture, the first at the top, the rows as
//   equal as whole pixels allow, 2 pixels apart where each is 6 or more
//   high; rows that get no pixel are not drawn.
// - One scale for every bar: the picture's width stands for the largest
//   of the bars' capacities and the sums of their parts, so bars of
//   different media compare.
// - A bar's parts follow each other from the left, each from where the
//   sum of the parts before it lands to where the sum with it lands, so
//   they never overlap nor leave a gap; a part of no pixel, or of no byte
//   or fewer, is not drawn.
// - Where the parts run past the capacity, a mark 2 pixels wide in the
//   mark colour shows where the capacity ends.
#pragma once

#include "window/view.h"

#include <vector>

namespace kelm {

struct FillBlock {
    Rect rect;
    Colour colour;
    bool operator==(const FillBlock&) const = default;
};

// Where the capacity of a bar whose parts run past it ends.
inline constexpr Colour kFillMarkColour = rgb(0, 0, 0);

// The rectangles that draw `bars` in a picture of `width` x `height`
// pixels, in the order they are painted, over the picture's background.
std::vector<FillBlock> fillBlocks(const std::vector<FillBar>& bars, int width, int height);

} // namespace kelm
