// SPDX-License-Identifier: GPL-3.0-or-later
// The one factory of Win32 controls: each row of a form table becomes a
// window at its design place (scaled to the screen), with its caption,
// items, colours and font, created in row order so that the Tab key follows
// the table. Labels show their captions as plain text ('&' is no mnemonic),
// and an editable list is never sorted by the system: its items stay in the
// order the window layer gives.
#pragma once

#include "win32/toolkit/fonts.h"
#include "window/form.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace kelm {

// A control as built, with what the view keeps beside the window.
struct Win32Control {
    HWND hwnd = nullptr;
    HWND edit = nullptr; // an editable list's edit
    HWND list = nullptr; // a drop-down list's list
    ResolvedFont font;
    std::optional<COLORREF> background;
    std::optional<COLORREF> textColour;
    std::string caption;            // as the program set it (a button's, without mnemonics)
    std::vector<std::string> items; // whole, where a list shows them shortened
    std::string toolTip;
    bool fitsText = false;    // a label that follows its text's length
    bool transparent = false; // a label that shows what lies under it
    HICON picture = nullptr;
    int pictureSize = 0; // design pixels
};

// The first control id; a control's id is this plus its row.
inline constexpr int kFirstControlId = 1000;

// The class of the windows the pages are.
inline constexpr const wchar_t* kPageClass = L"KelmPage";

// The colour a design colour stands for on this system.
COLORREF systemColour(const Colour& colour);

// Builds the control of `design` on `parent`; `inherited` is the font of what
// it sits on; `inDialog`: the default button takes the default frame;
// `mnemonic`: the letter Alt presses a button or check box with.
Win32Control makeControl(const ControlDesign& design, HWND parent, const ResolvedFont& inherited,
                         int id, bool inDialog, std::optional<wchar_t> mnemonic);

// Sets the caption of a label, button or check box. A label that fits its
// text follows its length; a word-wrapped one keeps its width and grows to
// show every line; one of fixed size grows to show the whole caption.
void setCaption(Win32Control& control, const ControlDesign& design, std::string_view caption,
                std::optional<wchar_t> mnemonic);

// A caption as a button shows it: every '&' doubled, so it shows as it is,
// and with `mnemonic` (a letter of the caption) marked for Alt+letter.
std::wstring buttonText(std::string_view caption, std::optional<wchar_t> mnemonic);

// The size of `text` in `font`, in screen pixels; `wrapWidth` > 0 wraps.
SIZE measureText(HWND window, HFONT font, const std::wstring& text, int wrapWidth);

// The text of a window.
std::wstring windowText(HWND window);

} // namespace kelm
