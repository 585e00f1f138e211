// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dvd/titlelist.h"

#include "core/dvd/titles.h"

namespace kelm {

void addTitles(QComboBox* times, std::vector<std::string> texts, bool clear) {
    if (clear) {
        times->clear();
        times->setEditText(QString());
    }
    if (!texts.empty()) {
        // One merge and one refill, however many titles a file has.
        std::vector<std::string> items;
        items.reserve(static_cast<std::size_t>(times->count()) + texts.size());
        for (int i = 0; i < times->count(); ++i) {
            items.push_back(times->itemText(i).toStdString());
        }
        insertTitles(items, std::move(texts));
        QStringList all;
        all.reserve(static_cast<qsizetype>(items.size()));
        for (const std::string& item : items) {
            all << QString::fromStdString(item);
        }
        times->clear();
        times->addItems(all);
    }
    if (times->count() > 0) {
        times->setCurrentIndex(times->count() - 1);
    }
}

} // namespace kelm
