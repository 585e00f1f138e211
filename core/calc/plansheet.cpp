// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc/plansheet.h"

#include "core/calc/bitratesheet.h" // the labels scripts read
#include "core/calc/handoff.h"

namespace kelm {

namespace {

std::string n(std::int64_t value) {
    return std::to_string(value);
}

std::string seconds(std::int64_t milliseconds) {
    if (milliseconds % 1000 == 0) {
        return n(milliseconds / 1000) + " s";
    }
    return decimalText(static_cast<long double>(milliseconds) / 1000, 3) + " s";
}

void targetLines(std::vector<std::string>& out, const PlanInputs& in) {
    const Target& t = in.target;
    if (t.preset && t.fileLimitOnly) {
        out.push_back("target: " + std::string(t.preset->name) + ", " +
                      std::string(t.preset->label) + ": at most " + n(t.bytes) +
                      " bytes a file (its size field has 32 bits); only the film's own file "
                      "counts");
    } else if (t.preset) {
        out.push_back("target: " + std::string(t.preset->name) + ", " +
                      std::string(t.preset->label) + ": " + n(t.preset->sectors) + " sectors of " +
                      n(kDiscSectorBytes) + " bytes = " + n(t.bytes) + " bytes");
    } else {
        out.push_back("target: " + t.given + " = " + n(t.bytes) +
                      " bytes (kB, MB, GB, TB: powers of 1000; KiB, MiB, GiB, TiB: powers of "
                      "1024; a fraction of a byte dropped)");
    }
    if (const FileSystemInfo* fs = fileSystemInfo(t.fileSystem)) {
        out.push_back("file system: " + std::string(fs->label) + ": " + n(fs->fixedSectors) +
                      " sectors and " + n(fs->sectorsPerFile) +
                      " a file, each file in whole sectors of " + n(kDiscSectorBytes) + " bytes");
    } else if (!t.fileLimitOnly) {
        out.push_back("file system: not counted (a size as given is the room for the files)");
    }
    switch (in.reserve.kind) {
    case Reserve::Kind::Bytes:
        out.push_back("reserve: " + in.reserve.given + " = " + n(in.reserve.bytes) +
                      " bytes kept free on each medium (1 MB = 1000000 bytes)");
        break;
    case Reserve::Kind::Percent:
        out.push_back("reserve: " + in.reserve.given + " of " + n(t.bytes) + " = " +
                      n(reserveBytes(in.reserve, t.bytes)) +
                      " bytes kept free on each medium, rounded up");
        break;
    case Reserve::Kind::None:
        out.push_back("reserve: none");
        break;
    }
}

void trackLines(std::vector<std::string>& out, const PlanInputs& in) {
    const ContainerInfo& c = containerInfo(in.container);
    std::string format = "format: " + std::string(c.label) + ", as ffmpeg writes it";
    if (in.container == Container::Matroska) {
        format = "format: Matroska, as ffmpeg and mkvmerge write it (the larger count holds)";
    }
    out.push_back(format + "; video: " + std::string(c.videoCodec));
    if (in.container == Container::Avi || in.container == Container::Odml) {
        out.push_back(in.interleave == AviInterleave::AudioFrame
                          ? "audio interleave: a chunk each audio packet (an MP3 frame, an AC3 "
                            "frame...), as ffmpeg writes it"
                          : "audio interleave: a chunk each second of each audio track, as "
                            "encoders interleaving by time write it");
    }
    if (c.fileLimit != 0) {
        out.push_back("file limit: " + n(c.fileLimit) + " bytes (" + std::string(c.limitReason) +
                      ")");
    }
    for (std::size_t i = 0; i < in.audio.size(); ++i) {
        const AudioTrack& t = in.audio[i];
        std::string line =
            "audio " + n(static_cast<std::int64_t>(i + 1)) + ": " + audioTrackText(t) + "; ";
        const AudioLoad one = audioLoad(t, 0);
        if (t.codec == AudioCodec::Lpcm) {
            line += n(lpcmBytesPerSecond(t.lpcm)) + " bytes a second, a packet each " +
                    n(kLpcmPacketBytes) +
                    " bytes (at most what a DVD sector carries, so never too few packets)";
        } else {
            line +=
                "a packet each " + n(one.periodNumerator) + " / " + n(one.periodDenominator) + " s";
            if (t.codec == AudioCodec::Vorbis) {
                line += " (1024 samples of a long block at 48000 Hz, and half as many packets "
                        "again for short blocks at transients)";
            } else {
                line += " (samples a packet / 48000 Hz, the DVD's rate)";
            }
            if (audioCodecInfo(t.codec).fixedPacketSize) {
                line += "; " + n(audioPacketBytes(t)) + " bytes a packet";
                if (t.codec == AudioCodec::Dts) {
                    line += " (a DVD's DTS frame: 754.5 or 1509.75 kbit/s)";
                }
            } else {
                line += "; " + n(t.kbps) + " x 125 bytes a second";
            }
        }
        out.push_back(line);
    }
    for (std::size_t i = 0; i < in.subtitles.size(); ++i) {
        out.push_back(
            "subtitles " + n(static_cast<std::int64_t>(i + 1)) + ": " + n(in.subtitles[i].bytes) +
            " bytes for the film, " +
            (c.subtitlesInside ? "inside the film's file" : "a file of its own beside the film's") +
            "; events: at most one a second and one each " + n(kSubtitleBytesPerEvent) + " bytes");
    }
}

void partLines(std::vector<std::string>& out, const Plan& plan, const PlanPart& p,
               std::int32_t videoKbps) {
    const PlanInputs& in = plan.inputs;
    const bool several = plan.parts.size() > 1;
    out.push_back((several ? "part " + n(p.number) + " of " + n(in.parts) : std::string("film")) +
                  " at " + n(videoKbps) + " kbit/s: " + seconds(p.milliseconds) + ", " +
                  n(p.frames) + " frames, " + n(p.load.keyframes) + " keyframes (one in " +
                  n(containerInfo(in.container).framesPerKeyframe) +
                  " frames: " + std::string(containerInfo(in.container).keyframeReason) + ")");
    out.push_back("  video = " + n(videoKbps) + " kbit/s x 125 x " + seconds(p.milliseconds) +
                  " = " + n(p.videoBytes) + " bytes (1 kbit = 1000 bits, 8 bits a byte)");
    for (std::size_t i = 0; i < p.audio.size(); ++i) {
        const AudioTrack& t = in.audio[i];
        const AudioLoad& a = p.audio[i];
        std::string line = "  audio " + n(static_cast<std::int64_t>(i + 1)) + " = ";
        if (t.codec == AudioCodec::Lpcm) {
            line += n(lpcmBytesPerSecond(t.lpcm)) + " x " + seconds(p.milliseconds) + " = " +
                    n(a.bytes) + " bytes in " + n(a.packets) + " packets";
        } else if (audioCodecInfo(t.codec).fixedPacketSize) {
            line += n(a.packets) + " packets x " + n(audioPacketBytes(t)) + " = " + n(a.bytes) +
                    " bytes";
        } else {
            line += n(t.kbps) + " x 125 x " + seconds(p.milliseconds) + " = " + n(a.bytes) +
                    " bytes in " + n(a.packets) + " packets";
        }
        out.push_back(line);
    }
    for (std::size_t i = 0; i < p.subtitles.size(); ++i) {
        out.push_back("  subtitles " + n(static_cast<std::int64_t>(i + 1)) + " = " +
                      n(in.subtitles[i].bytes) + " x " + seconds(p.milliseconds) + " / " +
                      seconds(in.milliseconds) + " = " + n(p.subtitles[i]) + " bytes, " +
                      n(p.subtitleEvents[i]) + " events");
    }
    for (std::size_t m = 0; m < p.container.muxers.size(); ++m) {
        const MuxerEstimate& e = p.container.muxers[m];
        for (const OverheadTerm& t : e.terms) {
            if (t.count == 0) {
                continue;
            }
            out.push_back("  " + std::string(e.muxer) + ", " + std::string(t.what) + " = " +
                          n(t.count) + " x " + n(t.each) + " = " + n(t.bytes()) + " bytes (" +
                          std::string(t.why) + ")");
        }
        out.push_back("  " + std::string(e.muxer) + " in all: " + n(e.bytes) + " bytes");
    }
    const MuxerEstimate& largest = p.container.muxers[p.container.largest];
    out.push_back("  container bytes = " + n(p.container.bytes) + " (" +
                  (p.container.muxers.size() > 1 ? "the larger count, " : "") +
                  std::string(largest.muxer) + ")");
    std::string file = "  file = video " + n(p.videoBytes);
    for (const AudioLoad& a : p.audio) {
        file += " + audio " + n(a.bytes);
    }
    if (containerInfo(in.container).subtitlesInside) {
        for (const std::int64_t s : p.subtitles) {
            file += " + subtitles " + n(s);
        }
    }
    out.push_back(file + " + container " + n(p.container.bytes) + " = " + n(p.fileBytes) +
                  " bytes");
    out.push_back((several ? "part " + n(p.number) + ": " : std::string(kFileSizeLabel)) +
                  n(p.fileBytes) + " bytes");
    if (in.target.fileLimitOnly) {
        out.push_back("  counted: the file alone, " + n(p.usedBytes) + " bytes");
    } else {
        if (p.besideBytes != 0) {
            out.push_back("  subtitle files beside it: " + n(p.besideBytes) + " bytes");
        }
        if (p.fileSystem.sectors != 0) {
            out.push_back("  file system = " + n(p.fileSystem.sectors) + " sectors x " +
                          n(kDiscSectorBytes) +
                          " + the files' unused ends = " + n(p.fileSystem.bytes) + " bytes");
        }
        out.push_back("  on the medium: " + n(p.usedBytes) + " bytes");
    }
    std::string free = "  free = " + n(in.target.bytes) + " - " + n(p.usedBytes) +
                       (p.reserveBytes != 0 ? " - reserve " + n(p.reserveBytes) : "") + " = " +
                       n(p.freeBytes) + " bytes = " + megabytesText(p.freeBytes) + " MB";
    out.push_back(free + (p.freeBytes < 0 ? " (over)" : ""));
    if (p.overFileLimit) {
        out.push_back("  the file is over the format's limit of " +
                      n(containerInfo(in.container).fileLimit) + " bytes");
    }
    out.push_back(std::string("  verdict: ") + (p.fits ? "fits" : "does not fit"));
}

} // namespace

std::vector<std::string> makePlanSheet(const Plan& plan) {
    std::vector<std::string> out;
    const PlanInputs& in = plan.inputs;
    out.push_back(plan.computed
                      ? "plan: the largest whole video bitrate at which every part fits"
                      : "plan: the files " + n(plan.videoKbps) + " kbit/s of video make, as given");
    out.push_back("running time: " + in.timeSource + " = " + seconds(in.milliseconds));
    out.push_back("frame rate: " + frameRateText(in.frameRate.rate) + ", " +
                  frameRateSourceText(in.frameRate.source));
    out.push_back("frames = " + seconds(in.milliseconds) + " x " +
                  frameRateName(in.frameRate.rate) + " fps = " + n(plan.frames) +
                  ", a started frame counting whole");
    out.push_back(std::string(kPlanFramesLabel) + n(plan.frames));
    targetLines(out, in);
    trackLines(out, in);
    if (in.parts > 1) {
        std::string times;
        for (const PlanPart& p : plan.parts) {
            times += (times.empty() ? "" : ", ") + seconds(p.milliseconds);
        }
        out.push_back("parts: " + n(in.parts) + ", each a file on a medium of its own: " + times +
                      " (the running time cut as evenly as whole milliseconds allow)");
    }
    for (const PlanPart& p : plan.parts) {
        partLines(out, plan, p, plan.videoKbps);
    }
    if (plan.noBitrate) {
        out.push_back("search: even 0 kbit/s of video does not fit");
    } else if (plan.computed) {
        std::string search = "search: " + n(plan.videoKbps) + " kbit/s is the largest that fits";
        if (plan.nextUp) {
            search +=
                "; at " + n(plan.videoKbps + 1) + " kbit/s part " + n(plan.nextUp->number) +
                (plan.nextUp->overFileLimit ? " is over the format's file limit"
                                            : " is " + n(-plan.nextUp->freeBytes) + " bytes over");
        }
        out.push_back(search);
    }
    out.push_back(std::string(kPlanContainerLabel) + n(plan.containerBytes) + " bytes" +
                  (plan.parts.size() > 1 ? " (all parts)" : ""));
    out.push_back(std::string(kCapacityLabel) + n(plan.capacityBytes) + " bytes" +
                  (in.target.fileLimitOnly ? " (a file)" : " (a medium)"));
    out.push_back(std::string(kFitsLabel) + (plan.fits ? "yes" : "no"));
    if (!plan.noBitrate) {
        out.push_back("hand-off, two passes with Debian's ffmpeg (INPUT: the film, for a DVD its "
                      "title's VOB files joined):");
        for (const std::string& line : ffmpegLines(plan)) {
            out.push_back(line);
        }
        if (in.container == Container::Avi || in.container == Container::Odml) {
            for (const PlanPart& p : plan.parts) {
                out.push_back("XviD 1.x desired_size" +
                              (plan.parts.size() > 1 ? " for part " + n(p.number) : std::string()) +
                              ": " + n(xvidDesiredSize(p.videoBytes, p.frames)) + " KB = (video " +
                              n(p.videoBytes) + " + " + n(kXvidFrameOverhead) + " x " +
                              n(p.frames) + " frames) / " + n(kXvidKilobyte) +
                              ", rounded down (XviD takes 24 bytes a frame off for the AVI)");
            }
        }
    }
    return out;
}

} // namespace kelm
