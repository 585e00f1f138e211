// SPDX-License-Identifier: GPL-3.0-or-later
// AVI as ffmpeg writes it (libavformat's avienc): a RIFF AVI list with the
// headers, the movi list with one chunk a packet, and the idx1 index; past
// 1 GiB the file goes on in AVIX lists, and every list gets OpenDML's
// standard index. Measured: 10,052 bytes before the first chunk for a video
// and an audio stream, 4,230 more for a further audio stream; then 24 bytes
// a chunk and the padding of odd chunks.
#include "core/calc/bytecount.h"
#include "core/calc/muxmodels.h"

namespace kelm::muxmodel {

namespace {

constexpr std::int64_t kHeaderBytes = 1400;
constexpr std::int64_t kStreamHeaderBytes = 4400;
constexpr std::int64_t kChunkBytes = 8 + 16 + 1;
constexpr std::int64_t kOdmlEntryBytes = 8;
constexpr std::int64_t kAvixListBytes = 24;
constexpr std::int64_t kStandardIndexBytes = 8 + 32;

} // namespace

MuxerEstimate aviFfmpeg(const MuxLoad& load) {
    const std::int64_t streams =
        countOf(load, StreamKind::Video) + countOf(load, StreamKind::Audio);
    std::int64_t chunks = packetsOf(load, StreamKind::Video);
    for (const MuxStream& s : load.streams) {
        if (s.kind == StreamKind::Audio) {
            chunks = checkedAdd(chunks, load.interleave == AviInterleave::Second
                                            ? startedSeconds(load, 1)
                                            : s.packets);
        }
    }
    std::vector<OverheadTerm> terms{
        {"headers", 1, kHeaderBytes,
         "RIFF and hdrl lists, avih, OpenDML's dmlh, the INFO list and the JUNK before movi"},
        {"stream headers", streams, kStreamHeaderBytes,
         "a strl list a stream: strh, strf, vprp, and 4 KB kept for OpenDML's super index"},
        {"chunks", chunks, kChunkBytes,
         "an 8-byte chunk header, a 16-byte idx1 entry, at most 1 byte to an even size"},
    };
    std::int64_t file = load.payloadBytes;
    for (const OverheadTerm& t : terms) {
        file = checkedAdd(file, checkedMul(t.count, t.each));
    }
    if (file > kAviRiffLimit) {
        const std::int64_t lists = divideUp(file, kAviRiffLimit);
        terms.push_back({"OpenDML index entries", chunks, kOdmlEntryBytes,
                         "past 1 GiB: an 8-byte entry a chunk in each list's ix## index"});
        terms.push_back({"AVIX lists", lists - 1, kAvixListBytes,
                         "a RIFF AVIX and a LIST movi header a further GiB"});
        terms.push_back({"standard index headers", checkedMul(lists, streams), kStandardIndexBytes,
                         "an ix## chunk a stream a list"});
    }
    return finished("ffmpeg", std::move(terms));
}

} // namespace kelm::muxmodel
