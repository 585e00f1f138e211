// SPDX-License-Identifier: GPL-3.0-or-later
// The one factory of Qt controls: each row of a form table becomes a widget
// at its design place, named after its control (so language files and tests
// find it), with its items, colours and font; the view gives it its caption. Every text a control
// shows is plain text, never markup, and an editable list never changes what
// the user types.
#pragma once

#include "window/form.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <string_view>

namespace kelm {

// A UTF-8 text of the window layer as Qt text, and back.
QString qtText(std::string_view utf8);
std::string utf8Text(const QString& text);

QColor qtColour(const Colour& colour);

// The face that shows `family` here (window/rules/fontfaces.h).
QString installedFamily(const QString& family);

// `base` changed as `font` says (its family, height, bold, underline).
QFont qtFont(const QFont& base, const FontDesign& font);

// The widget of one control, built on `parent`.
QWidget* makeControl(const ControlDesign& design, QWidget* parent);

// A tooltip text that shows `text` as it is, whatever characters it holds.
QString plainToolTip(const QString& text);

void setBackground(QWidget* widget, const QColor& colour);
void setTextColour(QWidget* widget, const QColor& colour);

} // namespace kelm
