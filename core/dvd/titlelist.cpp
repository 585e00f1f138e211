// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dvd/titlelist.h"

#include "core/dvd/streamtexts.h"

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

TitleList::Loaded TitleList::add(std::vector<IfoTitles> sets,
                                 const std::vector<TitleSetFile>& details) {
    Loaded loaded;
    // Both readers take the same files in the same order, and the same
    // chains of each.
    const bool paired = details.size() == sets.size();
    // All the titles of the load go in at once, in one merge (one merge a
    // title set made a load of many sets cost their number times the list).
    std::vector<std::string> texts;
    std::vector<TitleDetails> added;
    for (std::size_t s = 0; s < sets.size(); ++s) {
        IfoTitles& titles = sets[s];
        rates_.add(titles);
        const TitleSetInfo* info = paired && details[s].info ? &*details[s].info : nullptr;
        for (std::size_t t = 0; t < titles.texts.size(); ++t) {
            added.push_back(info != nullptr && t < info->chains.size()
                                ? TitleDetails{titleDetails(*info, t), titleContents(*info, t)}
                                : TitleDetails{});
        }
        texts.insert(texts.end(), std::make_move_iterator(titles.texts.begin()),
                     std::make_move_iterator(titles.texts.end()));
        if (titles.picture) {
            loaded.picture = titles.picture;
        }
        if (titles.unread) {
            loaded.unread.push_back(std::move(*titles.unread));
        }
    }
    insertTitles(items_, details_, std::move(texts), std::move(added));
    return loaded;
}

template <typename Read> std::vector<TitleSetFile> TitleList::detailsFrom(Read&& read) const {
    if (!readDetails_) {
        return {};
    }
    try {
        return read();
    } catch (const std::exception&) {
        return {};
    }
}

const std::string& TitleList::detailsOf(int index) const {
    static const std::string none;
    return index >= 0 && static_cast<std::size_t>(index) < details_.size()
               ? details_[static_cast<std::size_t>(index)].text
               : none;
}

const TitleContents* TitleList::contentsOf(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= details_.size()) {
        return nullptr;
    }
    const std::optional<TitleContents>& contents =
        details_[static_cast<std::size_t>(index)].contents;
    return contents ? &*contents : nullptr;
}

TitleList::Loaded TitleList::loadFile(const std::filesystem::path& file, bool clear) {
    // The titles first: a load of too many is refused before anything else
    // of it is read.
    std::vector<IfoTitles> sets =
        loadFileTitles(file, store_, kMaxLoadTitles - (clear ? 0 : items_.size()));
    const std::vector<TitleSetFile> details =
        detailsFrom([&file] { return readFileTitleSets(file); });
    if (clear) {
        items_.clear();
        details_.clear();
        rates_.clear();
    }
    return add(std::move(sets), details);
}

TitleList::Loaded TitleList::loadFolder(const std::string& dir) {
    std::vector<IfoTitles> sets = loadFolderTitles(dir, store_, kMaxLoadTitles - items_.size());
    return add(std::move(sets), detailsFrom([&dir] { return readFolderTitleSets(dir); }));
}

} // namespace kelm
