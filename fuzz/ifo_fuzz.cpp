// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: arbitrary bytes through both title-set file readers: the
// playing times of the title list, and what the title set holds (streams,
// chapters, the streams each chain enables). Any read outside the data or
// crash is a failure (built with AddressSanitizer); a damaged file may only
// end in the reader's error, and what it returns must hold together.
#include "core/dvd/streamtexts.h"
#include "core/dvd/titleset.h"
#include "platform/ifoparser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void readStreams(const std::uint8_t* data, std::size_t size) {
    kelm::MemorySource source(data, size);
    kelm::TitleSetInfo set;
    try {
        set = kelm::readTitleSetInfo(source);
    } catch (const kelm::IfoError&) {
        return;
    }
    check(set.audio.size() <= 8 && set.subtitles.size() <= 32);
    for (const kelm::AudioStream& a : set.audio) {
        check(a.channels >= 1 && a.channels <= 8);
        check(a.language.empty() || a.language.size() == 2);
    }
    for (std::size_t i = 0; i < set.chains.size(); ++i) {
        const kelm::ProgramChain& chain = set.chains[i];
        for (const int stream : chain.audio) {
            check(stream >= 0 && static_cast<std::size_t>(stream) < set.audio.size());
        }
        for (const int stream : chain.subtitles) {
            check(stream >= 0 && static_cast<std::size_t>(stream) < set.subtitles.size());
        }
        int previous = 0;
        for (const kelm::Chapter& c : chain.chapters) {
            check(c.firstCell > previous && c.firstCell <= c.lastCell && c.ticks >= 0);
            previous = c.lastCell;
        }
        // The texts of every field, as the window and the command line make them.
        volatile std::size_t length = kelm::titleDetails(set, i).size();
        length = length + kelm::durationText(chain.time.ticks()).size();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelm::MemorySource source(data, size);
    if (const auto titles = kelm::parseIfoTitles(source)) {
        // Touch every result so nothing is optimised away.
        volatile unsigned sum = 0;
        for (const kelm::PgcTime& t : *titles) {
            sum = sum + t.hours + t.minutes + t.seconds;
        }
    }
    readStreams(data, size);
    return 0;
}
