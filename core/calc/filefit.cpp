// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc/filefit.h"

#include "core/calc/bytecount.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace kelm {

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

} // namespace

FilePrediction predictFile(std::int64_t seconds, std::int32_t videoKbps, std::int32_t audioKbps,
                           const FrameRate& rate) {
    FilePrediction p;
    p.seconds = seconds;
    p.frameRate = rate;
    // A negative bitrate encodes nothing; counting it below zero would
    // subtract bytes from the rest of the file.
    p.videoKbps = std::max(videoKbps, 0);
    p.audioKbps = std::max(audioKbps, 0);
    p.frames = divideUp(checkedMul(seconds, rate.numerator), rate.denominator);
    p.audioChunks = seconds;
    p.videoBytes = checkedMul(checkedMul(p.videoKbps, kBytesPerKbitSecond), seconds);
    p.audioBytes = checkedMul(checkedMul(p.audioKbps, kBytesPerKbitSecond), seconds);
    p.chunks = checkedAdd(p.frames, p.audioChunks);
    p.overheadBytes = checkedMul(p.chunks, kAviChunkBytes);
    p.fileBytes = checkedAdd(checkedAdd(p.videoBytes, p.audioBytes), p.overheadBytes);
    return p;
}

CdCapacity cdCapacity(std::int32_t cds, std::int32_t sizeMb) {
    CdCapacity c;
    c.cds = cds;
    c.sizeMb = sizeMb;
    const auto disc = std::find_if(kCdSizes.begin(), kCdSizes.end(),
                                   [&](const CdSize& d) { return d.sizeMb == sizeMb; });
    if (disc != kCdSizes.end()) {
        c.disc = *disc;
        c.bytesPerCd = checkedMul(disc->sectors, kCdSectorBytes);
    } else {
        c.bytesPerCd = checkedMul(sizeMb, kBytesPerMb);
    }
    c.bytes = checkedMul(cds, c.bytesPerCd);
    return c;
}

FitVerdict fitVerdict(std::int64_t fileBytes, std::int64_t capacityBytes) {
    FitVerdict v;
    v.fits = fileBytes <= capacityBytes;
    if (fileBytes < 0 && capacityBytes > kMax + fileBytes) {
        byteCountOutOfRange();
    }
    if (fileBytes > 0 && capacityBytes < kMin + fileBytes) {
        byteCountOutOfRange();
    }
    v.marginBytes = capacityBytes - fileBytes;
    v.marginMb = static_cast<long double>(v.marginBytes) / kBytesPerMb;
    if (capacityBytes > 0) {
        v.marginPercent =
            static_cast<long double>(v.marginBytes) * 100 / static_cast<long double>(capacityBytes);
    }
    return v;
}

std::string megabytesText(std::int64_t bytes) {
    constexpr std::int64_t kHundredth = kBytesPerMb / 100;
    std::int64_t hundredths = bytes / kHundredth;
    const std::int64_t rest = bytes % kHundredth;
    if (rest >= kHundredth / 2) {
        ++hundredths;
    } else if (rest <= -kHundredth / 2) {
        --hundredths;
    }
    const std::int64_t whole = hundredths / 100;
    const std::int64_t part = hundredths % 100;
    std::string text = hundredths < 0 ? "-" : "";
    text += std::to_string(whole < 0 ? -whole : whole) + ".";
    const std::int64_t digits = part < 0 ? -part : part;
    text += (digits < 10 ? "0" : "") + std::to_string(digits);
    return text;
}

std::string decimalText(long double value, int decimals) {
    char text[128];
    const auto [end, ec] =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) {
        return "?";
    }
    std::string shown(text, end);
    // "-0.00" for a value that only rounds to zero reads as a loss: show "0.00".
    if (shown.find_first_not_of("-0.") == std::string::npos && shown.front() == '-') {
        shown.erase(0, 1);
    }
    return shown;
}

} // namespace kelm
