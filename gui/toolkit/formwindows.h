// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt windows a form table becomes. The main window: a normal top-level
// window of fixed size with a system menu and a close box, which reports its
// activation, Enter (Qt has default buttons only in dialogs) and the page
// keys (Ctrl+Tab, Ctrl+PageDown and their reverses, which must reach the
// page control from any control and change no value on the way). A dialog:
// fixed frame, centred on the screen when shown, OK as the default button,
// Cancel like Esc and the close box, and Enter or Space pressing the button
// that has the focus.
#pragma once

#include "gui/toolkit/qtformview.h"

#include <QDialog>
#include <QWidget>

#include <memory>

namespace kelm {

class MainWindow final : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(const FormDesign& form);
    ~MainWindow() override;

    QtFormView& view() { return *view_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enterPressed();

    std::unique_ptr<QtFormView> view_;
};

class FormDialog final : public QDialog {
    Q_OBJECT

public:
    explicit FormDialog(const FormDesign& form, QWidget* parent = nullptr);

    QtFormView& view() { return *view_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<QtFormView> view_;
};

// The window a view was built on, as a dialog; null for the main window.
QDialog* dialogOf(FormView& view);

} // namespace kelm
