// Small helpers that create the window's controls at their design positions,
// named after their control names so that language files and tests find them.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <string>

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

// A label; without a size it fits its text.
QLabel* makeLabel(QWidget* page, const char* name, const QString& text, int x, int y, int w = -1,
                  int h = -1);

QComboBox* makeCombo(QWidget* page, const char* name, bool editable, const QStringList& items,
                     int x, int y, int w, int h);

QPushButton* makeButton(QWidget* page, const char* name, const QString& text, int x, int y, int w,
                        int h);

QCheckBox* makeCheck(QWidget* page, const char* name, const QString& text, bool checked, int x,
                     int y, int w, int h);

// The black, bevelled result panel with its large yellow digits.
QLabel* makeResultPanel(QWidget* page, const char* name, int x, int y, int w, int h);

// A decorative picture.
QLabel* makePicture(QWidget* page, const char* name, const QPixmap& pixmap, int x, int y);

// Sets the caption of a label or button. A label that fits its text is
// resized to it; a word-wrapped one keeps its width and grows to show every
// line; one of fixed size grows to show the whole caption.
void setCaption(QWidget* control, const QString& caption);

void applyFont(QWidget* widget, const FontStyle& style);

// The text of an editable list, or the selected item's text of a fixed one.
inline std::string textOf(const QComboBox* combo) {
    return combo->currentText().toStdString();
}
void setBackground(QWidget* widget, const QColor& colour);
void setTextColour(QWidget* widget, const QColor& colour);

} // namespace kelm
