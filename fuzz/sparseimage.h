// SPDX-License-Identifier: GPL-3.0-or-later
// A DVD image for the fuzzer, written sparsely: after the mark "SPARSE01",
// records of a sector number (4 bytes, little-endian) and that sector's 2048
// bytes; sectors not given are zeros, and the last record may be cut short,
// ending the image inside its sector. An image's few interesting sectors lie
// hundreds of sectors apart: written whole, the fuzzer would spend its time
// on megabytes of zeros. Input without the mark is the image itself.
#pragma once

#include "platform/bytesource.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <span>
#include <string>

namespace kelm::fuzz {

inline constexpr char kSparseMark[] = "SPARSE01";
inline constexpr std::size_t kMarkSize = sizeof kSparseMark - 1;
inline constexpr std::uint64_t kSparseSector = 2048;

class SparseImage final : public ByteSource {
public:
    SparseImage(const std::uint8_t* data, std::size_t size) {
        data += kMarkSize;
        size -= kMarkSize;
        while (size >= 4) {
            const std::uint64_t sector = std::uint64_t{data[0]} | (std::uint64_t{data[1]} << 8) |
                                         (std::uint64_t{data[2]} << 16) |
                                         (std::uint64_t{data[3]} << 24);
            data += 4;
            size -= 4;
            const std::size_t given = std::min<std::size_t>(size, kSparseSector);
            sectors_[sector] = std::span<const std::uint8_t>(data, given);
            size_ = std::max(size_, sector * kSparseSector + given);
            data += given;
            size -= given;
        }
    }

    static bool marked(const std::uint8_t* data, std::size_t size) {
        return size >= kMarkSize && std::memcmp(data, kSparseMark, kMarkSize) == 0;
    }

    std::uint64_t size() const override { return size_; }

    bool read(std::uint64_t offset, std::size_t count, std::uint8_t* out) override {
        if (offset > size_ || count > size_ - offset) {
            return false;
        }
        while (count > 0) {
            const std::uint64_t within = offset % kSparseSector;
            const std::size_t take =
                static_cast<std::size_t>(std::min<std::uint64_t>(count, kSparseSector - within));
            std::memset(out, 0, take);
            if (const auto it = sectors_.find(offset / kSparseSector);
                it != sectors_.end() && within < it->second.size()) {
                const std::size_t have = std::min<std::size_t>(take, it->second.size() - within);
                std::memcpy(out, it->second.data() + within, have);
            }
            offset += take;
            out += take;
            count -= take;
        }
        return true;
    }

private:
    std::map<std::uint64_t, std::span<const std::uint8_t>> sectors_;
    std::uint64_t size_ = 0;
};

// `image` written sparsely: every sector that is not all zeros, and the last.
inline std::string toSparse(const std::string& image) {
    std::string out(kSparseMark, kMarkSize);
    const std::uint64_t sectors = (image.size() + kSparseSector - 1) / kSparseSector;
    for (std::uint64_t s = 0; s < sectors; ++s) {
        const std::string bytes = image.substr(s * kSparseSector, kSparseSector);
        if (s + 1 < sectors && bytes.find_first_not_of('\0') == std::string::npos) {
            continue;
        }
        for (int i = 0; i < 4; ++i) {
            out += static_cast<char>(s >> (8 * i));
        }
        out += bytes;
    }
    return out;
}

} // namespace kelm::fuzz
