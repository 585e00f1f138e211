// SPDX-License-Identifier: GPL-3.0-or-later
// Delivering a video bitrate: the result panel, the clipboard, the notice and,
// when asked for, the bitrate settings of the XviD and DivX 4 codecs.
#pragma once

#include "gui/app/services.h"
#include "platform/registry.h"

#include <QCheckBox>
#include <QLabel>

#include <cstdint>

namespace kelm {

struct DeliveryTargets {
    QLabel* res = nullptr;
    QLabel* notice = nullptr;        // "copied into clipboard", shown from the first delivery on
    QCheckBox* autoInsert = nullptr; // write the codec settings
    Clipboard* clipboard = nullptr;
    Registry* registry = nullptr;
};

// Throws when the clipboard or a registry write fails; what was done before
// the failure stays done. `lastInserted` is the last bitrate written to the
// codec settings and is updated before they are touched.
void deliverResult(std::int32_t result, const DeliveryTargets& targets, std::int32_t& lastInserted);

} // namespace kelm
