// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/toolkit/qtformview.h"

#include "gui/toolkit/controls.h"
#include "gui/toolkit/listbox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace kelm {

QtFormView::QtFormView(const FormDesign& form, QWidget* window) : form_(form), window_(window) {
    widgets_.reserve(form.controls.size());
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        const ControlDesign& design = form.controls[i];
        QWidget* parent = design.parent.empty() ? window : widgets_.at(form.indexOf(design.parent));
        widgets_.push_back(makeControl(design, parent));
        connectEvents(form.idAt(i));
    }
}

QWidget* QtFormView::widget(ControlId control) const {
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
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        return utf8Text(button->text());
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        return utf8Text(label->text());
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
    } else {
        setCaption(w, qtText(text));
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
        combo->setCurrentIndex(index);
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
    widget(control)->setToolTip(plainToolTip(qtText(tip)));
}

std::string QtFormView::toolTip(ControlId control) const {
    return utf8Text(widget(control)->toolTip());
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

void QtFormView::endModal(int result) {
    if (auto* dialog = qobject_cast<QDialog*>(window_)) {
        dialog->done(result == mrOk ? QDialog::Accepted : QDialog::Rejected);
    }
}

} // namespace kelm
