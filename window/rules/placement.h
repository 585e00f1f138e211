// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window goes on the screen, decided once for every front end: it
// lies wholly on the work area of its monitor (the screen less the task
// bar), moved as little as needed with its size kept; one wider or higher
// than the area starts at the area's left or top edge, so its caption can be
// reached. Rectangles in screen pixels.
#pragma once

#include "window/form.h"

namespace kelm {

// `frame` moved as little as needed to lie wholly on `area`.
Rect keptOn(const Rect& frame, const Rect& area);

// `frame` centred on `area`, then kept on it.
Rect centredOn(const Rect& frame, const Rect& area);

} // namespace kelm
