// SPDX-License-Identifier: GPL-3.0-or-later
// Matroska as ffmpeg (libavformat's matroskaenc) and mkvmerge write it: EBML
// elements, one block a packet in clusters, cue points at keyframes.
// ffmpeg writes each packet as a SimpleBlock and starts a cluster every
// 5 s and at keyframes; mkvmerge reserves about 5 KB at the start and laces
// 8 audio frames into a block.
#include "core/calc/bytecount.h"
#include "core/calc/muxmodels.h"

namespace kelm::muxmodel {

namespace {

// A SimpleBlock: its ID (1 byte), its size (2 bytes up to 16 KB, 3 up to
// 2 MB), then the track number, the timestamp and the flags (4 bytes).
constexpr std::int64_t kVideoBlockBytes = 1 + 3 + 4;
constexpr std::int64_t kAudioBlockBytes = 1 + 2 + 4;
// A subtitle event: a BlockGroup with its Block and BlockDuration.
constexpr std::int64_t kFfmpegSubtitleBytes = 12;
constexpr std::int64_t kMkvmergeSubtitleBytes = 16;
// A cluster's ID, 8-byte size, timestamp and CRC-32.
constexpr std::int64_t kClusterBytes = 22;
constexpr std::int64_t kClusterSeconds = 5;
constexpr std::int64_t kClusterLimitBytes = std::int64_t{5} << 20;
// A cue point: time, track, cluster position and relative position.
constexpr std::int64_t kCueBytes = 24;
constexpr std::int64_t kMkvmergeCueBytes = 26;
constexpr std::int64_t kLaceFrames = 8;
constexpr std::int64_t kLacedBlockBytes = 12;
constexpr std::int64_t kLaceSizeBytes = 2;

std::int64_t clusters(const MuxLoad& load) {
    return checkedAdd(checkedAdd(startedSeconds(load, kClusterSeconds), load.keyframes),
                      divideUp(load.payloadBytes, kClusterLimitBytes) + 1);
}

} // namespace

MuxerEstimate matroskaFfmpeg(const MuxLoad& load) {
    const std::int64_t tracks = static_cast<std::int64_t>(load.streams.size());
    const std::int64_t events = packetsOf(load, StreamKind::Subtitle);
    return finished(
        "ffmpeg",
        {
            {"headers", 1, 1000, "EBML header, segment, seek head, segment info, tags, cues"},
            {"track entries", tracks, 300, "a TrackEntry and its tags (DURATION, ENCODER...)"},
            {"Vorbis headers", vorbisTracks(load), kVorbisHeaderBytes, "codec private data"},
            {"video blocks", packetsOf(load, StreamKind::Video), kVideoBlockBytes,
             "a SimpleBlock a frame: ID 1, size 3, track, timestamp and flags 4"},
            {"audio blocks", packetsOf(load, StreamKind::Audio), kAudioBlockBytes,
             "a SimpleBlock a packet: ID 1, size 2, track, timestamp and flags 4"},
            {"subtitle blocks", events, kFfmpegSubtitleBytes,
             "a BlockGroup an event with its BlockDuration"},
            {"clusters", clusters(load), kClusterBytes,
             "one every 5 s, at each keyframe and each 5 MiB: ID, size, timestamp, CRC-32"},
            {"cue points", checkedAdd(load.keyframes, events), kCueBytes,
             "one a keyframe and one a subtitle event"},
        });
}

MuxerEstimate matroskaMkvmerge(const MuxLoad& load) {
    const std::int64_t tracks = static_cast<std::int64_t>(load.streams.size());
    const std::int64_t events = packetsOf(load, StreamKind::Subtitle);
    std::int64_t laced = 0;
    std::int64_t sized = 0;
    for (const MuxStream& s : load.streams) {
        if (s.kind == StreamKind::Audio) {
            laced = checkedAdd(laced, divideUp(s.packets, kLaceFrames));
            if (!s.fixedPacketSize) {
                sized = checkedAdd(sized, s.packets);
            }
        }
    }
    return finished(
        "mkvmerge",
        {
            {"headers", 1, 6000,
             "EBML header, seek head, segment info, and the two voids mkvmerge reserves"},
            {"track entries", tracks, 200, "a TrackEntry"},
            {"Vorbis headers", vorbisTracks(load), kVorbisHeaderBytes, "codec private data"},
            {"video blocks", packetsOf(load, StreamKind::Video), kVideoBlockBytes,
             "a SimpleBlock a frame"},
            {"laced audio blocks", laced, kLacedBlockBytes,
             "a SimpleBlock for each 8 audio frames, with its lace count"},
            {"lace sizes", sized, kLaceSizeBytes,
             "each frame's size, where frames differ in size (EBML or Xiph lacing)"},
            {"subtitle blocks", events, kMkvmergeSubtitleBytes,
             "a BlockGroup an event with its BlockDuration"},
            {"clusters", clusters(load), kClusterBytes,
             "one every 5 s and at each keyframe: ID, size, timestamp"},
            {"cue points", checkedAdd(load.keyframes, events), kMkvmergeCueBytes,
             "one a keyframe and one a subtitle event, with its duration"},
        });
}

} // namespace kelm::muxmodel
