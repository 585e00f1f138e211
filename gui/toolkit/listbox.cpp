// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/toolkit/listbox.h"

#include <QItemSelectionModel>

namespace kelm {

ListBox::ListBox(QWidget* parent, bool checkable) : QListWidget(parent), checkable_(checkable) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
}

void ListBox::selectCurrentRow() {
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && !selectionModel()->hasSelection()) {
                    selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
                }
            });
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
    const auto command = QListWidget::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
        return QItemSelectionModel::NoUpdate;
    }
    return command;
}

} // namespace kelm
