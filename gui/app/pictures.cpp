/*
 * Draws one of the current style's standard icons as a square pixmap.
 */
#include "gui/app/pictures.h"

#include <QApplication>

namespace kelm {

QPixmap standardPicture(QStyle::StandardPixmap which, int size) {
    return QApplication::style()->standardIcon(which).pixmap(size, size);
}

} // namespace kelm
