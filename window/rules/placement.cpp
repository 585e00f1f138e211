// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/rules/placement.h"

#include <algorithm>

namespace kelm {

Rect keptOn(const Rect& frame, const Rect& area) {
    const int x = std::max(area.x, std::min(frame.x, area.x + area.width - frame.width));
    const int y = std::max(area.y, std::min(frame.y, area.y + area.height - frame.height));
    return {x, y, frame.width, frame.height};
}

Rect centredOn(const Rect& frame, const Rect& area) {
    return keptOn({area.x + (area.width - frame.width) / 2,
                   area.y + (area.height - frame.height) / 2, frame.width, frame.height},
                  area);
}

} // namespace kelm
