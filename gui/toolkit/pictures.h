// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own pictures: SVG drawings compiled into the executable
// (window/pictures), drawn at the size the layout gives them and at the
// screen's pixel ratio, so they stay sharp on every screen. Nothing is looked
// up in icon themes or on the disk. Each drawing is read once, and drawn only
// when it is first shown: the pages not shown at start cost nothing then.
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

// An icon of `name`, drawn at each size when it is first asked for.
QIcon pictureIcon(std::string_view name);

// A picture control showing `name` `size` pixels square, drawn when first shown.
QLabel* makePictureLabel(std::string_view name, int size, QWidget* parent);

// The name a picture control shows; empty for none.
QString pictureNameOf(const QWidget* widget);

// The application icon in the sizes desktops ask for.
QIcon applicationIcon();

} // namespace kelm
