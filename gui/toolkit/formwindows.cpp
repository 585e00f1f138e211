// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/toolkit/formwindows.h"

#include "gui/toolkit/controls.h"
#include "gui/toolkit/keyrouter.h"
#include "gui/toolkit/listbox.h"
#include "gui/toolkit/pictures.h"
#include "window/rules/placement.h"

#include <QGuiApplication>
#include <QScreen>

namespace kelm {

namespace {

void centreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect frame = window->frameGeometry();
        const QRect area = screen->availableGeometry();
        const Rect placed = centredOn({frame.x(), frame.y(), frame.width(), frame.height()},
                                      {area.x(), area.y(), area.width(), area.height()});
        window->move(placed.x, placed.y);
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
    KeyRouter::instance().add(this, view_.get(), false);
}

MainWindow::~MainWindow() {
    KeyRouter::instance().remove(this);
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        view_->raise({EventKind::Activate, {}});
    }
    return QWidget::event(event);
}

FormDialog::FormDialog(const FormDesign& form, QWidget* parent) : QDialog(parent) {
    setObjectName(qtText(form.name));
    // Its controls are made when it is first used or shown; the keys are
    // routed to them from then on.
    view_ = std::make_unique<QtFormView>(form, this, true, [this](QtFormView& view) {
        const FormDesign& design = view.design();
        for (std::size_t i = 0; i < design.controls.size(); ++i) {
            if (auto* list = qobject_cast<ListBox*>(view.widget(design.idAt(i)))) {
                list->selectCurrentRow();
            }
        }
        KeyRouter::instance().add(this, &view, true);
    });
    setWindowTitle(qtText(form.caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(form.clientWidth, form.clientHeight);
}

FormDialog::~FormDialog() {
    KeyRouter::instance().remove(this);
}

void FormDialog::setVisible(bool visible) {
    if (visible) {
        view_->ready(); // made before it shows, so they show with it
    }
    QDialog::setVisible(visible);
}

void FormDialog::reject() {
    view_->raise({EventKind::Close, {}});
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
