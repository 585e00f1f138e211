// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc/plan.h"

#include "core/calc/bytecount.h"

#include <algorithm>
#include <limits>

namespace kelm {

namespace {

constexpr std::int32_t kMaxParts = 99;

void check(const PlanInputs& in) {
    if (in.milliseconds <= 0) {
        throw PlanError("no running time");
    }
    if (in.parts < 1 || in.parts > kMaxParts) {
        throw PlanError("the parts are 1 to " + std::to_string(kMaxParts));
    }
    if (in.target.bytes <= 0) {
        throw PlanError("the target holds no byte");
    }
    if (in.frameRate.rate.numerator <= 0 || in.frameRate.rate.denominator <= 0) {
        throw PlanError("no frame rate");
    }
    const ContainerInfo& container = containerInfo(in.container);
    for (std::size_t i = 0; i < in.audio.size(); ++i) {
        const AudioTrack& track = in.audio[i];
        const std::string which = "audio track " + std::to_string(i + 1);
        if (const auto problem = audioTrackProblem(track)) {
            throw PlanError(which + ": " + *problem);
        }
        if (!carries(in.container, track.codec)) {
            throw PlanError(which + ": " + std::string(container.label) + " does not carry " +
                            std::string(audioCodecInfo(track.codec).label));
        }
    }
    for (std::size_t i = 0; i < in.subtitles.size(); ++i) {
        if (in.subtitles[i].bytes < 0) {
            throw PlanError("subtitle track " + std::to_string(i + 1) + ": a size below 0");
        }
    }
    if (in.videoKbps && *in.videoKbps < 0) {
        throw PlanError("a video bitrate below 0");
    }
}

// One part at a video bitrate: its streams, its file, and what it leaves
// free on its medium.
PlanPart evaluate(const PlanInputs& in, std::int32_t number, std::int64_t milliseconds,
                  std::int32_t videoKbps) {
    const ContainerInfo& container = containerInfo(in.container);
    PlanPart p;
    p.number = number;
    p.milliseconds = milliseconds;
    p.frames = framesOf(milliseconds, in.frameRate.rate);
    p.videoBytes = divideUp(checkedMul(checkedMul(videoKbps, 125), milliseconds), 1000);

    MuxLoad& load = p.load;
    load.container = in.container;
    load.interleave = in.interleave;
    load.milliseconds = milliseconds;
    load.keyframes = divideUp(p.frames, container.framesPerKeyframe);
    MuxStream video;
    video.kind = StreamKind::Video;
    video.packets = p.frames;
    video.bytes = p.videoBytes;
    video.periodNumerator = in.frameRate.rate.denominator;
    video.periodDenominator = in.frameRate.rate.numerator;
    load.streams.push_back(video);
    load.payloadBytes = p.videoBytes;

    std::int64_t audioBytes = 0;
    for (const AudioTrack& track : in.audio) {
        const AudioLoad a = audioLoad(track, milliseconds);
        p.audio.push_back(a);
        MuxStream s;
        s.kind = StreamKind::Audio;
        s.codec = track.codec;
        s.packets = a.packets;
        s.bytes = a.bytes;
        s.periodNumerator = a.periodNumerator;
        s.periodDenominator = a.periodDenominator;
        s.fixedPacketSize = audioCodecInfo(track.codec).fixedPacketSize;
        load.streams.push_back(s);
        audioBytes = checkedAdd(audioBytes, a.bytes);
    }
    load.payloadBytes = checkedAdd(load.payloadBytes, audioBytes);

    std::int64_t subtitleBytes = 0;
    std::vector<std::int64_t> files;
    for (const SubtitleTrack& track : in.subtitles) {
        // Its share of the part: the film's size × the part's time ÷ the film's.
        const std::int64_t bytes = divideUp(checkedMul(track.bytes, milliseconds), in.milliseconds);
        const std::int64_t events =
            std::min(divideUp(bytes, kSubtitleBytesPerEvent), divideUp(milliseconds, 1000));
        p.subtitles.push_back(bytes);
        p.subtitleEvents.push_back(events);
        subtitleBytes = checkedAdd(subtitleBytes, bytes);
        if (container.subtitlesInside) {
            MuxStream s;
            s.kind = StreamKind::Subtitle;
            s.packets = events;
            s.bytes = bytes;
            load.streams.push_back(s);
        } else {
            files.push_back(bytes);
        }
    }
    if (container.subtitlesInside) {
        load.payloadBytes = checkedAdd(load.payloadBytes, subtitleBytes);
    } else {
        p.besideBytes = subtitleBytes;
    }

    p.container = estimateContainer(load);
    p.fileBytes = checkedAdd(load.payloadBytes, p.container.bytes);
    files.insert(files.begin(), p.fileBytes);

    const Target& target = in.target;
    if (target.fileLimitOnly) {
        p.usedBytes = p.fileBytes;
    } else {
        p.fileSystem = fileSystemLoad(target.fileSystem, files);
        p.usedBytes = checkedAdd(checkedAdd(p.fileBytes, p.besideBytes), p.fileSystem.bytes);
    }
    p.reserveBytes = reserveBytes(in.reserve, target.bytes);
    p.freeBytes = target.bytes - p.usedBytes - p.reserveBytes;
    p.overFileLimit = container.fileLimit != 0 && p.fileBytes > container.fileLimit;
    p.fits = p.freeBytes >= 0 && !p.overFileLimit;

    MediumFill& f = p.fill;
    f.video = p.videoBytes;
    f.audio = audioBytes;
    f.subtitles = target.fileLimitOnly && !container.subtitlesInside ? 0 : subtitleBytes;
    f.container = p.container.bytes;
    f.fileSystem = p.fileSystem.bytes;
    f.reserve = p.reserveBytes;
    f.free = p.freeBytes;
    f.capacity = target.bytes;
    return p;
}

std::vector<PlanPart> evaluateAll(const PlanInputs& in, const std::vector<std::int64_t>& times,
                                  std::int32_t videoKbps) {
    std::vector<PlanPart> parts;
    for (std::size_t i = 0; i < times.size(); ++i) {
        parts.push_back(evaluate(in, static_cast<std::int32_t>(i + 1), times[i], videoKbps));
    }
    return parts;
}

bool allFit(const std::vector<PlanPart>& parts) {
    return std::all_of(parts.begin(), parts.end(), [](const PlanPart& p) { return p.fits; });
}

// Every part fits at `videoKbps`: the first part is the longest, so it is
// tried first and the others only when it fits.
bool fitsAt(const PlanInputs& in, const std::vector<std::int64_t>& times, std::int32_t videoKbps) {
    for (std::size_t i = 0; i < times.size(); ++i) {
        if (!evaluate(in, static_cast<std::int32_t>(i + 1), times[i], videoKbps).fits) {
            return false;
        }
    }
    return true;
}

} // namespace

std::int64_t framesOf(std::int64_t milliseconds, const FrameRate& rate) {
    return divideUp(checkedMul(milliseconds, rate.numerator), checkedMul(1000, rate.denominator));
}

std::vector<std::int64_t> partMilliseconds(std::int64_t milliseconds, std::int32_t parts) {
    std::vector<std::int64_t> times;
    const std::int64_t base = milliseconds / parts;
    const std::int64_t longer = milliseconds % parts;
    for (std::int32_t i = 0; i < parts; ++i) {
        times.push_back(base + (i < longer ? 1 : 0));
    }
    return times;
}

Plan makePlan(const PlanInputs& inputs) {
    check(inputs);
    Plan plan;
    plan.inputs = inputs;
    plan.frames = framesOf(inputs.milliseconds, inputs.frameRate.rate);
    plan.capacityBytes = inputs.target.bytes;
    const std::vector<std::int64_t> times = partMilliseconds(inputs.milliseconds, inputs.parts);

    if (inputs.videoKbps) {
        plan.videoKbps = *inputs.videoKbps;
    } else {
        plan.computed = true;
        if (!fitsAt(inputs, times, 0)) {
            plan.noBitrate = true;
        } else {
            // Above `high` the video alone is more than a medium holds.
            constexpr std::int64_t kMaxKbps = std::numeric_limits<std::int32_t>::max();
            std::int64_t low = 0;
            std::int64_t high =
                std::min(kMaxKbps, checkedMul(inputs.target.bytes, 8) / times.front() + 1);
            if (fitsAt(inputs, times, static_cast<std::int32_t>(high))) {
                low = high;
            }
            while (high - low > 1) {
                const std::int64_t middle = low + (high - low) / 2;
                (fitsAt(inputs, times, static_cast<std::int32_t>(middle)) ? low : high) = middle;
            }
            plan.videoKbps = static_cast<std::int32_t>(low);
            if (low < kMaxKbps) {
                for (const PlanPart& part :
                     evaluateAll(inputs, times, static_cast<std::int32_t>(low + 1))) {
                    if (!part.fits) {
                        plan.nextUp = part;
                        break;
                    }
                }
            }
        }
    }
    plan.parts = evaluateAll(inputs, times, plan.videoKbps);
    plan.fits = allFit(plan.parts) && !plan.noBitrate;
    for (const PlanPart& part : plan.parts) {
        plan.containerBytes = checkedAdd(plan.containerBytes, part.container.bytes);
    }
    return plan;
}

} // namespace kelm
