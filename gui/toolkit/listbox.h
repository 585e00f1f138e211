// SPDX-License-Identifier: GPL-3.0-or-later
// The lists of the window and the chooser: single selection, and once a row
// is chosen it cannot be unchosen with Ctrl+click or Ctrl+Space. A check
// list gives every row a check mark. In a dialog the row the keyboard makes
// current is also the selected one, so what looks chosen is what OK takes.
#pragma once

#include <QListWidget>

namespace kelm {

class ListBox final : public QListWidget {
    Q_OBJECT

public:
    ListBox(QWidget* parent, bool checkable);

    bool checkable() const { return checkable_; }
    void selectCurrentRow();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    bool checkable_;
};

} // namespace kelm
