// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt windows a form table becomes. The main window: a normal top-level
// window of fixed size with a system menu and a close box, which reports its
// activation. A dialog: fixed frame, centred on the screen when shown, its
// close box reported to the window layer, which ends it. Their keys go
// through the key router (keyrouter.h).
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

private:
    std::unique_ptr<QtFormView> view_;
};

class FormDialog final : public QDialog {
    Q_OBJECT

public:
    explicit FormDialog(const FormDesign& form, QWidget* parent = nullptr);
    ~FormDialog() override;

    QtFormView& view() { return *view_; }

    // The close box (and anything else Qt ends a dialog with): the window
    // layer decides.
    void reject() override;
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<QtFormView> view_;
};

// The window a view was built on, as a dialog; null for the main window.
QDialog* dialogOf(FormView& view);

} // namespace kelm
