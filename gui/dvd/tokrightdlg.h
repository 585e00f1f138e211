// SPDX-License-Identifier: GPL-3.0-or-later
// The directory chooser: offered once at start-up when the DVD search found
// several folders; OK (or a double click) loads the selected one.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>

namespace kelm {

class TOKRightDlg : public QDialog {
    Q_OBJECT

public:
    explicit TOKRightDlg(QWidget* parent = nullptr);

    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QFrame* Bevel1 = nullptr;
    QListWidget* Directories = nullptr;

public slots:
    void DirectoriesDblClick();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace kelm
