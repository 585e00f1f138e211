// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/toolkit/keyrouter.h"

#include "window/rules/keys.h"
#include "window/rules/kinds.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace kelm {

namespace {

// +1 for the next page, -1 for the previous one, 0 for any other key.
int pageStep(const QKeyEvent& key) {
    if (!(key.modifiers() & Qt::ControlModifier)) {
        return 0;
    }
    switch (key.key()) {
    case Qt::Key_Tab:
        return key.modifiers() & Qt::ShiftModifier ? -1 : 1;
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
        return -1;
    case Qt::Key_PageDown:
        return 1;
    default:
        return 0;
    }
}

// No modifier held (the keypad's Enter is Enter).
bool plain(const QKeyEvent& key) {
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// +1 for Tab, -1 for Shift+Tab, 0 for any other key.
int tabStep(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return 0;
    }
    if (key.key() == Qt::Key_Backtab ||
        (key.key() == Qt::Key_Tab && key.modifiers() & Qt::ShiftModifier)) {
        return -1;
    }
    return key.key() == Qt::Key_Tab ? 1 : 0;
}

bool isEnter(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && plain(key);
}

} // namespace

KeyRouter& KeyRouter::instance() {
    static KeyRouter* router = new KeyRouter; // lives as long as the application
    return *router;
}

KeyRouter::KeyRouter() : QObject(qApp) {
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) {
                if (const Form* form = formOf(now)) {
                    showDefaultFrame(*form->view, form->view->controlOf(now));
                }
            });
}

void KeyRouter::add(QWidget* window, QtFormView* view, bool dialog) {
    forms_[window] = {view, dialog};
    showDefaultFrame(*view, std::nullopt);
}

void KeyRouter::remove(QWidget* window) {
    forms_.erase(window);
}

const KeyRouter::Form* KeyRouter::formOf(const QObject* object) const {
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    const auto found = forms_.find(widget->window());
    return found != forms_.end() ? &found->second : nullptr;
}

void KeyRouter::showDefaultFrame(QtFormView& view, std::optional<ControlId> focused) {
    const std::optional<ControlId> framed = defaultFrameButton(view, focused);
    const FormDesign& design = view.design();
    for (std::size_t i = 0; i < design.controls.size(); ++i) {
        if (isPushButton(design.controls[i].kind)) {
            const ControlId id = design.idAt(i);
            static_cast<QPushButton*>(view.widget(id))->setDefault(framed == id);
        }
    }
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) {
        return QObject::eventFilter(watched, event);
    }
    const Form* form = formOf(watched);
    if (form == nullptr) {
        return QObject::eventFilter(watched, event);
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    QtFormView& view = *form->view;
    const std::optional<ControlId> focused = view.controlOf(QApplication::focusWidget());
    if (const int step = pageStep(key); step != 0 && !form->dialog) {
        if (type == QEvent::KeyPress) {
            view.raise({step > 0 ? EventKind::NextPage : EventKind::PreviousPage, {}});
        }
        event->accept();
        return true;
    }
    if (type == QEvent::ShortcutOverride) {
        return QObject::eventFilter(watched, event);
    }
    if (isEnter(key)) {
        view.raise({EventKind::Enter, focused.value_or(view.design().idAt(0))});
        return true;
    }
    if (key.key() == Qt::Key_Escape && plain(key) && form->dialog) {
        view.raise({EventKind::Escape, focused.value_or(view.design().idAt(0))});
        return true;
    }
    if (const int step = tabStep(key)) {
        if (const auto next = nextTabStop(view, focused, step > 0)) {
            view.widget(*next)->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kelm
