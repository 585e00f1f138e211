// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: arbitrary bytes as a DVD image (.iso), through the image
// reader and the title-set reader, as "Open IFO" reads an image: the image
// library in its child process, what it hands back checked and parsed here.
// Any crash or read outside the data in this process is a failure (built
// with AddressSanitizer); a crash of the library ends only its child.
#include "platform/dvdimage.h"
#include "platform/ifoparser.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The image library reads files: one file of this process's, rewritten
    // each time and removed at the end of the run.
    struct ScratchFile {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("kelm-image-fuzz-" + std::to_string(getpid()) + ".iso");
        ~ScratchFile() {
            std::error_code ec;
            std::filesystem::remove(path, ec);
        }
    };
    static const ScratchFile scratch;
    const std::filesystem::path& file = scratch.path;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    for (const kelm::ImageFile& image :
         kelm::readDvdImageFolder(file, "VIDEO_TS", [](std::string_view) { return true; })) {
        if (image.bytes) {
            kelm::MemorySource source(image.bytes->data(), image.bytes->size());
            (void)kelm::parseIfoTitles(source);
        }
    }
    return 0;
}
