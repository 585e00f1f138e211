// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/calc/delivery.h"

#include "core/common/intconv.h"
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
        // A missing key is no error; a refused write ends the whole delivery.
        if (auto key = registry.openUserKey(setting.key)) {
            key->writeDword(setting.value, bitsPerSecond);
        }
    }
}

void deliverResult(std::int32_t result, const DeliveryTargets& targets,
                   std::int32_t& lastInserted) {
    targets.res->setText(QString::fromStdString(intToStr(result)));
    targets.clipboard->setText(targets.res->text());
    targets.notice->setVisible(true);
    if (!targets.autoInsert->isChecked() || result == lastInserted) {
        return;
    }
    // Counted as written before any registry access, so a failed write is not
    // retried until the result changes.
    lastInserted = result;
    writeCodecBitrate(*targets.registry, result);
}

} // namespace kelm
