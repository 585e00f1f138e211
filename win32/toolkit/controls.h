// SPDX-License-Identifier: GPL-3.0-or-later
// The one factory of Win32 controls: each row of a form table becomes a
// window at its design place (scaled to the screen), with its items, colours
// and font, created in row order. Labels show their captions as plain text
// ('&' is no mnemonic), an editable list is never sorted by the system (its
// items stay in the order the window layer gives), and every control can
// show a tooltip. The view gives each its caption and fits it.
#pragma once

#include "win32/toolkit/fonts.h"
#include "win32/toolkit/scale.h"
#include "window/form.h"
#include "window/view.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace kelm {

// A control as built, with what the view keeps beside the window.
struct Win32Control {
    HWND hwnd = nullptr;
    HWND edit = nullptr;     // an editable list's edit
    HWND list = nullptr;     // a drop-down list's list
    ResolvedFont designFont; // its captions are fitted in it
    ResolvedFont font;       // the one it shows now
    std::optional<COLORREF> background;
    std::optional<COLORREF> textColour;
    std::string caption;            // as the program set it (a button's, without mnemonics)
    std::vector<std::string> items; // whole, where a list shows them shortened
    std::string toolTip;
    bool transparent = false; // a label that shows what lies under it
    HICON picture = nullptr;
    int pictureSize = 0;       // design pixels
    std::vector<FillBar> fill; // a fill picture's bars
};

// The first control id; a control's id is this plus its row.
inline constexpr int kFirstControlId = 1000;

// The class of the windows the pages are.
inline constexpr const wchar_t* kPageClass = L"KelmPage";

// The colour a design colour stands for on this system.
COLORREF systemColour(const Colour& colour);

// Builds the control of `design` on `parent`; `inherited` is the font of what
// it sits on.
Win32Control makeControl(const ControlDesign& design, HWND parent, const ResolvedFont& inherited,
                         int id, const Scale& scale);

// Puts a control made at another scale to `scale`: its place before its
// caption is fitted, its font, its picture and what the system sizes in it.
// Its parent is rescaled first (a page fills its page control as it is).
void rescaleControl(Win32Control& control, const ControlDesign& design, const Scale& scale);

// The size of `text` in `font`, in screen pixels; `wrapWidth` > 0 wraps;
// `prefix`: an '&' marks a mnemonic, as a button shows it.
SIZE measureText(HFONT font, const std::wstring& text, int wrapWidth, bool prefix = false);

// The text of a window.
std::wstring windowText(HWND window);

} // namespace kelm
