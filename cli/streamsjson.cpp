// SPDX-License-Identifier: GPL-3.0-or-later
// `kelmcalc-cli streams --json` for scripts, one JSON document written by
// Debian's nlohmann-json. Stream indices are 0-based; times are seconds with
// the frames counted, to the millisecond.
#include "cli/escape.h"
#include "cli/streamsoutput.h"
#include "core/dvd/streamtexts.h"
#include "platform/encoding.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <ostream>

namespace kelm::cli {

namespace {

using json = nlohmann::ordered_json;

double seconds(std::int64_t ticks) {
    return std::round(ticksToSeconds(ticks) * 1000.0) / 1000.0;
}

json video(const VideoAttributes& v) {
    return {{"standard", standardName(v.standard)},
            {"aspect", aspectName(v.aspect)},
            {"width", v.picture.width},
            {"height", v.picture.height},
            {"display", displayModesToken(v.display)},
            {"mpegVersion", v.mpegVersion},
            {"letterboxed", v.letterboxed},
            {"film", v.film}};
}

json audio(const AudioStream& a) {
    json stream = {{"format", audioFormatToken(a.format)},
                   {"channels", a.channels},
                   {"sampleRate", a.sampleRate},
                   {"language", a.language},
                   {"kind", audioKindToken(a.kind)}};
    if (a.format == AudioFormat::Lpcm) {
        stream["bits"] = a.lpcmBits;
    }
    return stream;
}

json title(const ProgramChain& c) {
    const PlayingTime& t = c.time;
    json chapters = json::array();
    for (const Chapter& chapter : c.chapters) {
        chapters.push_back(seconds(chapter.ticks));
    }
    json rate = nullptr; // no rate named
    if (t.rate && t.rate->denominator == 1) {
        rate = t.rate->numerator;
    } else if (t.rate) {
        // 30000/1001 as people write it: 29.97
        rate = std::round(static_cast<double>(t.rate->numerator) * 100.0 /
                          static_cast<double>(t.rate->denominator)) /
               100.0;
    }
    return {{"time", formatTitleTime(t.hours, t.minutes, t.seconds)},
            {"seconds", seconds(t.ticks())},
            {"frameRate", rate},
            {"chapters", chapters},
            {"audio", c.audio},
            {"subtitles", c.subtitles}};
}

} // namespace

void writeStreamsJson(std::ostream& out, const std::vector<TitleSetFile>& sets) {
    json list = json::array();
    for (const TitleSetFile& file : sets) {
        const TitleSetInfo& set = *file.info;
        json audioStreams = json::array();
        for (const AudioStream& a : set.audio) {
            audioStreams.push_back(audio(a));
        }
        json subtitles = json::array();
        for (const SubpictureStream& s : set.subtitles) {
            subtitles.push_back({{"language", s.language}, {"kind", subtitleKindToken(s.kind)}});
        }
        json titles = json::array();
        for (const ProgramChain& c : set.chains) {
            titles.push_back(title(c));
        }
        // JSON holds text: a name that is no UTF-8 is written with its bytes escaped.
        list.push_back({{"file", isValidUtf8(file.name) ? file.name : escapedName(file.name)},
                        {"video", video(set.video)},
                        {"audio", audioStreams},
                        {"subtitles", subtitles},
                        {"titles", titles}});
    }
    out << json{{"titleSets", list}}.dump() << '\n';
}

} // namespace kelm::cli
