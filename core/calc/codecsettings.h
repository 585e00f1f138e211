// SPDX-License-Identifier: GPL-3.0-or-later
// The video bitrate as the XviD and DivX 4 codecs keep it below
// HKEY_CURRENT_USER: bit/s for XviD before 1.0 and DivX 4, kbit/s for XviD
// 1.x, a 32-bit value each, in each codec key that exists.
#pragma once

#include "platform/registry.h"

#include <cstdint>

namespace kelm {

// Writes, in this order and each only where its key opens:
//   Software\GNU\XviD                   "rc_bitrate" = bitrate × 1000 (bit/s)
//   Software\DivXNetworks\DivX4Windows  "Bitrate"    = bitrate × 1000 (bit/s)
//   Software\GNU\XviD                   "bitrate"    = bitrate (kbit/s, XviD 1.x)
// Values are 32-bit two's complement (a negative result too); a missing key
// is passed over. Throws RegistryError when a write is refused: the values
// after it are not tried. XviD 1.x's value comes last, so the two older
// values are written, and fail, exactly as they were before it was added.
void writeCodecBitrate(Registry& registry, std::int32_t bitrate);

} // namespace kelm
