// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/controls.h"

#include "platform/encoding.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOptionComplex>

#include <algorithm>

namespace kelm {

namespace {
// Marks labels without a fixed size, which grow and shrink with their text.
constexpr const char* kFitsText = "kelmFitsText";

// A drop-down arrow of 12 pixels instead of the style's 20 or so, and the
// text's room grown by the difference.
class NarrowArrowStyle final : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subControlRect(control, option, sub, widget);
        if (control != CC_ComboBox) {
            return rect;
        }
        const QRect frame = option->rect;
        constexpr int kArrow = 12;
        if (sub == SC_ComboBoxArrow) {
            rect.setLeft(frame.right() - kArrow);
        } else if (sub == SC_ComboBoxEditField) {
            rect.setLeft(frame.left() + 3);
            rect.setRight(frame.right() - kArrow - 1);
        }
        return rect;
    }
};
} // namespace

QLabel* makeLabel(QWidget* page, const char* name, const QString& text, int x, int y, int w,
                  int h) {
    auto* label = new QLabel(page);
    label->setObjectName(QString::fromLatin1(name));
    // Captions come from language files and show folder names: never markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    if (w > 0 && h > 0) {
        label->setGeometry(x, y, w, h);
    } else {
        label->move(x, y);
        label->adjustSize();
        label->setProperty(kFitsText, true);
    }
    return label;
}

QLabel* makeWrappedLabel(QWidget* page, const char* name, const QString& text, int x, int y,
                         int width, int minHeight) {
    QLabel* label = makeLabel(page, name, text, x, y);
    label->setWordWrap(true);
    label->resize(width, std::max(minHeight, label->heightForWidth(width)));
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

QString plainToolTip(const QString& text) {
    // Tooltips guess markup from the text, so escaping alone would show
    // "&amp;" for "&": escaped text inside a paragraph that keeps its
    // blanks is always markup, and shows exactly as it is.
    return text.isEmpty() ? QString()
                          : QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
                                QStringLiteral("</p>");
}

void setPlainToolTip(QWidget* widget, const QString& text) {
    widget->setToolTip(plainToolTip(text));
}

QString elidedToWidth(const QWidget* widget, const QString& text, int width) {
    return widget->fontMetrics().elidedText(text, Qt::ElideMiddle, width);
}

QComboBox* makeCombo(QWidget* page, const char* name, bool editable, const QStringList& items,
                     int x, int y, int w, int h) {
    auto* combo = new QComboBox(page);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(editable);
    if (editable) {
        // Inline completion would turn a typed "6" into "650".
        combo->setCompleter(nullptr);
        combo->setInsertPolicy(QComboBox::NoInsert);
    }
    combo->addItems(items);
    combo->setGeometry(x, y, w, h);
    return combo;
}

QComboBox* makeNarrowList(QWidget* page, const char* name, const QStringList& items, int x, int y,
                          int w, int h) {
    QComboBox* combo = makeCombo(page, name, false, items, x, y, w, h);
    auto* style = new NarrowArrowStyle;
    style->setParent(combo);
    combo->setStyle(style);
    return combo;
}

QStringList textList(std::span<const std::string_view> items) {
    QStringList out;
    for (std::string_view item : items) {
        out << QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
    }
    return out;
}

QComboBox* makeFlatList(QWidget* page, const char* name, const QStringList& items,
                        const QColor& colour, int x, int y, int w, int h) {
    QComboBox* combo = makeCombo(page, name, false, items, x, y, w, h);
    combo->setStyleSheet(QStringLiteral("QComboBox { background-color: %1; border: 1px solid "
                                        "palette(mid); padding: 1px 2px; }")
                             .arg(colour.name()));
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
    applyFont(panel,
              {.family = QStringLiteral("Tahoma"), .pixelHeight = 19, .colour = colours::kYellow});
    return panel;
}

QString installedFamily(const QString& family) {
    // The design's Windows fonts are missing on other desktops; a face with
    // Arial's metrics keeps the captions inside their fixed-size controls.
    // The list of installed families, not a match per family: matching a
    // family the system lacks asks fontconfig for its aliases, which is slow.
    static const QStringList installed = QFontDatabase::families();
    const auto has = [](const QString& name) {
        return installed.contains(name, Qt::CaseInsensitive);
    };
    if (has(family)) {
        return family;
    }
    for (const QString& similar : {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}) {
        if (has(similar)) {
            return similar;
        }
    }
    return family;
}

void applyFont(QWidget* widget, const FontStyle& style) {
    QFont font = widget->font();
    if (!style.family.isEmpty()) {
        font.setFamily(installedFamily(style.family));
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

QString shownName(std::string_view bytes) {
    return QString::fromStdString(displayName(bytes));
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
