// SPDX-License-Identifier: GPL-3.0-or-later
// The files of a DVD image (.iso) without mounting or unpacking it, read in
// this process by our own reader: the UDF file system of a DVD-Video disc
// (the anchor at sector 256), or ISO 9660 where the image has no UDF. Only
// what the title list needs: the files of one folder of the root and the
// bytes of those asked for, reading only the sectors that hold them.
#pragma once

#include "platform/bytesource.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

// Larger than any title-set information file; a damaged image may claim more.
inline constexpr std::uint64_t kMaxImageFileBytes = 16 * 1024 * 1024;

// An image whose file system is there but does not hold together: cut
// short, pointing outside itself, looping, or larger than any DVD's
// ("Damaged DVD image PATH: REASON"). Or one that holds together but is of a
// kind this reader does not read, such as the UDF of a rewritable disc
// ("DVD image PATH is not supported: REASON").
class DvdImageError : public std::runtime_error {
public:
    DvdImageError(std::string image, std::string reason, bool unsupported = false);
    const std::string& image() const { return image_; }   // the image's path, bytes
    const std::string& reason() const { return reason_; } // what is wrong, in words
    bool unsupported() const { return unsupported_; }     // not damaged: of another kind
private:
    std::string image_;
    std::string reason_;
    bool unsupported_;
};

// An entry of a folder of the image.
struct ImageEntry {
    std::string name; // UTF-8 (an ISO 9660 name without its ";1" version)
    bool isFolder = false;
    // Where the file system keeps the entry, and its length where the folder
    // tells it: the file system's own business.
    std::uint64_t location = 0;
    std::uint64_t size = 0;
};

class ImageSectors;
class ImageVolume;

class DvdImage {
public:
    // nullptr when `image` is no regular file, or holds neither a UDF nor an
    // ISO 9660 file system; DvdImageError when the one it holds is damaged.
    static std::unique_ptr<DvdImage> open(const std::filesystem::path& image);
    // The same over bytes at hand; `name` (bytes) names the image in errors.
    static std::unique_ptr<DvdImage> open(std::unique_ptr<ByteSource> source, std::string name);

    ~DvdImage();
    DvdImage(const DvdImage&) = delete;
    DvdImage& operator=(const DvdImage&) = delete;

    // The files (not folders) of the folder `folder` of the root, its name
    // compared with case ignored, in the image's order; none when there is
    // no such folder. DvdImageError when it is damaged.
    std::vector<ImageEntry> files(std::string_view folder);

    // The bytes of one of those files; nullopt when it is larger than
    // kMaxImageFileBytes. DvdImageError when they are not all in the image,
    // whatever its length.
    std::optional<std::vector<std::uint8_t>> read(const ImageEntry& file);

private:
    DvdImage(std::unique_ptr<ByteSource> source, std::string name);
    template <typename Step> auto guarded(Step&& step);

    std::unique_ptr<ByteSource> source_;
    std::string name_;
    std::unique_ptr<ImageSectors> sectors_;
    std::unique_ptr<ImageVolume> volume_;
};

// A file of an image's folder: its name, and its bytes when it is no larger
// than kMaxImageFileBytes.
struct ImageFile {
    std::string name;
    std::optional<std::vector<std::uint8_t>> bytes;
};

// Which files of a folder to read, by name.
using NameFilter = std::function<bool(std::string_view name)>;

// Every file of `folder` in `image` that `wanted` names, with its bytes, in
// the image's order (all of them held at once: for few, small files).
// Nothing when `image` is no image or has no such folder; DvdImageError when
// it is damaged.
std::vector<ImageFile> readDvdImageFolder(const std::filesystem::path& image,
                                          std::string_view folder, const NameFilter& wanted);

// Every build reads images; kept for callers that ask.
bool canReadDvdImages();

} // namespace kelm
