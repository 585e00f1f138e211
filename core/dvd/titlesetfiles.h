// SPDX-License-Identifier: GPL-3.0-or-later
// What the title sets of a file, a folder or a DVD image hold (see
// titleset.h), one entry per title-set information file, in the order the
// title list loads them: the files of a folder or of an image's VIDEO_TS
// folder named "vts*.ifo", in name order with case ignored.
#pragma once

#include "core/dvd/titleset.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kelm {

struct TitleSetFile {
    std::string name;                 // the file's name, bytes ("VTS_01_0.IFO")
    std::optional<TitleSetInfo> info; // what it holds; none when it is damaged
    std::string error;                // why not (IfoError's reason), when damaged
};

// Every title set of a DVD image. Nothing for a file that is no image;
// DvdImageError (platform/dvdimage.h) when its file system is damaged.
std::vector<TitleSetFile> readImageTitleSets(const std::filesystem::path& image);

// Every title file of `dir` (bytes, with a closing separator); or, when `dir`
// is an image the DVD search found (see isImageFind), the image's.
std::vector<TitleSetFile> readFolderTitleSets(const std::string& dir);

// One chosen file: a DVD image's title sets (see isDvdImageName), else the
// file itself as one title set.
std::vector<TitleSetFile> readFileTitleSets(const std::filesystem::path& file);

// What the command line's PATH names: a folder of title files, a DVD's own
// folder (its VIDEO_TS folder), an image, or one title-set file.
std::vector<TitleSetFile> readTitleSetsAt(const std::filesystem::path& path);

} // namespace kelm
