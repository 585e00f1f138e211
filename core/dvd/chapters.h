// SPDX-License-Identifier: GPL-3.0-or-later
// A title's chapters for a plan of part of a film: where their playing
// times come from, and the running time of a range of them.
#pragma once

#include "core/dvd/titlepick.h"
#include "core/dvd/titleset.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

// What a disc says of a title's chapters: each one's playing time in
// seconds, its frames counted.
class ChapterSource {
public:
    virtual ~ChapterSource() = default;
    // nullopt when there is no chapter data for the title.
    virtual std::optional<std::vector<double>> chapterSeconds(const std::string& path,
                                                              const TitleRef& title) const = 0;
};

// The chapter source of this program: the reader of what a title set holds
// (core/dvd/titleset.h), the title sets at the path taken as the title list
// takes them and the title's chain in its file's order.
const ChapterSource& discChapters();

// The playing times of a chain's chapters, in seconds.
std::vector<double> chapterSeconds(const ProgramChain& chain);

// "A-B" (chapters A to B, from 1) or "A" (that chapter alone).
struct ChapterRange {
    std::int32_t first = 1;
    std::int32_t last = 1;
};
std::optional<ChapterRange> parseChapterRange(std::string_view text);

// The running time of chapters first..last in milliseconds, rounded up;
// nullopt when the title has fewer chapters than `last`.
std::optional<std::int64_t> chapterMilliseconds(const std::vector<double>& chapters,
                                                const ChapterRange& range);

// The running time of the chapters a range's text names, or why there is
// none ("is not a range of chapters A-B (from 1)", "names chapters the
// title does not have (it has 3)"), to follow the quoted text.
struct ChapterTime {
    std::optional<std::int64_t> milliseconds;
    std::string problem;
};
ChapterTime chapterTime(std::string_view range, const std::vector<double>& chapters);

// Where a plan's running time comes from, as its sheet says it, for the
// chapters `range` of the title `where`.
std::string chapterTimeSource(std::string_view range, const std::string& where);

} // namespace kelm
