// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/imagevolume.h"

#include <algorithm>

namespace kelm {

std::uint16_t le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

std::uint64_t le64(const std::uint8_t* p) {
    return std::uint64_t{le32(p)} | (std::uint64_t{le32(p + 4)} << 32);
}

std::string beyondTheEnd(std::string_view what) {
    return std::string(what) + " lies beyond the end of the image";
}

void ImageSectors::spend(std::uint64_t bytes) {
    if (bytes > kMaxImageReadBytes - spent_) {
        throw ImageDamage("reading its folders and title files would take more than " +
                          std::to_string(kMaxImageReadBytes / (1024 * 1024)) +
                          " MB, far more than any DVD's");
    }
    spent_ += bytes;
}

std::optional<Sector> ImageSectors::tryRead(std::uint64_t sector) {
    if (sector >= count()) {
        return std::nullopt;
    }
    spend(kSectorSize);
    Sector out;
    if (!source_.read(sector * kSectorSize, kSectorSize, out.data())) {
        throw ImageDamage("sector " + std::to_string(sector) + " cannot be read");
    }
    return out;
}

Sector ImageSectors::read(std::uint64_t sector, std::string_view what) {
    std::optional<Sector> out = tryRead(sector);
    if (!out) {
        throw ImageDamage(beyondTheEnd(what));
    }
    return *out;
}

void ImageSectors::checkLayout(const FileLayout& layout, std::string_view what) const {
    if (layout.embedded) {
        if (layout.embedded->size() < layout.size) {
            throw ImageDamage(std::string(what) + " is longer than the bytes its entry holds");
        }
        return;
    }
    std::uint64_t covered = 0;
    for (const Extent& extent : layout.extents) {
        if (covered == layout.size) {
            break;
        }
        const std::uint64_t take = std::min(extent.bytes, layout.size - covered);
        if (extent.recorded &&
            (extent.sector >= count() || take > (count() - extent.sector) * kSectorSize)) {
            throw ImageDamage(beyondTheEnd(what));
        }
        covered += take;
    }
    if (covered < layout.size) {
        throw ImageDamage(std::string(what) + " is cut short: its extents hold " +
                          std::to_string(covered) + " of its " + std::to_string(layout.size) +
                          " bytes");
    }
}

std::vector<std::uint8_t> ImageSectors::readFile(const FileLayout& layout, std::string_view what) {
    // Everything is checked before anything is allocated or read, so a
    // length the extents do not back costs nothing.
    checkLayout(layout, what);
    if (layout.embedded) {
        return {layout.embedded->begin(),
                layout.embedded->begin() + static_cast<std::ptrdiff_t>(layout.size)};
    }
    spend(layout.size);
    std::vector<std::uint8_t> bytes(layout.size);
    std::uint64_t at = 0;
    for (const Extent& extent : layout.extents) {
        if (at == layout.size) {
            break;
        }
        const std::uint64_t take = std::min(extent.bytes, layout.size - at);
        if (extent.recorded && !source_.read(extent.sector * kSectorSize,
                                             static_cast<std::size_t>(take), bytes.data() + at)) {
            throw ImageDamage(std::string(what) + " cannot be read");
        }
        at += take; // an extent not recorded stays zeros
    }
    return bytes;
}

} // namespace kelm
