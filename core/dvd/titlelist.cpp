// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dvd/titlelist.h"

namespace kelm {

namespace {

std::string linesOf(const std::vector<FileReadError>& unread) {
    std::string text;
    for (const FileReadError& e : unread) {
        text += (text.empty() ? "" : ".\n") + std::string(e.what());
    }
    return text;
}

} // namespace

UnreadFilesError::UnreadFilesError(const std::vector<FileReadError>& unread)
    : std::runtime_error(linesOf(unread)) {}

TitleList::Loaded TitleList::add(std::vector<IfoTitles> sets) {
    Loaded loaded;
    // All the titles of the load go in at once, in one merge (one merge a
    // title set made a load of many sets cost their number times the list).
    std::vector<std::string> texts;
    for (IfoTitles& titles : sets) {
        rates_.add(titles);
        texts.insert(texts.end(), std::make_move_iterator(titles.texts.begin()),
                     std::make_move_iterator(titles.texts.end()));
        if (titles.picture) {
            loaded.picture = titles.picture;
        }
        if (titles.unread) {
            loaded.unread.push_back(std::move(*titles.unread));
        }
    }
    insertTitles(items_, std::move(texts));
    return loaded;
}

TitleList::Loaded TitleList::loadFile(const std::filesystem::path& file, bool clear) {
    std::vector<IfoTitles> sets =
        loadFileTitles(file, store_, kMaxLoadTitles - (clear ? 0 : items_.size()));
    if (clear) {
        items_.clear();
        rates_.clear();
    }
    return add(std::move(sets));
}

TitleList::Loaded TitleList::loadFolder(const std::string& dir) {
    return add(loadFolderTitles(dir, store_, kMaxLoadTitles - items_.size()));
}

} // namespace kelm
