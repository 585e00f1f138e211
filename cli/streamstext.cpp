// SPDX-License-Identifier: GPL-3.0-or-later
// `kelmcalc-cli streams` for people: per title set its picture, audio and
// subtitle streams (numbered from 1, as players number them), per title its
// running time, the streams it enables and its chapters.
#include "cli/escape.h"
#include "cli/streamsoutput.h"
#include "core/dvd/streamtexts.h"

#include <ostream>

namespace kelm::cli {

namespace {

void writeVideo(std::ostream& out, const VideoAttributes& v) {
    out << "  video: " << standardName(v.standard) << ' ' << v.picture.width << " x "
        << v.picture.height << ", " << aspectName(v.aspect);
    if (v.display != DisplayModes::None) {
        out << ", " << displayModesName(v.display);
    }
    out << ", MPEG-" << v.mpegVersion;
    if (v.letterboxed) {
        out << ", letterboxed";
    }
    if (v.standard == VideoStandard::Pal) {
        out << (v.film ? ", film" : ", camera");
    }
    out << '\n';
}

void writeAudio(std::ostream& out, std::size_t index, const AudioStream& a) {
    out << "  audio " << index + 1 << ": " << audioTrackText(a) << ", " << a.sampleRate / 1000
        << " kHz";
    if (a.format == AudioFormat::Lpcm) {
        out << ", " << a.lpcmBits << " bits";
    }
    if (const std::string_view kind = audioKindName(a.kind); !kind.empty()) {
        out << ", " << kind;
    }
    out << '\n';
}

void writeSubtitles(std::ostream& out, std::size_t index, const SubpictureStream& s) {
    out << "  subtitles " << index + 1 << ": "
        << (s.language.empty() ? std::string("no language") : s.language);
    if (const std::string_view kind = subtitleKindName(s.kind); !kind.empty()) {
        out << ", " << kind;
    }
    out << '\n';
}

void writeStreamList(std::ostream& out, const char* what, const std::vector<int>& streams) {
    out << "; " << what;
    if (streams.empty()) {
        out << " none";
    }
    for (std::size_t i = 0; i < streams.size(); ++i) {
        out << (i == 0 ? " " : ", ") << streams[i] + 1;
    }
}

void writeTitle(std::ostream& out, std::size_t index, const ProgramChain& c) {
    const PlayingTime& t = c.time;
    out << "  title " << index + 1 << ": " << formatTitleTime(t.hours, t.minutes, t.seconds) << ", "
        << durationText(t.ticks());
    out << (t.rate ? " at " + frameRateName(*t.rate) + " fps" : std::string(" (no frame rate)"));
    writeStreamList(out, "audio", c.audio);
    writeStreamList(out, "subtitles", c.subtitles);
    out << '\n';
    for (std::size_t i = 0; i < c.chapters.size(); ++i) {
        out << "    chapter " << i + 1 << ": " << durationText(c.chapters[i].ticks) << '\n';
    }
}

} // namespace

void writeStreamsText(std::ostream& out, const std::vector<TitleSetFile>& sets) {
    bool bitrateUnknown = false;
    for (const TitleSetFile& file : sets) {
        const TitleSetInfo& set = *file.info;
        out << escapedName(file.name) << '\n';
        writeVideo(out, set.video);
        for (std::size_t i = 0; i < set.audio.size(); ++i) {
            writeAudio(out, i, set.audio[i]);
            bitrateUnknown = bitrateUnknown || set.audio[i].format == AudioFormat::Ac3 ||
                             set.audio[i].format == AudioFormat::Dts;
        }
        for (std::size_t i = 0; i < set.subtitles.size(); ++i) {
            writeSubtitles(out, i, set.subtitles[i]);
        }
        for (std::size_t i = 0; i < set.chains.size(); ++i) {
            writeTitle(out, i, set.chains[i]);
        }
    }
    if (bitrateUnknown) {
        out << "note: the title files do not give the bitrates of AC3 and DTS audio\n";
    }
}

} // namespace kelm::cli
