// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/toolkit/qtformview.h"

#include "gui/toolkit/controls.h"
#include "gui/toolkit/fillpicture.h"
#include "gui/toolkit/listbox.h"
#include "window/rules/captionfit.h"
#include "window/rules/keys.h"
#include "window/rules/kinds.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTimer>

namespace kelm {

namespace {

// The widget's sizes for a caption it does not show now: it shows it for a
// moment, with signals blocked, and gets its own back.
template <typename Measure>
auto measuredWith(QWidget* widget, const QString& text, int fontPixelHeight, bool wrap,
                  Measure measure) {
    const QSignalBlocker quiet(widget);
    auto* label = qobject_cast<QLabel*>(widget);
    auto* button = qobject_cast<QAbstractButton*>(widget);
    const QString oldText = label != nullptr ? label->text() : button->text();
    const bool oldWrap = label != nullptr && label->wordWrap();
    const QFont oldFont = widget->font();
    const bool ownFont = widget->testAttribute(Qt::WA_SetFont);
    const auto show = [&](const QString& shown) {
        label != nullptr ? label->setText(shown) : button->setText(shown);
    };
    show(text);
    if (label != nullptr) {
        label->setWordWrap(wrap);
    }
    if (fontPixelHeight > 0) {
        QFont font = oldFont;
        font.setPixelSize(fontPixelHeight);
        widget->setFont(font);
    }
    const auto result = measure();
    show(oldText);
    if (label != nullptr) {
        label->setWordWrap(oldWrap);
    }
    if (fontPixelHeight > 0) {
        widget->setFont(oldFont);
        widget->setAttribute(Qt::WA_SetFont, ownFont);
    }
    return result;
}

// Qt's sizes of our controls, for the caption rules.
class QtCaptionMeasure final : public CaptionMeasure {
public:
    QtCaptionMeasure(const QtFormView& view, const std::map<ControlId, char>& mnemonics)
        : view_(view), mnemonics_(mnemonics) {}

    TextExtent oneLine(ControlId control, std::string_view caption,
                       int fontPixelHeight) const override {
        QWidget* widget = view_.widget(control);
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            return buttonNeeds(button, shown(control, caption), fontPixelHeight);
        }
        const QSize size = measuredWith(widget, shown(control, caption), fontPixelHeight, false,
                                        [widget] { return widget->sizeHint(); });
        return {size.width(), size.height()};
    }

    int fontPixelHeight(ControlId control) const override {
        // The design font is in place while a caption is measured.
        return QFontInfo(view_.widget(control)->font()).pixelSize();
    }

    int wrappedHeight(ControlId control, std::string_view caption, int width) const override {
        QWidget* widget = view_.widget(control);
        return measuredWith(widget, shown(control, caption), 0, true,
                            [widget, width] { return widget->heightForWidth(width); });
    }

private:
    // A push button's text and picture with the style's frame round them
    // (its size hint holds a smallest width of the style's, which no text needs).
    static TextExtent buttonNeeds(QPushButton* button, const QString& text, int fontPixelHeight) {
        QFont font = button->font();
        if (fontPixelHeight > 0) {
            font.setPixelSize(fontPixelHeight);
        }
        const QSize textSize = QFontMetrics(font).size(Qt::TextShowMnemonic, text);
        int width = textSize.width();
        int height = textSize.height();
        if (!button->icon().isNull()) {
            width += button->iconSize().width() + 4;
            height = std::max(height, button->iconSize().height());
        }
        const QSize chrome = pushButtonChrome(button);
        return {width + chrome.width(), height + chrome.height()};
    }

    QString shown(ControlId control, std::string_view caption) const {
        if (view_.design()[control].kind == ControlKind::Label) {
            return qtText(caption);
        }
        const auto it = mnemonics_.find(control);
        return qtText(markedCaption(caption, it != mnemonics_.end() ? std::optional(it->second)
                                                                    : std::nullopt));
    }

    const QtFormView& view_;
    const std::map<ControlId, char>& mnemonics_;
};

} // namespace

QSize pushButtonChrome(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(QPoint(0, 0), button->size());
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return button->size() - contents.size();
}

QtFormView::QtFormView(const FormDesign& form, QWidget* window, bool later,
                       std::function<void(QtFormView&)> built)
    : form_(form), window_(window), captions_(form.controls.size()),
      toolTips_(form.controls.size()), fitPending_(form.controls.size(), false),
      mnemonics_(mnemonicsOf(form)), afterBuild_(std::move(built)) {
    if (!later) {
        build();
    }
}

void QtFormView::ready() const {
    if (!built_) {
        // Building is not a change the caller sees: any use of a control
        // may be the first.
        const_cast<QtFormView*>(this)->build();
    }
}

void QtFormView::build() {
    built_ = true;
    const FormDesign& form = form_;
    widgets_.reserve(form.controls.size());
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        const ControlDesign& design = form.controls[i];
        QWidget* parent =
            design.parent.empty() ? window_ : widgets_.at(form.indexOf(design.parent));
        widgets_.push_back(makeControl(design, parent));
        designFonts_.push_back(widgets_.back()->font());
        connectEvents(form.idAt(i));
        if (hasCaption(design.kind)) {
            widgets_.back()->installEventFilter(this);
            showCaption(form.idAt(i), design.caption);
        } else if (design.kind == ControlKind::Page) {
            captions_[i] = design.caption;
            widgets_.back()->installEventFilter(this); // laid out: its captions fit
        }
    }
    if (afterBuild_) {
        afterBuild_(*this);
    }
}

void QtFormView::showCaption(ControlId control, std::string_view caption) {
    QWidget* w = widget(control);
    captions_.at(control.index) = caption;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(qtText(caption));
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        const auto it = mnemonics_.find(control);
        button->setText(qtText(markedCaption(
            caption, it != mnemonics_.end() ? std::optional(it->second) : std::nullopt)));
    }
    fitPending_.at(control.index) = true;
    fitWhenLaidOut(control);
}

void QtFormView::fitWhenLaidOut(ControlId control) {
    // The room is what it sits on: known once that is laid out and shown.
    QWidget* w = widget(control);
    if (fitPending_.at(control.index) && w->isVisible() && w->parentWidget()->width() > 0) {
        fitCaption(control);
    }
}

void QtFormView::fitCaption(ControlId control) {
    fitPending_.at(control.index) = false;
    QWidget* w = widget(control);
    // Measured in its design font, whatever an earlier caption shrank it to.
    if (w->font() != designFonts_.at(control.index)) {
        w->setFont(designFonts_.at(control.index));
    }
    const QtCaptionMeasure measure(*this, mnemonics_);
    const FittedCaption fitted = kelm::fitCaption(form_, control, captions_.at(control.index),
                                                  measure, w->parentWidget()->width());
    if (fitted.fontPixelHeight > 0) {
        QFont font = w->font();
        font.setPixelSize(fitted.fontPixelHeight);
        w->setFont(font);
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setWordWrap(fitted.wraps);
    }
    const Rect& r = fitted.rect;
    w->setGeometry(r.x, r.y, r.width, r.height);
}

QWidget* QtFormView::widget(ControlId control) const {
    ready();
    return widgets_.at(control.index);
}

std::optional<ControlId> QtFormView::controlOf(const QWidget* widget) const {
    for (; widget != nullptr && widget != window_; widget = widget->parentWidget()) {
        for (std::size_t i = 0; i < widgets_.size(); ++i) {
            if (widgets_[i] == widget) {
                return form_.idAt(i);
            }
        }
    }
    return std::nullopt;
}

void QtFormView::raise(const Event& event) {
    if (handler_ != nullptr) {
        handler_->handle(event);
    }
}

void QtFormView::connectEvents(ControlId control) {
    QWidget* w = widget(control);
    const ControlDesign& design = form_[control];
    switch (design.kind) {
    case ControlKind::Button:
    case ControlKind::PictureButton:
    case ControlKind::CheckBox:
        // clicked: the user's press, by mouse or key, never the program's.
        connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this, [this, control] {
            raise({EventKind::Click, control});
        });
        break;
    case ControlKind::ListCombo:
    case ControlKind::EditCombo:
        // activated: changes made by the user only.
        connect(static_cast<QComboBox*>(w), &QComboBox::activated, this, [this, control] {
            raise({EventKind::Change, control});
        });
        if (auto* edit = static_cast<QComboBox*>(w)->lineEdit()) {
            // textEdited: the user's typing only, a key at a time.
            connect(edit, &QLineEdit::textEdited, this, [this, control] {
                raise({EventKind::Edit, control});
            });
        }
        break;
    case ControlKind::Edit:
        connect(static_cast<QLineEdit*>(w), &QLineEdit::textEdited, this, [this, control] {
            raise({EventKind::Edit, control});
        });
        break;
    case ControlKind::ListBox:
        connect(static_cast<QListWidget*>(w), &QListWidget::itemSelectionChanged, this,
                [this, control] {
                    raise({EventKind::Change, control});
                });
        connect(static_cast<QListWidget*>(w), &QListWidget::itemDoubleClicked, this,
                [this, control] {
                    raise({EventKind::DoubleClick, control});
                });
        break;
    case ControlKind::Label:
        if (design.link) {
            w->installEventFilter(this);
        }
        break;
    default:
        break;
    }
}

bool QtFormView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::Resize) {
        if (const auto control = controlOf(qobject_cast<QWidget*>(watched))) {
            if (form_[*control].kind == ControlKind::Page) {
                for (std::size_t i = 0; i < form_.controls.size(); ++i) {
                    if (form_.controls[i].parent == form_[*control].name) {
                        fitWhenLaidOut(form_.idAt(i));
                    }
                }
            } else {
                fitWhenLaidOut(*control);
            }
        }
    }
    // A link label is clicked when the button is let go over it.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = qobject_cast<QWidget*>(watched);
        if (label != nullptr && mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            if (const auto control = controlOf(label)) {
                raise({EventKind::Click, *control});
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

std::string QtFormView::text(ControlId control) const {
    QWidget* w = widget(control);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        return utf8Text(combo->currentText());
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        return utf8Text(edit->text());
    }
    if (hasCaption(form_[control].kind) || form_[control].kind == ControlKind::Page) {
        return captions_.at(control.index);
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        return utf8Text(label->text()); // a panel
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        return utf8Text(memo->toPlainText());
    }
    return {};
}

void QtFormView::setText(ControlId control, std::string_view text) {
    QWidget* w = widget(control);
    const QSignalBlocker quiet(w);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (combo->isEditable()) {
            combo->setEditText(qtText(text));
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(qtText(text));
    } else if (form_[control].kind == ControlKind::Panel) {
        static_cast<QLabel*>(w)->setText(qtText(text));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        memo->setPlainText(qtText(text));
    } else if (hasCaption(form_[control].kind)) {
        showCaption(control, text);
    } else if (form_[control].kind == ControlKind::Page) {
        captions_.at(control.index) = text;
        auto* tabs = static_cast<QTabWidget*>(widget(*pageControlOf(form_, control)));
        tabs->setTabText(tabs->indexOf(w), qtText(text));
    }
}

std::vector<std::string> QtFormView::items(ControlId control) const {
    std::vector<std::string> out;
    QWidget* w = widget(control);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i) {
            out.push_back(utf8Text(combo->itemText(i)));
        }
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i) {
            out.push_back(utf8Text(list->item(i)->text()));
        }
    }
    return out;
}

void QtFormView::setItems(ControlId control, const std::vector<std::string>& items) {
    QWidget* w = widget(control);
    const QSignalBlocker quiet(w);
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items) {
        texts << qtText(item);
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // The edit text is the program's to keep: only the items change.
        const QString typed = combo->currentText();
        combo->clear();
        combo->addItems(texts);
        combo->setCurrentIndex(-1);
        if (combo->isEditable()) {
            combo->setEditText(typed);
        }
    } else if (auto* list = qobject_cast<ListBox*>(w)) {
        list->clear();
        list->addItems(texts);
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            // The whole row, where the list shows it shortened.
            item->setToolTip(plainToolTip(item->text()));
            if (list->checkable()) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Unchecked);
            }
        }
        list->clearSelection();
    }
}

int QtFormView::itemIndex(ControlId control) const {
    QWidget* w = widget(control);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        return combo->currentIndex();
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        const QList<QListWidgetItem*> selected = list->selectedItems();
        return selected.isEmpty() ? -1 : list->row(selected.front());
    }
    return -1;
}

void QtFormView::setItemIndex(ControlId control, int index) {
    QWidget* w = widget(control);
    const QSignalBlocker quiet(w);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        const bool none = index < 0 || index >= combo->count();
        const QString typed = combo->currentText();
        combo->setCurrentIndex(none ? -1 : index);
        if (none && combo->isEditable()) {
            combo->setEditText(typed); // what the user typed stays
        }
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        if (index >= 0 && index < list->count()) {
            list->setCurrentRow(index);
            list->item(index)->setSelected(true);
        } else {
            list->setCurrentIndex(QModelIndex());
            list->clearSelection();
        }
    }
}

bool QtFormView::checked(ControlId control) const {
    auto* check = qobject_cast<QAbstractButton*>(widget(control));
    return check != nullptr && check->isChecked();
}

void QtFormView::setChecked(ControlId control, bool checked) {
    if (auto* check = qobject_cast<QAbstractButton*>(widget(control))) {
        const QSignalBlocker quiet(check);
        check->setChecked(checked);
    }
}

bool QtFormView::itemChecked(ControlId control, int item) const {
    auto* list = qobject_cast<QListWidget*>(widget(control));
    return list != nullptr && list->item(item) != nullptr &&
           list->item(item)->checkState() == Qt::Checked;
}

void QtFormView::setItemChecked(ControlId control, int item, bool checked) {
    auto* list = qobject_cast<QListWidget*>(widget(control));
    if (list != nullptr && list->item(item) != nullptr) {
        const QSignalBlocker quiet(list);
        list->item(item)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
}

bool QtFormView::visible(ControlId control) const {
    return !widget(control)->isHidden();
}

void QtFormView::setVisible(ControlId control, bool visible) {
    widget(control)->setVisible(visible);
}

bool QtFormView::enabled(ControlId control) const {
    return widget(control)->isEnabled();
}

void QtFormView::setEnabled(ControlId control, bool enabled) {
    widget(control)->setEnabled(enabled);
}

void QtFormView::setFocus(ControlId control) {
    widget(control)->setFocus(Qt::OtherFocusReason);
}

ControlId QtFormView::currentPage(ControlId pages) const {
    auto* tabs = static_cast<QTabWidget*>(widget(pages));
    return controlOf(tabs->currentWidget()).value_or(pages);
}

void QtFormView::setCurrentPage(ControlId pages, ControlId page) {
    static_cast<QTabWidget*>(widget(pages))->setCurrentWidget(widget(page));
}

void QtFormView::setToolTip(ControlId control, std::string_view tip) {
    toolTips_.at(control.index) = tip;
    widget(control)->setToolTip(plainToolTip(qtText(tip)));
}

std::string QtFormView::toolTip(ControlId control) const {
    return toolTips_.at(control.index);
}

void QtFormView::setTextStyle(ControlId control, const TextStyle& style) {
    QWidget* w = widget(control);
    if (style.background.set) {
        setBackground(w, qtColour(style.background));
    }
    if (style.textColour.set) {
        setTextColour(w, qtColour(style.textColour));
    }
    QFont font = w->font();
    font.setBold(style.bold);
    w->setFont(font);
    designFonts_.at(control.index).setBold(style.bold); // captions are fitted in it from now on
}

void QtFormView::setFill(ControlId control, const std::vector<FillBar>& bars) {
    if (auto* picture = qobject_cast<FillPicture*>(widget(control))) {
        picture->setBars(bars);
    }
}

std::vector<FillBar> QtFormView::fill(ControlId control) const {
    const auto* picture = qobject_cast<const FillPicture*>(widget(control));
    return picture != nullptr ? picture->bars() : std::vector<FillBar>{};
}

int QtFormView::width(ControlId control) const {
    return widget(control)->width();
}

int QtFormView::textWidth(ControlId control, std::string_view text) const {
    return widget(control)->fontMetrics().horizontalAdvance(qtText(text));
}

void QtFormView::startTimer(int intervalMs) {
    if (timer_ == nullptr) {
        timer_ = new QTimer(this);
        timer_->setObjectName(QStringLiteral("Timer1"));
        connect(timer_, &QTimer::timeout, this, [this] { raise({EventKind::Timer, {}}); });
    }
    timer_->start(intervalMs);
}

void QtFormView::stopTimer() {
    if (timer_ != nullptr) {
        timer_->stop();
    }
}

void QtFormView::endModal(int result) {
    if (auto* dialog = qobject_cast<QDialog*>(window_)) {
        dialog->done(result == mrOk ? QDialog::Accepted : QDialog::Rejected);
    }
}

} // namespace kelm
