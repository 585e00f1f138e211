// SPDX-License-Identifier: GPL-3.0-or-later
// Our pictures as icons: each SVG of window/pictures is drawn at build time
// in several sizes and packed into an icon resource of the executable
// (PICTURE_<NAME>), from which the size the screen needs is taken. Nothing
// is read from the disk.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace kelm {

// The resource name of a picture: "folder-open" -> "PICTURE_FOLDER_OPEN".
std::wstring pictureResource(std::string_view name);

// The picture `name`, `designSize` design pixels square, scaled to `dpi`;
// null when the executable has no such picture. Made once for each size.
HICON pictureIcon(std::string_view name, int designSize, int dpi);

} // namespace kelm
