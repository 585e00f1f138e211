// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dvd/titlepick.h"

#include "core/calc/bitratesheet.h" // runningSeconds
#include "core/calc/runningtime.h"
#include "core/dvd/dvdsearch.h"
#include "core/dvd/titles.h"
#include "platform/pathtext.h"

#include <algorithm>
#include <filesystem>

namespace kelm {

std::vector<IfoTitles> loadTitlesAt(const std::string& path) {
    std::error_code ec;
    TitleStore store;
    if (std::filesystem::is_directory(pathFromBytes(path), ec)) {
        // A DVD's own folder stands for its VIDEO_TS folder.
        return loadFolderTitles(titleFolderOf(withSeparator(path)), store);
    }
    return loadFileTitles(pathFromBytes(path), store);
}

std::vector<DiscTitle> listedTitles(const std::vector<IfoTitles>& sets) {
    std::vector<DiscTitle> titles;
    for (std::size_t set = 0; set < sets.size(); ++set) {
        for (std::size_t chain = 0; chain < sets[set].texts.size(); ++chain) {
            titles.push_back({sets[set].texts[chain], sets[set].frameRates[chain], {set, chain}});
        }
    }
    // The list inserts each text after every item that does not sort after
    // it: a stable sort of the titles in load order.
    std::stable_sort(titles.begin(), titles.end(), [](const DiscTitle& a, const DiscTitle& b) {
        return titleTextLess(a.text, b.text);
    });
    return titles;
}

std::optional<std::int64_t> titleMilliseconds(const std::string& text) {
    const std::optional<RunningTime> t = readRunningTime(text);
    if (!t) {
        return std::nullopt;
    }
    return (runningSeconds(*t) + 1) * 1000;
}

std::string titleTimeSource(const std::string& where) {
    return where + ", its whole seconds and 1 s for the frames its text leaves out";
}

std::string typedTimeSource(const RunningTime& time) {
    return "typed: " + std::to_string(time.hours) + "h " + std::to_string(time.minutes) + "m " +
           std::to_string(time.seconds) + "s";
}

FrameRateChoice titleFrameRate(const DiscTitle& title) {
    if (title.rate) {
        return {*title.rate, FrameRateSource::TitleFile};
    }
    return {kPalFrameRate, FrameRateSource::TitleFileUnknown};
}

} // namespace kelm
