// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/toolkit/controls.h"

#include "gui/toolkit/fillpicture.h"
#include "gui/toolkit/listbox.h"
#include "gui/toolkit/pictures.h"
#include "window/rules/fontfaces.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionComplex>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace kelm {

namespace {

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

// Tabs as narrow as the design's, so all six captions fit the window's width.
class CompactTabStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) {
            return 6;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStringList itemsOf(const ControlDesign& design) {
    QStringList items;
    for (std::string_view item : design.items) {
        items << qtText(item);
    }
    return items;
}

void applyLook(QWidget* widget, const ControlDesign& design) {
    if (design.font != FontDesign{}) {
        widget->setFont(qtFont(widget->font(), design.font));
    }
    if (design.background.set) {
        setBackground(widget, qtColour(design.background));
    }
    if (design.textColour.set) {
        setTextColour(widget, qtColour(design.textColour));
    }
}

QWidget* makeLabel(const ControlDesign& design, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Captions come from language files and show folder names: never markup.
    label->setTextFormat(Qt::PlainText);
    if (design.wordWrap) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    if (design.transparent) {
        label->setAttribute(Qt::WA_TranslucentBackground);
    }
    applyLook(label, design);
    // Its caption and size come from the view, fitted as the rules say.
    label->setGeometry(design.rect.x, design.rect.y, design.rect.width, design.rect.height);
    if (design.link) {
        label->setCursor(Qt::PointingHandCursor);
    }
    return label;
}

QWidget* makePicture(const ControlDesign& design, QWidget* parent) {
    QLabel* label = makePictureLabel(design.picture, design.pictureSize, parent);
    if (design.rect.width > 0) {
        label->setGeometry(design.rect.x, design.rect.y, design.rect.width, design.rect.height);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    } else {
        label->move(design.rect.x, design.rect.y);
        label->resize(label->sizeHint());
    }
    return label;
}

QWidget* makePanel(const ControlDesign& design, QWidget* parent) {
    auto* panel = new QLabel(parent);
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setAlignment(Qt::AlignCenter);
    applyLook(panel, design);
    panel->setGeometry(design.rect.x, design.rect.y, design.rect.width, design.rect.height);
    return panel;
}

QWidget* makeCombo(const ControlDesign& design, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    // Its look before its edit and items: a font changed later is handed
    // down to them all over again.
    applyLook(combo, design);
    const bool editable = design.kind == ControlKind::EditCombo;
    if (editable) {
        // Inline completion would turn a typed "6" into "650". An edit that
        // has a completer of its own gets none from the list (which would
        // build one over its items only to be dropped), and that one goes.
        auto* edit = new QLineEdit(combo);
        edit->setCompleter(new QCompleter(edit));
        combo->setLineEdit(edit);
        combo->setCompleter(nullptr);
        combo->setInsertPolicy(QComboBox::NoInsert);
    }
    combo->addItems(itemsOf(design));
    combo->setCurrentIndex(design.itemIndex);
    if (editable) {
        combo->setEditText(qtText(design.caption));
    }
    combo->setMaxVisibleItems(16);
    if (design.flat) {
        // Drawn flat in its own colour, not with the style's shading.
        // With the keyboard's focus it is framed in the highlight colour: a
        // style sheet takes the style's own focus frame away.
        combo->setStyleSheet(
            QStringLiteral("QComboBox { background-color: %1; border: 1px solid "
                           "palette(mid); padding: 1px 2px; }"
                           "QComboBox:focus { border: 2px solid palette(highlight);"
                           " padding: 0px 1px; }")
                .arg(qtColour(design.background).name()));
    }
    if (design.narrowArrow) {
        // A compact arrow leaves "16:9" room in 49 pixels. One style for all
        // such lists: each proxy makes a style of its own to draw with.
        static auto* const style = [] {
            auto* made = new NarrowArrowStyle;
            made->setParent(qApp);
            return made;
        }();
        combo->setStyle(style);
    }
    combo->setGeometry(design.rect.x, design.rect.y, design.rect.width, design.rect.height);
    return combo;
}

QWidget* makeButton(const ControlDesign& design, QWidget* parent) {
    auto* button = new QPushButton(parent);
    if (!design.picture.empty()) {
        const int size = design.pictureSize;
        button->setIcon(pictureIcon(design.picture));
        button->setIconSize(QSize(size, size));
    }
    // Enter and the default frame are the key rules', never Qt's own.
    button->setAutoDefault(false);
    button->setEnabled(!design.disabled);
    applyLook(button, design);
    button->setGeometry(design.rect.x, design.rect.y, design.rect.width, design.rect.height);
    return button;
}

QWidget* makeTabs(const ControlDesign& design, QWidget* parent) {
    auto* tabs = new QTabWidget(parent);
    applyLook(tabs, design);
    auto* style = new CompactTabStyle;
    style->setParent(tabs);
    tabs->tabBar()->setStyle(style);
    tabs->setGeometry(design.rect.x, design.rect.y, design.rect.width, design.rect.height);
    return tabs;
}

QWidget* makeWidget(const ControlDesign& design, QWidget* parent) {
    switch (design.kind) {
    case ControlKind::Tabs:
        return makeTabs(design, parent);
    case ControlKind::Page: {
        auto* page = new QWidget;
        if (auto* tabs = qobject_cast<QTabWidget*>(parent)) {
            tabs->addTab(page, qtText(design.caption));
        }
        return page;
    }
    case ControlKind::Label:
        return makeLabel(design, parent);
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(parent);
        applyLook(edit, design); // before its text, which is laid out in the font
        edit->setText(qtText(design.caption));
        edit->setGeometry(design.rect.x, design.rect.y, design.rect.width, design.rect.height);
        return edit;
    }
    case ControlKind::EditCombo:
    case ControlKind::ListCombo:
        return makeCombo(design, parent);
    case ControlKind::Button:
    case ControlKind::PictureButton:
        return makeButton(design, parent);
    case ControlKind::CheckBox: {
        auto* check = new QCheckBox(parent);
        check->setChecked(design.checked);
        applyLook(check, design);
        check->setGeometry(design.rect.x, design.rect.y, design.rect.width, design.rect.height);
        return check;
    }
    case ControlKind::CheckList:
    case ControlKind::ListBox: {
        auto* list = new ListBox(parent, design.kind == ControlKind::CheckList);
        if (design.elideMiddle) {
            // A row too long is shortened in the middle to the list's width
            // (a row as wide as its text would only be cut).
            list->setTextElideMode(Qt::ElideMiddle);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        applyLook(list, design);
        list->setGeometry(design.rect.x, design.rect.y, design.rect.width, design.rect.height);
        return list;
    }
    case ControlKind::Panel:
        return makePanel(design, parent);
    case ControlKind::Picture:
        return makePicture(design, parent);
    case ControlKind::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setReadOnly(true);
        // Long lines wrap at the width: every step is read without scrolling sideways.
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        applyLook(memo, design);
        memo->setGeometry(design.rect.x, design.rect.y, design.rect.width, design.rect.height);
        return memo;
    }
    case ControlKind::FillPicture: {
        auto* picture = new FillPicture(parent);
        picture->setGeometry(design.rect.x, design.rect.y, design.rect.width, design.rect.height);
        return picture;
    }
    case ControlKind::Bevel: {
        auto* bevel = new QFrame(parent);
        bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
        bevel->setGeometry(design.rect.x, design.rect.y, design.rect.width, design.rect.height);
        return bevel;
    }
    }
    return new QWidget(parent);
}

} // namespace

QString qtText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string utf8Text(const QString& text) {
    return text.toStdString();
}

QColor qtColour(const Colour& colour) {
    switch (colour.system) {
    case Colour::System::InactiveBorder:
        return {212, 208, 200};
    case Colour::System::GradientActiveCaption:
        return {185, 209, 234};
    case Colour::System::None:
        break;
    }
    return {colour.r, colour.g, colour.b};
}

QString installedFamily(const QString& family) {
    // The list of installed families, not a match per family: matching a
    // family the system lacks asks fontconfig for its aliases, which is slow.
    static const QStringList installed = QFontDatabase::families();
    return qtText(chosenFace(utf8Text(family), [](std::string_view face) {
        return installed.contains(qtText(face), Qt::CaseInsensitive);
    }));
}

QFont qtFont(const QFont& base, const FontDesign& design) {
    QFont font = base;
    if (!design.family.empty()) {
        font.setFamily(installedFamily(qtText(design.family)));
    }
    if (design.pixelHeight > 0) {
        font.setPixelSize(design.pixelHeight);
    }
    font.setBold(design.bold);
    font.setUnderline(design.underline);
    return font;
}

QWidget* makeControl(const ControlDesign& design, QWidget* parent) {
    QWidget* widget = makeWidget(design, parent);
    widget->setObjectName(qtText(design.name));
    if (design.hidden) {
        widget->setVisible(false);
    }
    return widget;
}

QString plainToolTip(const QString& text) {
    // Tooltips guess markup from the text, so escaping alone would show
    // "&amp;" for "&": escaped text inside a paragraph that keeps its
    // blanks is always markup, and shows exactly as it is.
    return text.isEmpty() ? QString()
                          : QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
                                QStringLiteral("</p>");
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
