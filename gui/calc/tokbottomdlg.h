// SPDX-License-Identifier: GPL-3.0-or-later
// The general OK/Cancel dialog: a framed bevel with OK (Enter) and Cancel
// (Esc, also the close box) below it. Only a base for real dialogs.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QPushButton>

namespace kelm {

class TOKBottomDlg : public QDialog {
    Q_OBJECT

public:
    // Modal results of the toolkit's dialogs.
    static constexpr int mrOk = 1;
    static constexpr int mrCancel = 2;

    explicit TOKBottomDlg(QWidget* parent = nullptr);

    // Sets the (fixed) client size; the dialog is centred on the screen each
    // time it is shown.
    void setClientSize(int width, int height);

    QFrame* Bevel1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace kelm
