// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dvd/streamtexts.h"

#include <array>
#include <cstdio>

namespace kelm {

namespace {

// What people read and what scripts read for one value, side by side.
struct Words {
    std::string_view name;
    std::string_view token;
};

template <typename Enum, std::size_t N>
const Words& wordsOf(const std::array<Words, N>& table, Enum value) {
    static constexpr Words kNone{};
    const auto index = static_cast<std::size_t>(value);
    return index < N ? table[index] : kNone;
}

// In the order of the enumerations' values.
constexpr std::array<Words, 6> kAudioFormats{{{"AC3", "ac3"},
                                              {"MPEG", "mpeg1"},
                                              {"MPEG-2", "mpeg2"},
                                              {"LPCM", "lpcm"},
                                              {"DTS", "dts"},
                                              {"SDDS", "sdds"}}};
constexpr std::array<Words, 6> kAudioKinds{
    {{"", "unspecified"},
     {"normal", "normal"},
     {"visually impaired", "visuallyImpaired"},
     {"director's comments", "directorsComments"},
     {"alternate director's comments", "alternateDirectorsComments"},
     {"reserved kind", "reserved"}}};
constexpr std::array<Words, 12> kSubtitleKinds{
    {{"", "unspecified"},
     {"normal", "normal"},
     {"large", "large"},
     {"for children", "children"},
     {"captions", "normalCaptions"},
     {"large captions", "largeCaptions"},
     {"captions for children", "childrenCaptions"},
     {"forced", "forced"},
     {"director's comments", "directorsComments"},
     {"large director's comments", "largeDirectorsComments"},
     {"director's comments for children", "childrenDirectorsComments"},
     {"reserved kind", "reserved"}}};
constexpr std::array<Words, 4> kDisplayModes{
    {{"pan & scan or letterbox on 4:3", "panScanAndLetterbox"},
     {"pan & scan on 4:3", "panScan"},
     {"letterbox on 4:3", "letterbox"},
     {"", "none"}}};

} // namespace

std::string_view audioFormatName(AudioFormat format) {
    return wordsOf(kAudioFormats, format).name;
}

std::string_view audioFormatToken(AudioFormat format) {
    return wordsOf(kAudioFormats, format).token;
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
    return wordsOf(kAudioKinds, kind).name;
}

std::string_view audioKindToken(AudioKind kind) {
    return wordsOf(kAudioKinds, kind).token;
}

std::string_view subtitleKindName(SubtitleKind kind) {
    return wordsOf(kSubtitleKinds, kind).name;
}

std::string_view subtitleKindToken(SubtitleKind kind) {
    return wordsOf(kSubtitleKinds, kind).token;
}

std::string_view standardName(VideoStandard standard) {
    return standard == VideoStandard::Pal ? "PAL" : "NTSC";
}

std::string_view aspectName(AspectRatio aspect) {
    return aspect == AspectRatio::SixteenNine ? "16:9" : "4:3";
}

std::string_view displayModesName(DisplayModes modes) {
    return wordsOf(kDisplayModes, modes).name;
}

std::string_view displayModesToken(DisplayModes modes) {
    return wordsOf(kDisplayModes, modes).token;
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
