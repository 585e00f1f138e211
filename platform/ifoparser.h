// SPDX-License-Identifier: GPL-3.0-or-later
// Our reader of DVD title-set information files ("VTS_xx_0.IFO"): the
// identifier, the program chain table (VTS_PGCI) and each chain's playing
// time. Every count and offset taken from the file is checked against the
// data's size before it is used, and only the bytes needed are read.
#pragma once

#include "platform/bytesource.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kelm {

struct PgcTime {
    std::uint8_t hours = 0;
    std::uint8_t minutes = 0;
    std::uint8_t seconds = 0;
    std::uint8_t frames = 0; // BCD frames with the rate in the top two bits, as stored
    std::uint32_t pgcOffset = 0;
};

// The playing times of all program chains; nullopt when the data is not a
// title-set information file or its chain table lies outside the data. A
// chain whose record lies outside the data ends the list there.
std::optional<std::vector<PgcTime>> parseIfoTitles(ByteSource& source);

} // namespace kelm
