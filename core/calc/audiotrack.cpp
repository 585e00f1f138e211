// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc/audiotrack.h"

#include "core/calc/bytecount.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <vector>

namespace kelm {

namespace {

// Samples in one packet of each encoded or kept codec.
constexpr std::int64_t kMp3FrameSamples = 1152;
constexpr std::int64_t kAacFrameSamples = 1024;
constexpr std::int64_t kAc3FrameSamples = 1536;
constexpr std::int64_t kDtsFrameSamples = 512;
// Vorbis codes long blocks of 2048 samples (1024 new ones a packet) and
// short blocks of 256 at transients, each short block a packet of its own;
// a click every half second added 42 % packets to libvorbis's stream, so
// half as many again are counted: a packet every 1024 × 2/3 samples.
constexpr std::int64_t kVorbisPeriodSamples = 2048;
constexpr std::int64_t kVorbisPeriodPackets = 3;

bool listed(std::span<const std::int32_t> rates, std::int32_t kbps) {
    return std::find(rates.begin(), rates.end(), kbps) != rates.end();
}

std::optional<DtsRate> dtsRate(std::int32_t kbps) {
    for (const DtsRate& rate : kDtsRates) {
        if (rate.nominalKbps == kbps) {
            return rate;
        }
    }
    return std::nullopt;
}

std::optional<std::int32_t> number(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string_view> fields(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t colon = text.find(':'); colon != std::string_view::npos;
         colon = text.find(':', start)) {
        out.push_back(text.substr(start, colon - start));
        start = colon + 1;
    }
    out.push_back(text.substr(start));
    return out;
}

std::string list(std::span<const std::int32_t> rates) {
    std::string text;
    for (std::int32_t rate : rates) {
        text += (text.empty() ? "" : ", ") + std::to_string(rate);
    }
    return text;
}

} // namespace

const AudioCodecInfo& audioCodecInfo(AudioCodec codec) {
    for (const AudioCodecInfo& info : kAudioCodecs) {
        if (info.codec == codec) {
            return info;
        }
    }
    return kAudioCodecs.front();
}

std::int64_t lpcmBytesPerSecond(const LpcmFormat& format) {
    // A container stores whole bytes a sample: 20 bits take three.
    const std::int64_t sampleBytes = (std::int64_t{format.bits} + 7) / 8;
    return checkedMul(checkedMul(format.channels, format.sampleRate), sampleBytes);
}

std::int64_t audioPacketBytes(const AudioTrack& track) {
    switch (track.codec) {
    case AudioCodec::Mp3:
    case AudioCodec::Mp2:
        // 1152 samples at 48 kHz are 24 ms: kbps × 1000 ÷ 8 × 0.024, never padded.
        return std::int64_t{track.kbps} * kMp3FrameSamples * 1000 / 8 / kAudioSampleRate;
    case AudioCodec::Ac3:
        return std::int64_t{track.kbps} * kAc3FrameSamples * 1000 / 8 / kAudioSampleRate;
    case AudioCodec::Dts:
        return dtsRate(track.kbps) ? dtsRate(track.kbps)->frameBytes : 0;
    case AudioCodec::Lpcm:
        return kLpcmPacketBytes;
    default:
        return 0;
    }
}

AudioLoad audioLoad(const AudioTrack& track, std::int64_t milliseconds) {
    AudioLoad load;
    std::int64_t samplesPerPacket = 0;
    switch (track.codec) {
    case AudioCodec::Mp3:
    case AudioCodec::Mp3Vbr:
    case AudioCodec::Mp2:
        samplesPerPacket = kMp3FrameSamples;
        break;
    case AudioCodec::Aac:
        samplesPerPacket = kAacFrameSamples;
        break;
    case AudioCodec::Ac3:
        samplesPerPacket = kAc3FrameSamples;
        break;
    case AudioCodec::Dts:
        samplesPerPacket = kDtsFrameSamples;
        break;
    case AudioCodec::Vorbis:
        load.periodNumerator = kVorbisPeriodSamples;
        load.periodDenominator = kVorbisPeriodPackets * kAudioSampleRate;
        break;
    case AudioCodec::Lpcm: {
        const std::int64_t perSecond = lpcmBytesPerSecond(track.lpcm);
        load.bytes = divideUp(checkedMul(perSecond, milliseconds), 1000);
        load.packets = divideUp(load.bytes, kLpcmPacketBytes);
        load.periodNumerator = kLpcmPacketBytes;
        load.periodDenominator = std::max<std::int64_t>(perSecond, 1);
        return load;
    }
    }
    if (samplesPerPacket != 0) {
        load.periodNumerator = samplesPerPacket;
        load.periodDenominator = kAudioSampleRate;
    }
    // Packets = seconds ÷ period, a started packet counting whole.
    load.packets = divideUp(checkedMul(milliseconds, load.periodDenominator),
                            checkedMul(1000, load.periodNumerator));
    if (audioCodecInfo(track.codec).fixedPacketSize) {
        load.bytes = checkedMul(load.packets, audioPacketBytes(track));
    } else {
        load.bytes =
            divideUp(checkedMul(checkedMul(std::max(track.kbps, 0), 125), milliseconds), 1000);
    }
    return load;
}

std::optional<std::string> audioTrackProblem(const AudioTrack& track) {
    const std::string name(audioCodecInfo(track.codec).name);
    switch (track.codec) {
    case AudioCodec::Mp3:
        if (!listed(kMp3Bitrates, track.kbps)) {
            return "MP3 at a constant bitrate is one of " + list(kMp3Bitrates) + " kbit/s";
        }
        break;
    case AudioCodec::Mp3Vbr:
        if (track.kbps < kMp3Bitrates.front() || track.kbps > kMp3Bitrates.back()) {
            return "the average of MP3 at a variable bitrate lies from " +
                   std::to_string(kMp3Bitrates.front()) + " to " +
                   std::to_string(kMp3Bitrates.back()) + " kbit/s";
        }
        break;
    case AudioCodec::Aac:
    case AudioCodec::Vorbis:
        if (track.kbps < 1 || track.kbps > 9999) {
            return name + " takes a bitrate from 1 to 9999 kbit/s";
        }
        break;
    case AudioCodec::Ac3:
        if (!listed(kAc3Bitrates, track.kbps)) {
            return "AC3 is one of " + list(kAc3Bitrates) + " kbit/s";
        }
        break;
    case AudioCodec::Mp2:
        if (!listed(kMp2Bitrates, track.kbps)) {
            return "MPEG audio (MP2) is one of " + list(kMp2Bitrates) + " kbit/s";
        }
        break;
    case AudioCodec::Dts:
        if (!dtsRate(track.kbps)) {
            return "a DVD's DTS is 768 or 1536 kbit/s";
        }
        break;
    case AudioCodec::Lpcm:
        if (track.lpcm.channels < 1 || track.lpcm.channels > 8) {
            return "LPCM has 1 to 8 channels";
        }
        if (track.lpcm.sampleRate != 48'000 && track.lpcm.sampleRate != 96'000) {
            return "a DVD's LPCM is sampled at 48000 or 96000 Hz";
        }
        if (track.lpcm.bits != 16 && track.lpcm.bits != 20 && track.lpcm.bits != 24) {
            return "a DVD's LPCM has 16, 20 or 24 bits a sample";
        }
        break;
    }
    return std::nullopt;
}

ParsedAudioTrack parseAudioTrack(std::string_view text) {
    ParsedAudioTrack parsed;
    const std::vector<std::string_view> parts = fields(text);
    const auto info =
        std::find_if(kAudioCodecs.begin(), kAudioCodecs.end(),
                     [&](const AudioCodecInfo& c) { return c.name == parts.front(); });
    if (info == kAudioCodecs.end()) {
        return parsed;
    }
    AudioTrack track;
    track.codec = info->codec;
    if (track.codec == AudioCodec::Lpcm) {
        if (parts.size() != 4) {
            return parsed;
        }
        const auto channels = number(parts[1]);
        const auto rate = number(parts[2]);
        const auto bits = number(parts[3]);
        if (!channels || !rate || !bits) {
            return parsed;
        }
        track.lpcm = {*channels, *rate, *bits};
        if (const auto problem = audioTrackProblem(track)) {
            parsed.problem = *problem;
            return parsed;
        }
        track.kbps = static_cast<std::int32_t>(lpcmBytesPerSecond(track.lpcm) * 8 / 1000);
    } else {
        if (parts.size() != 2) {
            return parsed;
        }
        const auto kbps = number(parts[1]);
        if (!kbps) {
            return parsed;
        }
        track.kbps = *kbps;
        if (const auto problem = audioTrackProblem(track)) {
            parsed.problem = *problem;
            return parsed;
        }
    }
    parsed.track = track;
    return parsed;
}

std::string audioTrackText(const AudioTrack& track) {
    const AudioCodecInfo& info = audioCodecInfo(track.codec);
    if (track.codec == AudioCodec::Lpcm) {
        return std::string(info.label) + ", " + std::to_string(track.lpcm.channels) +
               " channels at " + std::to_string(track.lpcm.sampleRate) + " Hz, " +
               std::to_string(track.lpcm.bits) + " bits (" + std::to_string(track.kbps) +
               " kbit/s)";
    }
    return std::string(info.label) + " at " + std::to_string(track.kbps) + " kbit/s";
}

} // namespace kelm
