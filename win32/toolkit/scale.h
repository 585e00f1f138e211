// SPDX-License-Identifier: GPL-3.0-or-later
// The design's pixels and the screen's: the program is DPI-aware (its
// manifest says so), and every design position, size and font height of a
// window is scaled by the DPI of the screen it shows on over 96. What the
// window layer measures (widths, text widths) is given back in design pixels.
#pragma once

namespace kelm {

struct Scale {
    int dpi = 96;

    // Design pixels to screen pixels, and back (to the nearest).
    int scaled(int designPixels) const;
    int unscaled(int screenPixels) const;
    // Screen pixels to design pixels, rounded up: what a text needs is
    // never made smaller than it is.
    int unscaledUp(int screenPixels) const;
};

// The system's DPI, read once: the scale of a window that has no other.
int systemDpi();

} // namespace kelm
