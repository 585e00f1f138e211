// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc/codecsettings.h"

#include "core/common/wrap32.h"

#include <array>

namespace kelm {

namespace {

struct CodecSetting {
    const char* key;
    const char* value;
};

constexpr std::array<CodecSetting, 2> kCodecSettings{{
    {"Software\\GNU\\XviD", "rc_bitrate"},
    {"Software\\DivXNetworks\\DivX4Windows", "Bitrate"},
}};

} // namespace

void writeCodecBitrate(Registry& registry, std::int32_t bitrate) {
    const auto bitsPerSecond = static_cast<std::uint32_t>(wrapMul(bitrate, 1000));
    for (const CodecSetting& setting : kCodecSettings) {
        if (auto key = registry.openUserKey(setting.key)) {
            key->writeDword(setting.value, bitsPerSecond);
        }
    }
}

} // namespace kelm
