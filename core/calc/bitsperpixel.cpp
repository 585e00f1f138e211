// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc/bitsperpixel.h"

namespace kelm {

namespace {

// The band edges in hundredths of a bit.
constexpr std::int64_t kBlockyBelow = 18;
constexpr std::int64_t kOneCdFrom = 20;
constexpr std::int64_t kOneCdTo = 22;
constexpr std::int64_t kTwoCdsFrom = 26;
constexpr std::int64_t kTwoCdsTo = 28;
constexpr std::int64_t kWastedAbove = 30;

// Compares bits per pixel with hundredths/100 exactly: the bits of a second
// (× 100) against hundredths × pixels of a second. The products are whole
// numbers; in long double they are exact up to 2^64, and a product beyond
// that dwarfs the other side, which stays below 2^58.
int compareWithEdge(std::int32_t bitrateKbps, const FrameSize& size, const FrameRate& rate,
                    std::int64_t hundredths) {
    const long double bits = static_cast<long double>(bitrateKbps) * 1000 * 100 * rate.denominator;
    const long double pixels =
        static_cast<long double>(size.width) * size.height * rate.numerator * hundredths;
    return bits < pixels ? -1 : (bits > pixels ? 1 : 0);
}

} // namespace

std::optional<BitsPerPixel> bitsPerPixel(const FrameSize& size, std::int32_t bitrateKbps,
                                         const FrameRate& rate) {
    if (bitrateKbps <= 0 || size.width <= 0 || size.height <= 0) {
        return std::nullopt;
    }
    BitsPerPixel bpp;
    bpp.value = static_cast<long double>(bitrateKbps) * 1000 * rate.denominator /
                (static_cast<long double>(size.width) * size.height * rate.numerator);
    // Thousandths, cut exactly: the bits of a second stay below 2^61; pixels
    // of a second beyond that give 0.
    const std::int64_t bits = std::int64_t{bitrateKbps} * 1000 * 1000 * rate.denominator;
    const long double pixels = static_cast<long double>(size.width) * size.height * rate.numerator;
    bpp.thousandths = pixels > static_cast<long double>(bits)
                          ? 0
                          : bits / (std::int64_t{size.width} * size.height * rate.numerator);
    const auto cmp = [&](std::int64_t edge) {
        return compareWithEdge(bitrateKbps, size, rate, edge);
    };
    if (cmp(kBlockyBelow) < 0) {
        bpp.band = BppBand::Blocky;
    } else if (cmp(kOneCdFrom) < 0) {
        bpp.band = BppBand::BelowOneCd;
    } else if (cmp(kOneCdTo) <= 0) {
        bpp.band = BppBand::OneCd;
    } else if (cmp(kTwoCdsFrom) < 0) {
        bpp.band = BppBand::BetweenCds;
    } else if (cmp(kTwoCdsTo) <= 0) {
        bpp.band = BppBand::TwoCds;
    } else if (cmp(kWastedAbove) <= 0) {
        bpp.band = BppBand::AboveTwoCds;
    } else {
        bpp.band = BppBand::Wasted;
    }
    return bpp;
}

std::string bppBandText(BppBand band) {
    switch (band) {
    case BppBand::Blocky:
        return "blocky (below 0.18)";
    case BppBand::BelowOneCd:
        return "between blocky and one CD (0.18 to 0.20)";
    case BppBand::OneCd:
        return "one CD (0.20 to 0.22)";
    case BppBand::BetweenCds:
        return "between one and two CDs (0.22 to 0.26)";
    case BppBand::TwoCds:
        return "two CDs (0.26 to 0.28)";
    case BppBand::AboveTwoCds:
        return "between two CDs and wasted (0.28 to 0.30)";
    case BppBand::Wasted:
        break;
    }
    return "wasted (above 0.30)";
}

std::string bitsPerPixelText(const BitsPerPixel& bpp) {
    const std::string digits = std::to_string(bpp.thousandths % 1000);
    return std::to_string(bpp.thousandths / 1000) + "." + std::string(3 - digits.size(), '0') +
           digits + " bits per pixel: " + bppBandText(bpp.band);
}

} // namespace kelm
