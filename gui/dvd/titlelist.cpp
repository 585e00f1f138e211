#include "gui/dvd/titlelist.h"

#include "core/dvd/titles.h"

namespace kelm {

void addTitles(QComboBox* times, const std::vector<std::string>& texts, bool clear) {
    if (clear) {
        times->clear();
        times->setEditText(QString());
    }
    std::vector<std::string> items;
    for (int i = 0; i < times->count(); ++i) {
        items.push_back(times->itemText(i).toStdString());
    }
    for (const std::string& text : texts) {
        times->insertItem(static_cast<int>(insertTitle(items, text)), QString::fromStdString(text));
    }
    if (times->count() > 0) {
        times->setCurrentIndex(times->count() - 1);
    }
}

} // namespace kelm
