// SPDX-License-Identifier: GPL-3.0-or-later
// The files of a DVD image (.iso) without mounting or unpacking it: its UDF
// file system read with libcdio's libudf, and where that fails its ISO 9660
// file system with libiso9660. Only what the title list needs: the names of
// the files of one folder and the bytes of one of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

// Larger than any title-set information file; a damaged image may claim more.
inline constexpr std::uint64_t kMaxImageFileBytes = 16 * 1024 * 1024;

// A file of an image's folder: its name, and its bytes when it could be read
// whole and is no larger than kMaxImageFileBytes.
struct ImageFile {
    std::string name;
    std::optional<std::vector<std::uint8_t>> bytes;
};

// Which files of a folder to read, by name.
using NameFilter = std::function<bool(std::string_view name)>;

// The files (not folders) of `folder` ("VIDEO_TS") in `image` that `wanted`
// names, in the image's order; nothing when `image` is no UDF or ISO 9660
// image, has no such folder, or images cannot be read on this host.
//
// The image library trusts what a damaged image says and can crash or loop
// on it, so it runs in a child process of its own, given a few seconds: a
// bad image costs its titles and nothing else.
std::vector<ImageFile> readDvdImageFolder(const std::filesystem::path& image,
                                          std::string_view folder, const NameFilter& wanted);

// False where the program was built without an image reader.
bool canReadDvdImages();

} // namespace kelm
