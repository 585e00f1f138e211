// SPDX-License-Identifier: GPL-3.0-or-later
// MP4 as ffmpeg writes it (libavformat's movenc): the samples in one mdat,
// and per track a sample table in the moov box: sizes (stsz), chunk offsets
// (stco, co64 past 4 GiB), sample-to-chunk runs (stsc), composition offsets
// for B-frames (ctts) and sync samples (stss). ffmpeg writes the packets of
// all tracks in time order, and a chunk is a run of one track's samples.
#include "core/calc/bytecount.h"
#include "core/calc/muxmodels.h"

#include <algorithm>

namespace kelm::muxmodel {

namespace {

constexpr std::int64_t kHeaderBytes = 300;
constexpr std::int64_t kTrackBytes = 600;
constexpr std::int64_t kSizeEntryBytes = 4;
constexpr std::int64_t kOffsetBytes = 4;
constexpr std::int64_t kWideOffsetBytes = 8;
constexpr std::int64_t kRunBytes = 12;
constexpr std::int64_t kCompositionBytes = 8;
constexpr std::int64_t kSyncBytes = 4;
constexpr std::int64_t kTimeBytes = 8;
constexpr std::int64_t kChunkLimitBytes = std::int64_t{1} << 20;
constexpr std::int64_t kOffsetLimit = std::int64_t{1} << 32;

struct Track {
    std::int64_t samples = 0;
    std::int64_t bytes = 0;
    long double period = 0; // seconds a sample
    bool variableSize = true;
};

} // namespace

MuxerEstimate mp4Ffmpeg(const MuxLoad& load) {
    std::vector<Track> tracks;
    std::int64_t frames = 0;
    std::int64_t subtitleSamples = 0;
    std::int64_t variable = 0;
    for (const MuxStream& s : load.streams) {
        Track t;
        t.samples = s.packets;
        t.bytes = s.bytes;
        t.variableSize = !(s.kind == StreamKind::Audio && s.fixedPacketSize);
        if (s.kind == StreamKind::Video) {
            frames = checkedAdd(frames, s.packets);
        }
        if (s.kind == StreamKind::Subtitle) {
            // ffmpeg fills the gaps between events with empty samples.
            t.samples = checkedAdd(checkedMul(s.packets, 2), 1);
            subtitleSamples = checkedAdd(subtitleSamples, t.samples);
            t.period = static_cast<long double>(load.milliseconds) / 1000 / t.samples;
        } else {
            t.period = static_cast<long double>(s.periodNumerator) / s.periodDenominator;
        }
        if (t.variableSize) {
            variable = checkedAdd(variable, t.samples);
        }
        tracks.push_back(t);
    }
    // A track whose samples are at least as long as another's never has two
    // in a row: each is a chunk of its own, and one stsc run covers them.
    // The track of the shortest samples has at most one chunk after each
    // sample of another track, and a run each chunk at most.
    std::int64_t chunks = 0;
    std::int64_t runs = 0;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        std::int64_t others = 0;
        bool shorter = false;
        for (std::size_t j = 0; j < tracks.size(); ++j) {
            if (j != i) {
                others = checkedAdd(others, tracks[j].samples);
                shorter = shorter || tracks[j].period <= tracks[i].period;
            }
        }
        std::int64_t own = shorter ? tracks[i].samples : std::min(tracks[i].samples, others + 1);
        const std::int64_t ownRuns = shorter ? 2 : own;
        // A run of samples is cut into chunks of at most 1 MiB.
        own = checkedAdd(own, divideUp(tracks[i].bytes, kChunkLimitBytes));
        chunks = checkedAdd(chunks, own);
        runs = checkedAdd(runs, ownRuns);
    }
    const std::int64_t tracksCount = static_cast<std::int64_t>(tracks.size());
    std::vector<OverheadTerm> terms{
        {"headers", 1, kHeaderBytes, "ftyp, free, mdat, moov, mvhd and udta boxes"},
        {"track boxes", tracksCount, kTrackBytes,
         "trak, tkhd, edts, mdia, mdhd, hdlr, minf, dinf, stbl, stsd and the tables' heads"},
        {"sample sizes", variable, kSizeEntryBytes,
         "an stsz entry a sample of a track whose samples differ in size"},
        {"chunk offsets", chunks, kOffsetBytes, "an stco entry a chunk"},
        {"sample-to-chunk runs", runs, kRunBytes, "an stsc entry a change of samples a chunk"},
        {"composition offsets", frames, kCompositionBytes,
         "a ctts entry a frame: B-frames, as x264 codes by default"},
        {"sync samples", load.keyframes, kSyncBytes, "an stss entry a keyframe"},
        {"subtitle sample times", subtitleSamples, kTimeBytes,
         "an stts entry a subtitle sample: their lengths differ"},
    };
    std::int64_t file = load.payloadBytes;
    for (const OverheadTerm& t : terms) {
        file = checkedAdd(file, checkedMul(t.count, t.each));
    }
    if (file >= kOffsetLimit) {
        terms[3] = {"chunk offsets", chunks, kWideOffsetBytes,
                    "a co64 entry a chunk: the file passes 4 GiB"};
    }
    return finished("ffmpeg", std::move(terms));
}

} // namespace kelm::muxmodel
