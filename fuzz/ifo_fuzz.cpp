// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: arbitrary bytes through the title-set file reader. Any
// read outside the data or crash is a failure (built with AddressSanitizer).
#include "platform/ifoparser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelm::MemorySource source(data, size);
    if (const auto titles = kelm::parseIfoTitles(source)) {
        // Touch every result so nothing is optimised away.
        volatile unsigned sum = 0;
        for (const kelm::PgcTime& t : *titles) {
            sum = sum + t.hours + t.minutes + t.seconds;
        }
    }
    return 0;
}
