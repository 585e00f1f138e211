// SPDX-License-Identifier: GPL-3.0-or-later
// The design's fonts as GDI fonts: a control's font is its own row's, with
// what the row leaves open taken from the control it sits on (the page
// control's Tahoma for everything on the pages). A family the system lacks
// is replaced by the face window/rules/fontfaces.h chooses, as in the Qt
// window. Fonts are made once for each DPI and live as long as the program.
#pragma once

#include "window/form.h"

#include <windows.h>

#include <string>

namespace kelm {

// A font with every field decided: family, height in design pixels, bold,
// underline.
struct ResolvedFont {
    std::wstring family;
    int pixelHeight = 11;
    bool bold = false;
    bool underline = false;

    bool operator<(const ResolvedFont& other) const;
};

// `design` over `base`: its family and height where it names them; bold and
// underline are the row's own.
ResolvedFont mergedFont(const ResolvedFont& base, const FontDesign& design);

// The font of a form with no font of its own: the dialog font of the system.
ResolvedFont defaultFont();

// The face that shows `family` here.
std::wstring installedFamily(const std::wstring& family);

// The GDI font, scaled to `dpi`.
HFONT gdiFont(const ResolvedFont& font, int dpi);

} // namespace kelm
