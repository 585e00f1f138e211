// SPDX-License-Identifier: GPL-3.0-or-later
// The ISO 9660 file system of an image made without UDF: the primary volume
// descriptor from sector 16, and the directory records of the root and one
// folder below it.
#pragma once

#include "platform/imagevolume.h"

#include <memory>

namespace kelm {

// nullptr when the image has no ISO 9660 volume descriptors at sector 16;
// ImageDamage when it has them and they do not hold together.
std::unique_ptr<ImageVolume> openIsoVolume(ImageSectors& sectors);

} // namespace kelm
