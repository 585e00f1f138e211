// SPDX-License-Identifier: GPL-3.0-or-later
// The UDF file system of a DVD-Video image, the small profile of UDF 1.02 a
// DVD uses: the anchor volume descriptor at sector 256, the partition and
// logical volume descriptors of its volume descriptor sequence (one
// partition, 2048-byte blocks), the file set descriptor, and the file entries
// and file identifier descriptors of the root and one folder below it.
#pragma once

#include "platform/imagevolume.h"

#include <memory>

namespace kelm {

// nullptr when the image has no anchor volume descriptor at sector 256;
// ImageDamage when it has one and what it leads to does not hold together.
std::unique_ptr<ImageVolume> openUdfVolume(ImageSectors& sectors);

} // namespace kelm
