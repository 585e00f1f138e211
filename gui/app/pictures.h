// The window's pictures, taken from the style's standard icons so that the
// program ships no image files.
#pragma once

#include <QPixmap>
#include <QStyle>

namespace kelm {

QPixmap standardPicture(QStyle::StandardPixmap which, int size);

} // namespace kelm
