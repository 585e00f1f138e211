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
    bool sparse = false; // subtitles: a sample now and then
};

struct TrackChunks {
    std::int64_t chunks = 0;
    std::int64_t runs = 0; // stsc entries
};

// A track's chunks in a file whose samples are written in time order.
TrackChunks chunksOf(const std::vector<Track>& tracks, std::size_t i) {
    const Track& t = tracks[i];
    std::int64_t others = 0;
    std::int64_t sparse = 0;
    std::vector<const Track*> dense;
    bool shorter = false;
    for (std::size_t j = 0; j < tracks.size(); ++j) {
        if (j == i) {
            continue;
        }
        others = checkedAdd(others, tracks[j].samples);
        shorter = shorter || tracks[j].period <= t.period;
        if (tracks[j].sparse) {
            sparse = checkedAdd(sparse, tracks[j].samples);
        } else {
            dense.push_back(&tracks[j]);
        }
    }
    // Samples at least as long as another track's never come two in a row:
    // each is a chunk of its own, and one stsc run covers them (two with
    // the first and the last).
    if (shorter) {
        return {t.samples, 2};
    }
    // The track of the shortest samples has a chunk after each sample of
    // another track at most.
    if (dense.size() != 1) {
        const std::int64_t chunks = std::min(t.samples, checkedAdd(others, 1));
        return {chunks, chunks};
    }
    // Against one other regular track, each of its c intervals holds q or
    // q + 1 of these samples, k of them q + 1: the run changes at most twice
    // for each chunk of the fewer size, and at the ends; each sparse sample
    // cuts a chunk in two.
    const std::int64_t c =
        std::max<std::int64_t>(1, std::min(t.samples, checkedAdd(dense.front()->samples, 1)));
    const std::int64_t k = t.samples - (t.samples / c) * c;
    const std::int64_t runs = 2 * std::min(k, c - k) + 5 + 2 * sparse;
    return {checkedAdd(c, sparse), std::min(runs, checkedAdd(c, sparse))};
}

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
            t.sparse = true;
            t.period = static_cast<long double>(load.milliseconds) / 1000 / t.samples;
        } else {
            t.period = static_cast<long double>(s.periodNumerator) / s.periodDenominator;
        }
        if (t.variableSize) {
            variable = checkedAdd(variable, t.samples);
        }
        tracks.push_back(t);
    }
    std::int64_t chunks = 0;
    std::int64_t runs = 0;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const TrackChunks own = chunksOf(tracks, i);
        // A run of samples is cut into chunks of at most 1 MiB.
        chunks =
            checkedAdd(chunks, checkedAdd(own.chunks, divideUp(tracks[i].bytes, kChunkLimitBytes)));
        runs = checkedAdd(runs, own.runs);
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
