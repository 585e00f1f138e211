// SPDX-License-Identifier: GPL-3.0-or-later
// How names and long texts are shown: a name's bytes decoded only to be
// shown (never turned back into a path), and a text too wide for its place
// shortened in the middle, so the ends of a path (its last folders) stay.
#pragma once

#include "window/view.h"

#include <string>
#include <string_view>

namespace kelm {

// The ellipsis put where a text was shortened.
inline constexpr std::string_view kEllipsis = "\u2026";

// A file or folder name's bytes as text to show: UTF-8 when they are, else
// Windows-1252, and control characters as escapes ("\n"), so a name never
// makes two lines of a list or a label (see displayName).
std::string shownName(std::string_view bytes);

// `text` (UTF-8) as it fits `width` pixels of `control`'s font: whole when it
// fits, else its start and end around an ellipsis, as much of both as fit.
std::string elideMiddle(const FormView& view, ControlId control, std::string_view text, int width);

} // namespace kelm
