// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dvd/titlecontents.h"

#include "core/dvd/chapters.h"

namespace kelm {

namespace {

constexpr int kStereoChannels = 2;

} // namespace

TitleContents titleContents(const TitleSetInfo& set, std::size_t chain) {
    TitleContents contents;
    const ProgramChain& c = set.chains.at(chain);
    for (const int stream : c.audio) {
        if (stream >= 0 && static_cast<std::size_t>(stream) < set.audio.size()) {
            contents.audio.push_back(set.audio[static_cast<std::size_t>(stream)]);
        }
    }
    for (const int stream : c.subtitles) {
        if (stream >= 0 && static_cast<std::size_t>(stream) < set.subtitles.size()) {
            contents.subtitles.push_back(set.subtitles[static_cast<std::size_t>(stream)]);
        }
    }
    contents.chapters = chapterSeconds(c);
    return contents;
}

std::optional<AudioTrack> keptTrack(const AudioStream& stream) {
    const bool stereo = stream.channels <= kStereoChannels;
    AudioTrack track;
    switch (stream.format) {
    case AudioFormat::Ac3:
        track.codec = AudioCodec::Ac3;
        track.kbps = stereo ? 224 : 448;
        return track;
    case AudioFormat::Dts:
        track.codec = AudioCodec::Dts;
        track.kbps = 768;
        return track;
    case AudioFormat::Mpeg1:
    case AudioFormat::Mpeg2:
        track.codec = AudioCodec::Mp2;
        track.kbps = stereo ? 224 : 384;
        return track;
    case AudioFormat::Lpcm:
        track.codec = AudioCodec::Lpcm;
        track.lpcm = {stream.channels, stream.sampleRate, stream.lpcmBits};
        track.kbps = static_cast<std::int32_t>(lpcmBytesPerSecond(track.lpcm) * 8 / 1000);
        return track;
    case AudioFormat::Sdds:
        break;
    }
    return std::nullopt;
}

} // namespace kelm
