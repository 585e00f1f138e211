// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dvd/titlelist.h"

namespace kelm {

TitleList::Loaded TitleList::add(std::vector<IfoTitles> sets) {
    Loaded loaded;
    for (IfoTitles& titles : sets) {
        rates_.add(titles);
        insertTitles(items_, std::move(titles.texts));
        if (titles.picture) {
            loaded.picture = titles.picture;
        }
    }
    return loaded;
}

TitleList::Loaded TitleList::loadFile(const std::filesystem::path& file, bool clear) {
    std::vector<IfoTitles> sets = loadFileTitles(file, store_);
    if (clear) {
        items_.clear();
        rates_.clear();
    }
    return add(std::move(sets));
}

TitleList::Loaded TitleList::loadFolder(const std::string& dir) {
    return add(loadFolderTitles(dir, store_));
}

} // namespace kelm
