// SPDX-License-Identifier: GPL-3.0-or-later
// Names, and messages that quote what was typed, as a terminal may safely
// show them: a folder named "evil\n.." must print as one line, and escape
// sequences in a name or a typed value must not reach the terminal.
#pragma once

#include "platform/dvdimage.h"

#include <string>
#include <string_view>

namespace kelm::cli {

// Control characters (C0, DEL and C1) as C escapes ("\n", "\t", "\x1b",
// "\xc2\x9b"), bytes that are not valid UTF-8 as "\xNN", and on POSIX a
// backslash as "\\", so that the text reads back unambiguously. Every other
// character passes as it is.
std::string escapedName(std::string_view bytes);

// "'IMAGE' is a damaged DVD image: REASON" (or "... is a DVD image of a kind
// not supported: REASON"), the image's path and the reason (which quotes
// names from inside the image) escaped as names are.
std::string damagedImageText(const DvdImageError& error);

} // namespace kelm::cli
