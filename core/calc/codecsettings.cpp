// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc/codecsettings.h"

#include "core/common/wrap32.h"

#include <array>

namespace kelm {

namespace {

struct CodecSetting {
    const char* key;
    const char* value;
    std::int32_t perKbit; // the value's unit: 1000 for bit/s, 1 for kbit/s
};

constexpr const char* kXvidKey = "Software\\GNU\\XviD";

constexpr std::array<CodecSetting, 3> kCodecSettings{{
    {kXvidKey, "rc_bitrate", 1000},
    {"Software\\DivXNetworks\\DivX4Windows", "Bitrate", 1000},
    {kXvidKey, "bitrate", 1},
}};

} // namespace

void writeCodecBitrate(Registry& registry, std::int32_t bitrate) {
    for (const CodecSetting& setting : kCodecSettings) {
        if (auto key = registry.openUserKey(setting.key)) {
            key->writeDword(setting.value,
                            static_cast<std::uint32_t>(wrapMul(bitrate, setting.perKbit)));
        }
    }
}

} // namespace kelm
