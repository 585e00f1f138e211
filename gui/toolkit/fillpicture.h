// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt widget of a fill picture: it keeps the bars the view gives it and
// paints the rectangles window/rules/fillpicture.h lays out for its size,
// on the window's base colour in a thin frame.
#pragma once

#include "window/view.h"

#include <QWidget>

#include <vector>

namespace kelm {

class FillPicture final : public QWidget {
    Q_OBJECT

public:
    explicit FillPicture(QWidget* parent);

    void setBars(const std::vector<FillBar>& bars);
    const std::vector<FillBar>& bars() const { return bars_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<FillBar> bars_;
};

} // namespace kelm
