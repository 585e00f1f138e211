// SPDX-License-Identifier: GPL-3.0-or-later
// The video bitrate as the XviD and DivX 4 codecs keep it below
// HKEY_CURRENT_USER: bit/s, a 32-bit value, in each codec key that exists.
#pragma once

#include "platform/registry.h"

#include <cstdint>

namespace kelm {

// Writes bitrate × 1000 (bit/s, wrapped at 32 bits) into each codec key that
// exists; a missing key is passed over. Throws RegistryError when a write is
// refused: the keys after it are not tried.
void writeCodecBitrate(Registry& registry, std::int32_t bitrate);

} // namespace kelm
