// SPDX-License-Identifier: GPL-3.0-or-later
// Where windows open: the monitor a window shows on, its work area (the
// screen less the task bar) and its DPI, read through this one class, so a
// test can give every window a work area and a DPI of its own. Each window
// is scaled by the DPI of its monitor (the program is per-monitor DPI aware)
// and kept wholly on that monitor's work area.
#pragma once

#include <windows.h>

namespace kelm {

struct Monitor {
    RECT workArea{};
    int dpi = 96;
};

class Screen {
public:
    // The system's monitors; `dpi` > 0 scales every window by it instead.
    explicit Screen(int dpi = 0) : dpi_(dpi) {}
    // One monitor for every window: this work area at this DPI.
    explicit Screen(const Monitor& only) : dpi_(only.dpi), workArea_(only.workArea), given_(true) {}

    // The monitor the main window opens on: the primary one.
    Monitor primary() const;
    // The monitor that holds the most of `area` (screen pixels), else the nearest.
    Monitor holding(const RECT& area) const;
    // The monitor that holds the most of `window`.
    Monitor of(HWND window) const;

private:
    Monitor given(HMONITOR monitor) const;

    int dpi_ = 0;
    RECT workArea_{};
    bool given_ = false;
};

// The placement rules (window/rules/placement.h) on the system's rectangles.
RECT keptOn(const RECT& frame, const RECT& area);
RECT centredOn(const RECT& frame, const RECT& area);

// The frame of a window whose client area is `clientWidth` x `clientHeight`
// screen pixels, with `style` and `exStyle`, at `dpi` (the frame's own
// metrics at that DPI where the system has them), its client area at 0,0.
RECT frameAround(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, int dpi);

} // namespace kelm
