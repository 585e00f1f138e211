// SPDX-License-Identifier: GPL-3.0-or-later
// How our controls are painted: the design's colours given to the system's
// colour messages, and what we draw ourselves (the result panels with their
// bevel and centred text, the pictures centred at the top of their place,
// the fill pictures as window/rules/fillpicture.h lays them out).
#pragma once

#include "win32/toolkit/controls.h"

#include <windows.h>

#include <map>

namespace kelm {

class Painter {
public:
    Painter() = default;
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // A WM_CTLCOLOR* message for `control` (null: a window of the system's
    // inside one of ours); true when it is answered in `result`.
    bool colour(const Win32Control* control, HDC dc, UINT message, LRESULT& result);
    // WM_DRAWITEM of a panel, a picture or a fill picture.
    void draw(const Win32Control& control, ControlKind kind, bool centred,
              const DRAWITEMSTRUCT& item, const Scale& scale);

private:
    HBRUSH brush(COLORREF colour);

    std::map<COLORREF, HBRUSH> brushes_;
};

} // namespace kelm
