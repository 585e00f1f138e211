// SPDX-License-Identifier: GPL-3.0-or-later
// What the two file systems of a DVD image share: whole 2048-byte sectors,
// every position checked against the image's end and every read counted
// against a limit no DVD comes near; the extents that hold a file's bytes;
// and the damage a reader reports when a structure does not hold together.
#pragma once

#include "platform/bytesource.h"
#include "platform/dvdimage.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

inline constexpr std::uint64_t kSectorSize = 2048;
using Sector = std::array<std::uint8_t, kSectorSize>;

// More than the folders and title files of any DVD together: an image that
// makes us read more is hostile, and reading on would look like a hang.
inline constexpr std::uint64_t kMaxImageReadBytes = 128 * 1024 * 1024;

// A DVD's folders hold a few thousand entries at most (a few hundred kB).
inline constexpr std::uint64_t kMaxFolderBytes = 1024 * 1024;

// The reason a structure of the image cannot be used, in words.
class ImageDamage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file system that holds together but is of a kind this reader does not
// read: what kind, in words.
class ImageUnsupported : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A run of bytes of a file: `bytes` from the start of `sector`; an extent
// that is allocated but not recorded reads as zeros.
struct Extent {
    std::uint64_t sector = 0;
    std::uint64_t bytes = 0;
    bool recorded = true;
};

struct FileLayout {
    std::uint64_t size = 0;
    std::vector<Extent> extents; // together at least `size` bytes
    // A small file kept inside its own entry rather than in extents.
    std::optional<std::vector<std::uint8_t>> embedded;
};

class ImageSectors {
public:
    explicit ImageSectors(ByteSource& source) : source_(source) {}

    // Whole sectors in the image.
    std::uint64_t count() const { return source_.size() / kSectorSize; }

    // The sector, when it lies wholly in the image.
    std::optional<Sector> tryRead(std::uint64_t sector);

    // The sector; damage naming `what` when it is not in the image.
    Sector read(std::uint64_t sector, std::string_view what);

    // Damage naming `what` when the extents do not cover `layout.size` bytes
    // or one lies outside the image; nothing is read.
    void checkLayout(const FileLayout& layout, std::string_view what) const;

    // The first `layout.size` bytes of the extents, checked as checkLayout does.
    std::vector<std::uint8_t> readFile(const FileLayout& layout, std::string_view what);

private:
    void spend(std::uint64_t bytes);

    ByteSource& source_;
    std::uint64_t spent_ = 0;
};

// One file system of an image, as far as the title list needs it.
class ImageVolume {
public:
    virtual ~ImageVolume() = default;
    // The entries of the folder `name` of the root (case ignored); nullopt
    // when there is none.
    virtual std::optional<std::vector<ImageEntry>> folder(std::string_view name) = 0;
    // Where the bytes of a file of that folder lie.
    virtual FileLayout layout(const ImageEntry& file) = 0;
};

std::uint16_t le16(const std::uint8_t* p);
std::uint32_t le32(const std::uint8_t* p);
std::uint64_t le64(const std::uint8_t* p);

// "beyond the end of the image", said of `what`.
std::string beyondTheEnd(std::string_view what);

} // namespace kelm
