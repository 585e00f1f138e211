// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/toolkit/fillpicture.h"

#include "gui/toolkit/controls.h"
#include "window/rules/fillpicture.h"

#include <QPainter>

namespace kelm {

FillPicture::FillPicture(QWidget* parent) : QWidget(parent) {}

void FillPicture::setBars(const std::vector<FillBar>& bars) {
    bars_ = bars;
    update();
}

void FillPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    // Inside a frame of one pixel.
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    for (const FillBlock& r : fillBlocks(bars_, inside.width(), inside.height())) {
        painter.fillRect(
            QRect(inside.x() + r.rect.x, inside.y() + r.rect.y, r.rect.width, r.rect.height),
            qtColour(r.colour));
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace kelm
