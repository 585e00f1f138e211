#include "gui/app/controls.h"

#include <QAbstractButton>
#include <QPalette>

#include <algorithm>

namespace kelm {

namespace {
// Marks labels without a fixed size, which grow and shrink with their text.
constexpr const char* kFitsText = "kelmFitsText";
} // namespace

QLabel* makeLabel(QWidget* page, const char* name, const QString& text, int x, int y, int w,
                  int h) {
    auto* label = new QLabel(text, page);
    label->setObjectName(QString::fromLatin1(name));
    if (w > 0 && h > 0) {
        label->setGeometry(x, y, w, h);
    } else {
        label->move(x, y);
        label->adjustSize();
        label->setProperty(kFitsText, true);
    }
    return label;
}

void setCaption(QWidget* control, const QString& caption) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(caption);
        return;
    }
    auto* label = qobject_cast<QLabel*>(control);
    if (label == nullptr) {
        return;
    }
    label->setText(caption);
    if (label->wordWrap()) {
        // Never shorter than designed, tall enough for every line.
        label->resize(label->width(),
                      std::max(label->height(), label->heightForWidth(label->width())));
    } else if (label->property(kFitsText).toBool()) {
        label->adjustSize();
    } else {
        // A fixed size only grows, so a longer caption is never cut short.
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    }
}

QComboBox* makeCombo(QWidget* page, const char* name, bool editable, const QStringList& items,
                     int x, int y, int w, int h) {
    auto* combo = new QComboBox(page);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(editable);
    // Typing into the edit field never adds items to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    combo->setGeometry(x, y, w, h);
    return combo;
}

QPushButton* makeButton(QWidget* page, const char* name, const QString& text, int x, int y, int w,
                        int h) {
    auto* button = new QPushButton(text, page);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setGeometry(x, y, w, h);
    return button;
}

QCheckBox* makeCheck(QWidget* page, const char* name, const QString& text, bool checked, int x,
                     int y, int w, int h) {
    auto* check = new QCheckBox(text, page);
    check->setObjectName(QString::fromLatin1(name));
    check->setChecked(checked);
    check->setGeometry(x, y, w, h);
    return check;
}

QLabel* makeResultPanel(QWidget* page, const char* name, int x, int y, int w, int h) {
    QLabel* panel = makeLabel(page, name, QString(), x, y, w, h);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setAlignment(Qt::AlignCenter);
    setBackground(panel, Qt::black);
    applyFont(panel, {QStringLiteral("Tahoma"), 19, false, false, colours::kYellow});
    return panel;
}

QLabel* makePicture(QWidget* page, const char* name, const QPixmap& pixmap, int x, int y) {
    auto* picture = new QLabel(page);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setPixmap(pixmap);
    picture->move(x, y);
    picture->adjustSize();
    return picture;
}

void applyFont(QWidget* widget, const FontStyle& style) {
    QFont font = widget->font();
    if (!style.family.isEmpty()) {
        font.setFamily(style.family);
    }
    if (style.pixelHeight > 0) {
        font.setPixelSize(style.pixelHeight);
    }
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    widget->setFont(font);
    if (style.colour.isValid()) {
        setTextColour(widget, style.colour);
    }
}

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    // Edits and editable lists paint Base, drop-down lists Button, labels Window.
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

} // namespace kelm
