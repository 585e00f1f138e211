// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dvd/titlelist.h"

#include "core/dvd/streamtexts.h"

namespace kelm {

TitleList::Loaded TitleList::add(std::vector<IfoTitles> sets,
                                 const std::vector<TitleSetFile>& details) {
    Loaded loaded;
    // Both readers take the same files in the same order, and the same
    // chains of each.
    const bool paired = details.size() == sets.size();
    for (std::size_t s = 0; s < sets.size(); ++s) {
        IfoTitles& titles = sets[s];
        rates_.add(titles);
        std::vector<TitleDetails> added(titles.texts.size());
        const TitleSetInfo* info = paired && details[s].info ? &*details[s].info : nullptr;
        for (std::size_t t = 0; info != nullptr && t < added.size() && t < info->chains.size();
             ++t) {
            added[t] = {titleDetails(*info, t), titleContents(*info, t)};
        }
        insertTitles(items_, details_, std::move(titles.texts), std::move(added));
        if (titles.picture) {
            loaded.picture = titles.picture;
        }
    }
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
    std::vector<IfoTitles> sets = loadFileTitles(file, store_);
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
    std::vector<IfoTitles> sets = loadFolderTitles(dir, store_);
    return add(std::move(sets), detailsFrom([&dir] { return readFolderTitleSets(dir); }));
}

} // namespace kelm
