// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/toolkit/formwindows.h"

#include "gui/toolkit/controls.h"
#include "gui/toolkit/listbox.h"
#include "gui/toolkit/pictures.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace kelm {

namespace {

// Ctrl+Tab and Ctrl+PageDown turn to the next page, Ctrl+Shift+Tab and
// Ctrl+PageUp to the previous one; 0 for any other key.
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

void centreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

} // namespace

MainWindow::MainWindow(const FormDesign& form) {
    setObjectName(qtText(form.name));
    setFont(qtFont(font(), form.font));
    view_ = std::make_unique<QtFormView>(form, this);
    setWindowTitle(qtText(form.caption));
    setWindowIcon(applicationIcon());
    // A normal top-level window (task bars list it) with the design's fixed
    // size, system menu and close box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(form.clientWidth, form.clientHeight);
    move(form.left, form.top);
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &MainWindow::enterPressed);
    }
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
}

void MainWindow::enterPressed() {
    const auto focused = view_->controlOf(QApplication::focusWidget());
    view_->raise({EventKind::Enter, focused.value_or(view_->design().idAt(0))});
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        view_->raise({EventKind::Activate, {}});
    }
    return QWidget::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Before any control sees the key: a list would take Ctrl+PageDown as
    // "next item", and some take Ctrl+Tab for themselves.
    const auto type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
        auto* target = qobject_cast<QWidget*>(watched);
        const int step = pageStep(*static_cast<QKeyEvent*>(event));
        if (step != 0 && target != nullptr && (target == this || isAncestorOf(target))) {
            if (type == QEvent::KeyPress) {
                view_->raise({step > 0 ? EventKind::NextPage : EventKind::PreviousPage, {}});
            }
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

FormDialog::FormDialog(const FormDesign& form, QWidget* parent) : QDialog(parent) {
    setObjectName(qtText(form.name));
    view_ = std::make_unique<QtFormView>(form, this);
    setWindowTitle(qtText(form.caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(form.clientWidth, form.clientHeight);
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        if (auto* list = qobject_cast<ListBox*>(view_->widget(form.idAt(i)))) {
            list->selectCurrentRow();
        }
        auto* button = qobject_cast<QPushButton*>(view_->widget(form.idAt(i)));
        if (button == nullptr) {
            continue;
        }
        // Both press on Enter while they have the focus; elsewhere Enter is OK's.
        button->setAutoDefault(true);
        if (form.controls[i].defaultButton) {
            connect(button, &QPushButton::clicked, this, &QDialog::accept);
        } else if (form.controls[i].cancelButton) {
            // QDialog already maps Esc and the close box to reject().
            connect(button, &QPushButton::clicked, this, &QDialog::reject);
        }
    }
}

void FormDialog::showEvent(QShowEvent* event) {
    centreOnScreen(this);
    // The focus frame shows from the start, whether the dialog was closed by
    // the mouse or the keyboard the time before.
    setAttribute(Qt::WA_KeyboardFocusChange);
    QDialog::showEvent(event);
}

QDialog* dialogOf(FormView& view) {
    return qobject_cast<QDialog*>(static_cast<QtFormView&>(view).window());
}

} // namespace kelm
