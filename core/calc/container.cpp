// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc/container.h"

#include "core/calc/bytecount.h"
#include "core/calc/muxmodels.h"

#include <algorithm>

namespace kelm {

const ContainerInfo& containerInfo(Container kind) {
    for (const ContainerInfo& info : kContainers) {
        if (info.kind == kind) {
            return info;
        }
    }
    return kContainers.front();
}

std::optional<Container> containerByName(std::string_view name) {
    for (const ContainerInfo& info : kContainers) {
        if (info.name == name) {
            return info.kind;
        }
    }
    return std::nullopt;
}

bool carries(Container container, AudioCodec codec) {
    switch (container) {
    case Container::Avi:
    case Container::Odml:
        return codec != AudioCodec::Vorbis;
    case Container::Mp4:
        return codec != AudioCodec::Vorbis && codec != AudioCodec::Lpcm;
    case Container::Ogg:
        return codec == AudioCodec::Vorbis;
    case Container::Matroska:
        break;
    }
    return true;
}

ContainerEstimate estimateContainer(const MuxLoad& load) {
    ContainerEstimate estimate;
    switch (load.container) {
    case Container::Avi:
    case Container::Odml:
        estimate.muxers.push_back(muxmodel::aviFfmpeg(load));
        break;
    case Container::Matroska:
        estimate.muxers.push_back(muxmodel::matroskaFfmpeg(load));
        estimate.muxers.push_back(muxmodel::matroskaMkvmerge(load));
        break;
    case Container::Mp4:
        estimate.muxers.push_back(muxmodel::mp4Ffmpeg(load));
        break;
    case Container::Ogg:
        estimate.muxers.push_back(muxmodel::oggFfmpeg(load));
        break;
    }
    for (std::size_t i = 0; i < estimate.muxers.size(); ++i) {
        if (estimate.muxers[i].bytes > estimate.bytes) {
            estimate.bytes = estimate.muxers[i].bytes;
            estimate.largest = i;
        }
    }
    return estimate;
}

namespace muxmodel {

MuxerEstimate finished(std::string_view muxer, std::vector<OverheadTerm> terms) {
    MuxerEstimate estimate;
    estimate.muxer = muxer;
    for (const OverheadTerm& term : terms) {
        estimate.bytes = checkedAdd(estimate.bytes, checkedMul(term.count, term.each));
    }
    estimate.terms = std::move(terms);
    return estimate;
}

std::int64_t countOf(const MuxLoad& load, StreamKind kind) {
    return std::count_if(load.streams.begin(), load.streams.end(),
                         [kind](const MuxStream& s) { return s.kind == kind; });
}

std::int64_t packetsOf(const MuxLoad& load, StreamKind kind) {
    std::int64_t packets = 0;
    for (const MuxStream& s : load.streams) {
        if (s.kind == kind) {
            packets = checkedAdd(packets, s.packets);
        }
    }
    return packets;
}

std::int64_t vorbisTracks(const MuxLoad& load) {
    return std::count_if(load.streams.begin(), load.streams.end(), [](const MuxStream& s) {
        return s.kind == StreamKind::Audio && s.codec == AudioCodec::Vorbis;
    });
}

std::int64_t startedSeconds(const MuxLoad& load, std::int64_t seconds) {
    return divideUp(load.milliseconds, checkedMul(seconds, 1000));
}

} // namespace muxmodel

} // namespace kelm
