// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dvd/streamtexts.h"

#include <array>
#include <cstdio>

namespace kelm {

namespace {

template <typename Enum, std::size_t N>
std::string_view pick(const std::array<std::string_view, N>& words, Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < N ? words[index] : std::string_view();
}

} // namespace

std::string_view audioFormatName(AudioFormat format) {
    static constexpr std::array<std::string_view, 6> kNames{"AC3",  "MPEG", "MPEG-2",
                                                            "LPCM", "DTS",  "SDDS"};
    return pick(kNames, format);
}

std::string_view audioFormatToken(AudioFormat format) {
    static constexpr std::array<std::string_view, 6> kTokens{"ac3",  "mpeg1", "mpeg2",
                                                             "lpcm", "dts",   "sdds"};
    return pick(kTokens, format);
}

std::string channelLayout(int channels) {
    // Six channels and more carry one low-frequency channel.
    if (channels >= 6) {
        return std::to_string(channels - 1) + ".1";
    }
    return std::to_string(channels) + ".0";
}

std::string audioTrackText(const AudioStream& stream) {
    std::string text = stream.language.empty() ? std::string() : stream.language + " ";
    text += audioFormatName(stream.format);
    text += " " + channelLayout(stream.channels);
    return text;
}

std::string_view audioKindName(AudioKind kind) {
    static constexpr std::array<std::string_view, 6> kNames{"",
                                                            "normal",
                                                            "visually impaired",
                                                            "director's comments",
                                                            "alternate director's comments",
                                                            "reserved kind"};
    return pick(kNames, kind);
}

std::string_view audioKindToken(AudioKind kind) {
    static constexpr std::array<std::string_view, 6> kTokens{"unspecified",
                                                             "normal",
                                                             "visuallyImpaired",
                                                             "directorsComments",
                                                             "alternateDirectorsComments",
                                                             "reserved"};
    return pick(kTokens, kind);
}

std::string_view subtitleKindName(SubtitleKind kind) {
    static constexpr std::array<std::string_view, 12> kNames{"",
                                                             "normal",
                                                             "large",
                                                             "for children",
                                                             "captions",
                                                             "large captions",
                                                             "captions for children",
                                                             "forced",
                                                             "director's comments",
                                                             "large director's comments",
                                                             "director's comments for children",
                                                             "reserved kind"};
    return pick(kNames, kind);
}

std::string_view subtitleKindToken(SubtitleKind kind) {
    static constexpr std::array<std::string_view, 12> kTokens{"unspecified",
                                                              "normal",
                                                              "large",
                                                              "children",
                                                              "normalCaptions",
                                                              "largeCaptions",
                                                              "childrenCaptions",
                                                              "forced",
                                                              "directorsComments",
                                                              "largeDirectorsComments",
                                                              "childrenDirectorsComments",
                                                              "reserved"};
    return pick(kTokens, kind);
}

std::string_view standardName(VideoStandard standard) {
    return standard == VideoStandard::Pal ? "PAL" : "NTSC";
}

std::string_view aspectName(AspectRatio aspect) {
    return aspect == AspectRatio::SixteenNine ? "16:9" : "4:3";
}

std::string_view displayModesName(DisplayModes modes) {
    static constexpr std::array<std::string_view, 4> kNames{
        "pan & scan or letterbox on 4:3", "pan & scan on 4:3", "letterbox on 4:3", ""};
    return pick(kNames, modes);
}

std::string_view displayModesToken(DisplayModes modes) {
    static constexpr std::array<std::string_view, 4> kTokens{"panScanAndLetterbox", "panScan",
                                                             "letterbox", "none"};
    return pick(kTokens, modes);
}

std::string durationText(std::int64_t ticks) {
    const std::int64_t millis = (ticks * 1000 + kTicksPerSecond / 2) / kTicksPerSecond;
    std::array<char, 48> text{};
    std::snprintf(
        text.data(), text.size(), "%lld:%02lld:%02lld.%03lld",
        static_cast<long long>(millis / 3600000), static_cast<long long>(millis / 60000 % 60),
        static_cast<long long>(millis / 1000 % 60), static_cast<long long>(millis % 1000));
    return text.data();
}

std::string titleDetails(const TitleSetInfo& set, std::size_t chain) {
    const ProgramChain& c = set.chains.at(chain);
    const std::size_t chapters = c.chapters.size();
    std::string text = std::to_string(chapters) + (chapters == 1 ? " chapter, " : " chapters, ");
    text += aspectName(set.video.aspect);
    if (c.audio.empty()) {
        return text + ", no audio";
    }
    text += ", " + std::to_string(c.audio.size()) + " audio: ";
    for (std::size_t i = 0; i < c.audio.size(); ++i) {
        text +=
            (i > 0 ? ", " : "") + audioTrackText(set.audio[static_cast<std::size_t>(c.audio[i])]);
    }
    return text;
}

} // namespace kelm
