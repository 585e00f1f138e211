// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: arbitrary bytes as a DVD image (.iso), written sparsely
// (fuzz/sparseimage.h) or as they are, through our image reader and the
// title-set reader, as "Open IFO" reads an image: the VIDEO_TS folder (and
// one other name, in another letter case), and every file in it. A damaged
// image must end in DvdImageError; any crash, hang, read outside the data or
// large allocation is a failure (built with AddressSanitizer).
#include "fuzz/sparseimage.h"
#include "platform/dvdimage.h"
#include "platform/ifoparser.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<kelm::ByteSource> source;
    if (kelm::fuzz::SparseImage::marked(data, size)) {
        source = std::make_unique<kelm::fuzz::SparseImage>(data, size);
    } else {
        source = std::make_unique<kelm::MemorySource>(data, size);
    }
    try {
        const std::unique_ptr<kelm::DvdImage> image =
            kelm::DvdImage::open(std::move(source), "fuzz.iso");
        if (!image) {
            return 0;
        }
        for (const char* folder : {"VIDEO_TS", "audio_ts"}) {
            for (const kelm::ImageEntry& file : image->files(folder)) {
                if (const auto bytes = image->read(file)) {
                    kelm::MemorySource title(bytes->data(), bytes->size());
                    (void)kelm::parseIfoTitles(title);
                }
            }
        }
    } catch (const kelm::DvdImageError&) {
        // The damage is told; that is all a damaged image may do.
    }
    return 0;
}
