// SPDX-License-Identifier: GPL-3.0-or-later
// Ogg as ffmpeg writes it (libavformat's oggenc): each stream's packets in
// pages of at most 255 lacing values and about a second (a video keyframe
// on a page of its own, so that it can be found), each page with a
// 27-byte header and one lacing value for each 255 bytes of a packet and
// one to end it. The codec headers are packets of their own, which the
// file carries besides the streams' data.
#include "core/calc/bytecount.h"
#include "core/calc/muxmodels.h"

namespace kelm::muxmodel {

namespace {

constexpr std::int64_t kPageHeaderBytes = 27;
constexpr std::int64_t kLacingUnit = 255;
constexpr std::int64_t kPageValues = 255;
// The pages of a stream's headers, and its first and last.
constexpr std::int64_t kExtraPages = 3;
// Theora's identification, comment and setup headers: 3,309 bytes from
// libtheora, whatever the picture size.
constexpr std::int64_t kTheoraHeaderBytes = 3600;

} // namespace

MuxerEstimate oggFfmpeg(const MuxLoad& load) {
    std::int64_t lacing = 0;
    std::int64_t pages = 0;
    for (const MuxStream& s : load.streams) {
        if (s.kind == StreamKind::Subtitle) {
            continue;
        }
        const std::int64_t values = checkedAdd(divideUp(s.bytes, kLacingUnit), s.packets);
        lacing = checkedAdd(lacing, values);
        std::int64_t own =
            checkedAdd(divideUp(values, kPageValues), startedSeconds(load, 1) + kExtraPages);
        if (s.kind == StreamKind::Video) {
            // A keyframe ends the page before it and its own.
            own = checkedAdd(own, checkedMul(load.keyframes, 2));
        }
        pages = checkedAdd(pages, own);
    }
    return finished("ffmpeg", {
                                  {"Theora headers", countOf(load, StreamKind::Video),
                                   kTheoraHeaderBytes, "identification, comment and setup packets"},
                                  {"Vorbis headers", vorbisTracks(load), kVorbisHeaderBytes,
                                   "identification, comment and setup packets"},
                                  {"lacing values", lacing, 1,
                                   "one for each 255 bytes of a packet and one to end it"},
                                  {"pages", pages, kPageHeaderBytes,
                                   "a 27-byte header; a page at most each 255 lacing values, each "
                                   "second, and two for each keyframe"},
                              });
}

} // namespace kelm::muxmodel
