// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc/handoff.h"

#include "core/calc/filefit.h" // decimalText

namespace kelm {

namespace {

std::string n(std::int64_t value) {
    return std::to_string(value);
}

std::string seconds(std::int64_t milliseconds) {
    return decimalText(static_cast<long double>(milliseconds) / 1000, 3);
}

std::string videoOptions(const Plan& plan) {
    const std::string rate = " -b:v " + n(plan.videoKbps) + "k";
    switch (plan.inputs.container) {
    case Container::Avi:
    case Container::Odml:
        // XviD's own longest keyframe interval; ffmpeg's default of 12
        // frames would spend the bitrate on keyframes.
        return "-c:v libxvid" + rate + " -g 300";
    case Container::Matroska:
    case Container::Mp4:
        return "-c:v libx264 -preset slow" + rate;
    case Container::Ogg:
        return "-c:v libtheora" + rate;
    }
    return {};
}

std::string audioOptions(const AudioTrack& track, std::size_t index) {
    const std::string k = n(static_cast<std::int64_t>(index));
    const std::string rate = " -b:a:" + k + " " + n(track.kbps) + "k";
    switch (track.codec) {
    case AudioCodec::Mp3:
        return " -c:a:" + k + " libmp3lame" + rate;
    case AudioCodec::Mp3Vbr:
        return " -c:a:" + k + " libmp3lame" + rate + " -abr:a:" + k + " 1";
    case AudioCodec::Aac:
        return " -c:a:" + k + " aac" + rate;
    case AudioCodec::Vorbis:
        return " -c:a:" + k + " libvorbis" + rate;
    case AudioCodec::Ac3:
    case AudioCodec::Dts:
    case AudioCodec::Mp2:
        return " -c:a:" + k + " copy";
    case AudioCodec::Lpcm:
        return " -c:a:" + k + (track.lpcm.bits > 16 ? " pcm_s24le" : " pcm_s16le");
    }
    return {};
}

std::string format(Container container) {
    switch (container) {
    case Container::Avi:
    case Container::Odml:
        return "avi";
    case Container::Matroska:
        return "matroska";
    case Container::Mp4:
        return "mp4";
    case Container::Ogg:
        return "ogg";
    }
    return {};
}

std::string extension(Container container) {
    return container == Container::Matroska ? "mkv"
           : container == Container::Ogg    ? "ogv"
           : container == Container::Mp4    ? "mp4"
                                            : "avi";
}

} // namespace

std::int64_t xvidDesiredSize(std::int64_t videoBytes, std::int64_t frames) {
    return (videoBytes + frames * kXvidFrameOverhead) / kXvidKilobyte;
}

std::vector<std::string> ffmpegLines(const Plan& plan) {
    const PlanInputs& in = plan.inputs;
    const ContainerInfo& container = containerInfo(in.container);
    std::string maps = " -map 0:v:0";
    std::string codecs;
    for (std::size_t i = 0; i < in.audio.size(); ++i) {
        maps += " -map 0:a:" + n(static_cast<std::int64_t>(i));
        codecs += audioOptions(in.audio[i], i);
    }
    if (container.subtitlesInside) {
        for (std::size_t i = 0; i < in.subtitles.size(); ++i) {
            maps += " -map 0:s:" + n(static_cast<std::int64_t>(i));
        }
        if (!in.subtitles.empty()) {
            codecs += in.container == Container::Mp4 ? " -c:s mov_text" : " -c:s copy";
        }
    }
    std::vector<std::string> lines;
    std::int64_t start = 0;
    for (const PlanPart& part : plan.parts) {
        std::string cut;
        // Each part's passes keep their statistics apart.
        std::string stem = "film";
        if (plan.parts.size() > 1) {
            cut = " -ss " + seconds(start) + " -t " + seconds(part.milliseconds);
            stem = "film.part" + n(part.number);
        }
        const std::string log = " -passlogfile " + stem;
        lines.push_back("ffmpeg -y -i INPUT" + cut + " -map 0:v:0 " + videoOptions(plan) +
                        " -pass 1" + log + " -an -sn -f null /dev/null");
        lines.push_back("ffmpeg -y -i INPUT" + cut + maps + " " + videoOptions(plan) + " -pass 2" +
                        log + codecs + " -f " + format(in.container) + " " + stem + "." +
                        extension(in.container));
        start += part.milliseconds;
    }
    return lines;
}

} // namespace kelm
