// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifoparser.h"

#include <cstring>

namespace kelm {

namespace {

constexpr std::uint64_t kSectorSize = 2048;
constexpr std::uint64_t kPgciSectorOffset = 0xCC;
constexpr std::size_t kSearchPointerSize = 8;
constexpr std::uint64_t kPgcTimeOffset = 4;
constexpr char kIdentifier[] = "DVDVIDEO-VTS";

std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

std::uint16_t be16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

std::uint8_t fromBcd(std::uint8_t b) {
    return static_cast<std::uint8_t>((b >> 4) * 10 + (b & 0x0F));
}

} // namespace

std::optional<std::vector<PgcTime>> parseIfoTitles(ByteSource& source) {
    std::uint8_t id[sizeof kIdentifier - 1];
    if (!source.read(0, sizeof id, id) || std::memcmp(id, kIdentifier, sizeof id) != 0) {
        return std::nullopt;
    }
    std::uint8_t word[4];
    if (!source.read(kPgciSectorOffset, sizeof word, word)) {
        return std::nullopt;
    }
    const std::uint64_t table = std::uint64_t{be32(word)} * kSectorSize;
    std::uint8_t header[8];
    if (table == 0 || !source.read(table, sizeof header, header)) {
        return std::nullopt;
    }
    const std::size_t count = be16(header);

    // The search pointers must all be there before any of them is used.
    std::vector<std::uint8_t> pointers(count * kSearchPointerSize);
    if (!source.read(table + sizeof header, pointers.size(), pointers.data())) {
        return std::nullopt;
    }
    std::vector<PgcTime> titles;
    titles.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t pgc = be32(&pointers[i * kSearchPointerSize + 4]);
        std::uint8_t time[4];
        if (!source.read(table + pgc + kPgcTimeOffset, sizeof time, time)) {
            break; // fewer titles, never a read outside the data
        }
        titles.push_back({fromBcd(time[0]), fromBcd(time[1]), fromBcd(time[2]), time[3], pgc});
    }
    return titles;
}

} // namespace kelm
