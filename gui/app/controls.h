// SPDX-License-Identifier: GPL-3.0-or-later
// The one factory of the window's controls: each is created at its design
// position and named after its control name, so that language files and
// tests find it. Every text a control shows is plain text, never markup, and
// an editable list never changes what the user types.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelm {

namespace colours {
inline const QColor kMoneyGreen{192, 220, 192};
inline const QColor kSkyBlue{166, 202, 240};
inline const QColor kAqua{0, 255, 255};
inline const QColor kFuchsia{255, 0, 255};
inline const QColor kYellow{255, 255, 0};
inline const QColor kGreen{0, 128, 0};
inline const QColor kNavy{0, 0, 128};
inline const QColor kGradientActiveCaption{185, 209, 234};
inline const QColor kInactiveBorder{212, 208, 200};
} // namespace colours

struct FontStyle {
    QString family; // empty: inherit
    int pixelHeight = 0;
    bool bold = false;
    bool underline = false;
    QColor colour; // invalid: inherit
};

// A plain-text label; without a size it fits its text.
QLabel* makeLabel(QWidget* page, const char* name, const QString& text, int x, int y, int w = -1,
                  int h = -1);

// A plain-text label that wraps at `width`, as tall as its lines (never
// lower than `minHeight`).
QLabel* makeWrappedLabel(QWidget* page, const char* name, const QString& text, int x, int y,
                         int width, int minHeight = 0);

// An editable list keeps exactly what is typed: no inline completion, and a
// typed text is never added to the items.
QComboBox* makeCombo(QWidget* page, const char* name, bool editable, const QStringList& items,
                     int x, int y, int w, int h);

// A fixed list whose arrow is drawn narrow, so short items fit a small box.
QComboBox* makeNarrowList(QWidget* page, const char* name, const QStringList& items, int x, int y,
                          int w, int h);

// A fixed list drawn flat in its colour, not with the style's shading.
QComboBox* makeFlatList(QWidget* page, const char* name, const QStringList& items,
                        const QColor& colour, int x, int y, int w, int h);

QPushButton* makeButton(QWidget* page, const char* name, const QString& text, int x, int y, int w,
                        int h);

QCheckBox* makeCheck(QWidget* page, const char* name, const QString& text, bool checked, int x,
                     int y, int w, int h);

// The black, bevelled result panel with its large yellow digits.
QLabel* makeResultPanel(QWidget* page, const char* name, int x, int y, int w, int h);

// Sets the caption of a label or button. A label that fits its text is
// resized to it; a word-wrapped one keeps its width and grows to show every
// line; one of fixed size grows to show the whole caption.
void setCaption(QWidget* control, const QString& caption);

// A tooltip text that shows `text` as it is, whatever characters it holds
// (for a list item, say); setPlainToolTip sets one on a widget.
QString plainToolTip(const QString& text);
void setPlainToolTip(QWidget* widget, const QString& text);

// `text` shortened in the middle to `width` pixels of `widget`'s font, so the
// last folder names of a path stay visible.
QString elidedToWidth(const QWidget* widget, const QString& text, int width);

// Sets the style's font; a design family the system lacks is replaced by
// one of the same widths (see installedFamily).
void applyFont(QWidget* widget, const FontStyle& style);

// `family` when the system has it, else Liberation Sans or Arial.
QString installedFamily(const QString& family);

// The control of that name below `root`; a missing one is a fault of the
// program, not of the user's files.
template <typename T = QWidget> T* findControl(const QWidget* root, std::string_view name) {
    T* control = root->findChild<T*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
    if (control == nullptr) {
        throw std::logic_error("no control " + std::string(name));
    }
    return control;
}

// The items of a list declared in the core.
QStringList textList(std::span<const std::string_view> items);

// The text of an editable list, or the selected item's text of a fixed one.
inline std::string textOf(const QComboBox* combo) {
    return combo->currentText().toStdString();
}

// A name or path read from the disk or the settings, as text to show
// (displayName: UTF-8 when it is, else Windows-1252, control characters as
// escapes). Never turned back into a path.
QString shownName(std::string_view bytes);

void setBackground(QWidget* widget, const QColor& colour);
void setTextColour(QWidget* widget, const QColor& colour);

} // namespace kelm
