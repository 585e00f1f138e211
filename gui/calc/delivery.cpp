// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/calc/delivery.h"

#include "core/calc/codecsettings.h"
#include "core/common/intconv.h"

namespace kelm {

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
