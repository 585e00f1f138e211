// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dvd/chapters.h"

#include "core/dvd/titlesetfiles.h"
#include "platform/pathtext.h"

#include <charconv>
#include <cmath>

namespace kelm {

namespace {

// Each call reads every title set at the path anew, then picks the set by title.titleSet and the
// chain by title.chain, giving nullopt when either index is out of range.
class TitleSetChapters : public ChapterSource {
public:
    std::optional<std::vector<double>> chapterSeconds(const std::string& path,
                                                      const TitleRef& title) const override {
        const std::vector<TitleSetFile> sets = readTitleSetsAt(pathFromBytes(path));
        if (title.titleSet >= sets.size() || !sets[title.titleSet].info) {
            return std::nullopt; // a damaged title set: its chains cannot be read
        }
        const std::vector<ProgramChain>& chains = sets[title.titleSet].info->chains;
        if (title.chain >= chains.size()) {
            return std::nullopt;
        }
        return kelm::chapterSeconds(chains[title.chain]);
    }
};

// The whole text must be digits that from_chars reads into 32 bits. A '+', spaces, overflow, 0 or
// a negative number give nullopt.
std::optional<std::int32_t> chapterNumber(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 1) {
        return std::nullopt;
    }
    return value;
}

} // namespace

const ChapterSource& discChapters() {
    // Built once, on the first call, and the same object is returned on every call.
    static const TitleSetChapters source;
    return source;
}

std::vector<double> chapterSeconds(const ProgramChain& chain) {
    std::vector<double> seconds;
    seconds.reserve(chain.chapters.size());
    for (const Chapter& chapter : chain.chapters) {
        seconds.push_back(ticksToSeconds(chapter.ticks));
    }
    return seconds;
}

// Without a dash, substr(0, npos) is the whole text and last equals first. "3-5" gives {3,5},
// while "5-3", "3-" and "1-2-3" are rejected, since only the first dash splits.
std::optional<ChapterRange> parseChapterRange(std::string_view text) {
    const std::size_t dash = text.find('-');
    const auto first = chapterNumber(text.substr(0, dash));
    const auto last = dash == std::string_view::npos ? first : chapterNumber(text.substr(dash + 1));
    if (!first || !last || *last < *first) {
        return std::nullopt;
    }
    return ChapterRange{*first, *last};
}

// The parse guarantees first ≥ 1, so only last is checked against the count. For chapters {1.2,
// 2.5, 3.0}, range 2-3 sums 5.5 s and gives 5500 ms; a fraction of a millisecond still rounds up
// to a whole one.
std::optional<std::int64_t> chapterMilliseconds(const std::vector<double>& chapters,
                                                const ChapterRange& range) {
    if (static_cast<std::size_t>(range.last) > chapters.size()) {
        return std::nullopt;
    }
    double seconds = 0;
    for (std::int32_t i = range.first; i <= range.last; ++i) {
        seconds += chapters[static_cast<std::size_t>(i - 1)];
    }
    return static_cast<std::int64_t>(std::ceil(seconds * 1000));
}

// A result with milliseconds has an empty problem, and a result with a problem has no
// milliseconds.
ChapterTime chapterTime(std::string_view range, const std::vector<double>& chapters) {
    const std::optional<ChapterRange> parsed = parseChapterRange(range);
    if (!parsed) {
        return {std::nullopt, "is not a range of chapters A-B (from 1)"};
    }
    const std::optional<std::int64_t> ms = chapterMilliseconds(chapters, *parsed);
    if (!ms) {
        return {std::nullopt, "names chapters the title does not have (it has " +
                                  std::to_string(chapters.size()) + ")"};
    }
    return {ms, {}};
}

std::string chapterTimeSource(std::string_view range, const std::string& where) {
    return "chapters " + std::string(range) + " of " + where + ", the sum of their playing times";
}

} // namespace kelm
