// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own pictures: SVG drawings compiled into the executable
// (window/pictures), drawn at the size the layout gives them and at the
// screen's pixel ratio, so they stay sharp on every screen. Nothing is looked
// up in icon themes or on the disk.
#pragma once

#include <QIcon>
#include <QLabel>
#include <QPixmap>

#include <string_view>

namespace kelm {

// The resource path of a picture by its name ("disc" -> ":/pictures/disc.svg").
QString picturePath(std::string_view name);

// The picture `name` drawn `size` pixels square.
QPixmap picture(std::string_view name, int size);

// Shows `name` in a picture label and remembers which it is.
void showPicture(QLabel* label, std::string_view name, int size);

// The name a label shows (see showPicture); empty for none.
QString pictureNameOf(const QWidget* widget);

// The application icon in the sizes desktops ask for.
QIcon applicationIcon();

} // namespace kelm
