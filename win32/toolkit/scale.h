// SPDX-License-Identifier: GPL-3.0-or-later
// The design's pixels and the screen's: the program is DPI-aware (its
// manifest says so), and every design position, size and font height is
// scaled by the system's DPI over 96. What the window layer measures
// (widths, text widths) is given back in design pixels.
#pragma once

namespace kelm {

// The system's DPI, read once.
int screenDpi();

// Design pixels to screen pixels, and back.
int scaled(int designPixels);
int unscaled(int screenPixels);

} // namespace kelm
