// SPDX-License-Identifier: GPL-3.0-or-later
// Damage made to order in an image's bytes: finding a UDF descriptor or an
// ISO 9660 directory record of a genisoimage image by the name it stands
// for, changing little-endian fields, and sealing a changed UDF descriptor
// again (checksum and CRC), so that the reader meets exactly the fault a test
// means and not a broken seal; and a UDF folder grown to the largest size a
// reader takes, its descriptors sealed honestly or claiming CRCs over what
// follows them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelm::test {

inline constexpr std::size_t kSector = 2048;

inline std::uint32_t getLe(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value =
            (value << 8) | static_cast<std::uint8_t>(bytes.at(at + static_cast<std::size_t>(i)));
    }
    return value;
}

inline void putLe(std::string& bytes, std::size_t at, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.at(at + static_cast<std::size_t>(i)) = static_cast<char>(value >> (8 * i));
    }
}

// CRC-ITU-T (polynomial 0x1021, starting at 0) of `size` bytes at `at`.
inline std::uint16_t udfCrc(const std::string& bytes, std::size_t at, std::size_t size) {
    static const std::array<std::uint16_t, 256> table = [] {
        std::array<std::uint16_t, 256> t{};
        for (unsigned byte = 0; byte < 256; ++byte) {
            unsigned crc = byte << 8;
            for (int bit = 0; bit < 8; ++bit) {
                crc = (crc & 0x8000) != 0 ? (crc << 1) ^ 0x1021 : crc << 1;
            }
            t[byte] = static_cast<std::uint16_t>(crc);
        }
        return t;
    }();
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        crc = static_cast<std::uint16_t>(
            (crc << 8) ^ table[((crc >> 8) ^ static_cast<std::uint8_t>(bytes.at(at + i))) & 0xFF]);
    }
    return crc;
}

// Seals the descriptor at `at` again after a change: its CRC over
// `crcLength` bytes after the tag (the descriptor's own when 0), and its
// tag checksum.
inline void reseal(std::string& bytes, std::size_t at, std::size_t crcLength = 0) {
    if (crcLength == 0) {
        crcLength = getLe(bytes, at + 10, 2);
    }
    putLe(bytes, at + 10, crcLength, 2);
    putLe(bytes, at + 8, udfCrc(bytes, at + 16, crcLength), 2);
    std::uint8_t sum = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        if (i != 4) {
            sum = static_cast<std::uint8_t>(sum + static_cast<std::uint8_t>(bytes[at + i]));
        }
    }
    bytes[at + 4] = static_cast<char>(sum);
}

// The first descriptor with tag `id` from sector `from` on.
inline std::size_t udfDescriptor(const std::string& bytes, std::uint16_t id,
                                 std::size_t from = 16) {
    for (std::size_t s = from; (s + 1) * kSector <= bytes.size(); ++s) {
        if (getLe(bytes, s * kSector, 2) == id && getLe(bytes, s * kSector + 12, 4) == s) {
            return s * kSector;
        }
    }
    throw std::runtime_error("no such descriptor");
}

// The file identifier descriptor of `name` (8-bit characters, no
// implementation use, as genisoimage writes them).
inline std::size_t udfIdentifier(const std::string& bytes, std::string_view name) {
    const std::size_t at = bytes.find(std::string(1, '\x08') + std::string(name));
    if (at == std::string::npos || at < 38) {
        throw std::runtime_error("no such name");
    }
    return at - 38;
}

// The file entry `name`'s identifier points at.
inline std::size_t udfEntry(const std::string& bytes, std::string_view name) {
    const std::size_t partition = getLe(bytes, udfDescriptor(bytes, 5) + 188, 4);
    return (partition + getLe(bytes, udfIdentifier(bytes, name) + 24, 4)) * kSector;
}

// The ISO 9660 directory record of `name` ("VIDEO_TS", "VTS_01_0.IFO;1").
inline std::size_t isoRecord(const std::string& bytes, std::string_view name) {
    for (std::size_t at = bytes.find(name); at != std::string::npos;
         at = bytes.find(name, at + 1)) {
        if (at >= 33 && static_cast<std::uint8_t>(bytes[at - 1]) == name.size()) {
            return at - 33;
        }
    }
    throw std::runtime_error("no such record");
}

// The file entry of the root folder.
inline std::size_t udfRootEntry(const std::string& bytes) {
    const std::size_t partition = getLe(bytes, udfDescriptor(bytes, 5) + 188, 4);
    const std::size_t fileSet =
        (partition + getLe(bytes, udfDescriptor(bytes, 6) + 252, 4)) * kSector;
    return (partition + getLe(bytes, fileSet + 404, 4)) * kSector;
}

// The folder whose file entry is at `entry` grown to `size` bytes (at most
// the 1 MB a reader takes): its identifiers, then deleted ones of 40 bytes,
// all moved to new blocks at the image's end. Each added identifier is
// sealed over itself, or, when `crcPastItself`, claims a CRC over the 65,535
// bytes after its tag (or up to the folder's end), with that CRC right.
inline void growFolder(std::string& bytes, std::size_t entry, std::size_t size,
                       bool crcPastItself) {
    constexpr std::size_t kDeleted = 40;
    const std::size_t partition = getLe(bytes, udfDescriptor(bytes, 5) + 188, 4);
    const std::size_t length = getLe(bytes, entry + 176, 4) & 0x3FFFFFFF;
    const std::size_t from = (partition + getLe(bytes, entry + 180, 4)) * kSector;
    std::string folder = bytes.substr(from, length);
    folder.resize((folder.size() + 3) & ~std::size_t{3}, '\0');
    const std::size_t firstAdded = folder.size();
    const std::size_t start = (bytes.size() + kSector - 1) / kSector;
    while (folder.size() + kDeleted <= size) {
        std::string id(kDeleted, '\0');
        putLe(id, 0, 257, 2); // a file identifier descriptor
        putLe(id, 2, 2, 2);
        putLe(id, 12, start - partition + folder.size() / kSector, 4);
        id[18] = 0x04; // deleted
        folder += id;
    }
    // From the last to the first, so that each CRC covers its followers sealed.
    for (std::size_t at = folder.size(); at > firstAdded;) {
        at -= kDeleted;
        const std::size_t crcLength =
            crcPastItself ? std::min<std::size_t>(65535, folder.size() - at - 16) : kDeleted - 16;
        reseal(folder, at, crcLength);
    }
    bytes.resize(start * kSector, '\0');
    bytes += folder;
    bytes.resize((bytes.size() + kSector - 1) / kSector * kSector, '\0');
    putLe(bytes, entry + 56, folder.size(), 8);
    putLe(bytes, entry + 176, folder.size(), 4);
    putLe(bytes, entry + 180, start - partition, 4);
    reseal(bytes, entry);
}

} // namespace kelm::test
