// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dvdimage.h"

#include "platform/encoding.h"
#include "platform/imagevolume.h"
#include "platform/isovolume.h"
#include "platform/pathtext.h"
#include "platform/udfvolume.h"

namespace kelm {

DvdImageError::DvdImageError(std::string image, std::string reason, bool unsupported)
    : std::runtime_error(unsupported
                             ? "DVD image " + displayUtf8(image) + " is not supported: " + reason
                             : "Damaged DVD image " + displayUtf8(image) + ": " + reason),
      image_(std::move(image)), reason_(std::move(reason)), unsupported_(unsupported) {}

DvdImage::DvdImage(std::unique_ptr<ByteSource> source, std::string name)
    : source_(std::move(source)), name_(std::move(name)),
      sectors_(std::make_unique<ImageSectors>(*source_)) {}

DvdImage::~DvdImage() = default;

// Runs one step of reading, the damage it meets told as the image's.
template <typename Step> auto DvdImage::guarded(Step&& step) {
    try {
        return step();
    } catch (const ImageDamage& damage) {
        throw DvdImageError(name_, damage.what());
    } catch (const ImageUnsupported& kind) {
        throw DvdImageError(name_, kind.what(), true);
    }
}

std::unique_ptr<DvdImage> DvdImage::open(const std::filesystem::path& image) {
    std::unique_ptr<ByteSource> source = openFileSource(image);
    if (!source) {
        return nullptr;
    }
    return open(std::move(source), pathToBytes(image));
}

std::unique_ptr<DvdImage> DvdImage::open(std::unique_ptr<ByteSource> source, std::string name) {
    std::unique_ptr<DvdImage> image(new DvdImage(std::move(source), std::move(name)));
    // UDF when the image has it, as a DVD player reads it; its ISO 9660
    // bridge, if any, only stands in when there is no UDF at all.
    image->volume_ = image->guarded([&image] {
        std::unique_ptr<ImageVolume> volume = openUdfVolume(*image->sectors_);
        return volume ? std::move(volume) : openIsoVolume(*image->sectors_);
    });
    if (!image->volume_) {
        return nullptr;
    }
    return image;
}

std::vector<ImageEntry> DvdImage::files(std::string_view folder) {
    return guarded([&] {
        std::vector<ImageEntry> files;
        for (ImageEntry& entry : volume_->folder(folder).value_or(std::vector<ImageEntry>{})) {
            if (!entry.isFolder) {
                files.push_back(std::move(entry));
            }
        }
        return files;
    });
}

std::optional<std::vector<std::uint8_t>> DvdImage::read(const ImageEntry& file) {
    return guarded([&]() -> std::optional<std::vector<std::uint8_t>> {
        const std::string what = "the file " + file.name;
        const FileLayout layout = volume_->layout(file);
        // A length the image does not hold is damage, however large.
        sectors_->checkLayout(layout, what);
        if (layout.size > kMaxImageFileBytes) {
            return std::nullopt;
        }
        return sectors_->readFile(layout, what);
    });
}

std::vector<ImageFile> readDvdImageFolder(const std::filesystem::path& image,
                                          std::string_view folder, const NameFilter& wanted) {
    std::vector<ImageFile> out;
    const std::unique_ptr<DvdImage> disc = DvdImage::open(image);
    if (!disc) {
        return out;
    }
    for (const ImageEntry& file : disc->files(folder)) {
        if (wanted(file.name)) {
            out.push_back({file.name, disc->read(file)});
        }
    }
    return out;
}

bool canReadDvdImages() {
    return true;
}

} // namespace kelm
