// SPDX-License-Identifier: GPL-3.0-or-later
// Bits per pixel and its bands, exact at every band edge.
#include "core/calc/bitsperpixel.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

TEST(BitsPerPixel, BandsAndTheirEdges) {
    struct Case {
        FrameSize size;
        // In kbit/s: 1000 here over 500 x 400 pixels at 25 fps is 1000000 / 5000000 = 0.200.
        std::int32_t bitrate;
        FrameRate rate;
        BppBand band;
        const char* text;
    };
    // 500 x 400 at 25 fps: bits per pixel = bitrate / 5000.
    const FrameSize pal{500, 400};
    // 1001 x 100 at 30000/1001 fps: bits per pixel = bitrate / 3000.
    const FrameSize ntsc{1001, 100};
    // Edges as the cases place them: 0.18, 0.20 and 0.26 open their bands, while 0.22, 0.28 and
    // 0.30 close theirs; so 1101 / 5000 = 0.2202 is already between CDs, although its text reads
    // 0.220.
    const Case cases[] = {
        {pal, 899, kPalFrameRate, BppBand::Blocky, "0.179 bits per pixel: blocky (below 0.18)"},
        {pal, 900, kPalFrameRate, BppBand::BelowOneCd,
         "0.180 bits per pixel: between blocky and one CD (0.18 to 0.20)"},
        {pal, 999, kPalFrameRate, BppBand::BelowOneCd,
         "0.199 bits per pixel: between blocky and one CD (0.18 to 0.20)"},
        {pal, 1000, kPalFrameRate, BppBand::OneCd, "0.200 bits per pixel: one CD (0.20 to 0.22)"},
        {pal, 1100, kPalFrameRate, BppBand::OneCd, "0.220 bits per pixel: one CD (0.20 to 0.22)"},
        {pal, 1101, kPalFrameRate, BppBand::BetweenCds,
         "0.220 bits per pixel: between one and two CDs (0.22 to 0.26)"},
        {pal, 1299, kPalFrameRate, BppBand::BetweenCds,
         "0.259 bits per pixel: between one and two CDs (0.22 to 0.26)"},
        {pal, 1300, kPalFrameRate, BppBand::TwoCds, "0.260 bits per pixel: two CDs (0.26 to 0.28)"},
        {pal, 1400, kPalFrameRate, BppBand::TwoCds, "0.280 bits per pixel: two CDs (0.26 to 0.28)"},
        {pal, 1401, kPalFrameRate, BppBand::AboveTwoCds,
         "0.280 bits per pixel: between two CDs and wasted (0.28 to 0.30)"},
        {pal, 1500, kPalFrameRate, BppBand::AboveTwoCds,
         "0.300 bits per pixel: between two CDs and wasted (0.28 to 0.30)"},
        {pal, 1501, kPalFrameRate, BppBand::Wasted, "0.300 bits per pixel: wasted (above 0.30)"},
        {ntsc, 599, kNtscFrameRate, BppBand::BelowOneCd,
         "0.199 bits per pixel: between blocky and one CD (0.18 to 0.20)"},
        {ntsc, 600, kNtscFrameRate, BppBand::OneCd, "0.200 bits per pixel: one CD (0.20 to 0.22)"},
        {ntsc, 901, kNtscFrameRate, BppBand::Wasted, "0.300 bits per pixel: wasted (above 0.30)"},
        // The first-start frame size of a PAL film at the constant-bitrate example.
        {{600, 432},
         756,
         kPalFrameRate,
         BppBand::Blocky,
         "0.116 bits per pixel: blocky (below 0.18)"},
        {{720, 576},
         10000,
         kPalFrameRate,
         BppBand::Wasted,
         "0.964 bits per pixel: wasted (above 0.30)"},
        // The largest inputs stay exact.
        {{2'147'483'647, 2'147'483'647},
         2'147'483'647,
         kNtscFrameRate,
         BppBand::Blocky,
         "0.000 bits per pixel: blocky (below 0.18)"},
        {{1, 1},
         2'147'483'647,
         kNtscFrameRate,
         BppBand::Wasted,
         "71654371021.566 bits per pixel: wasted (above 0.30)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.width) + " x " + std::to_string(c.size.height) + " at " +
                     std::to_string(c.bitrate));
        // Bits per pixel is bitrate x 1000 over width x height x frame rate; 1 x 1 at 2147483647
        // kbit/s and 30000/1001 fps gives 2147483647000 x 1001 / 30000 = 71654371021.5667.
        const std::optional<BitsPerPixel> bpp = bitsPerPixel(c.size, c.bitrate, c.rate);
        ASSERT_TRUE(bpp);
        // The band is judged on the exact value, not on the three-decimal text.
        EXPECT_EQ(bpp->band, c.band);
        // The text truncates rather than rounds: 899 / 5000 = 0.1798 reads 0.179, and 756 kbit/s
        // at 600 x 432 x 25 gives 0.1166, read as 0.116.
        EXPECT_EQ(bitsPerPixelText(*bpp), c.text);
    }
}

// A bitrate, width or height of zero or below each gives no value.
TEST(BitsPerPixel, NoneWithoutABitrateOrAPicture) {
    EXPECT_EQ(bitsPerPixel({600, 432}, 0, kPalFrameRate), std::nullopt);
    EXPECT_EQ(bitsPerPixel({600, 432}, -111, kPalFrameRate), std::nullopt);
    EXPECT_EQ(bitsPerPixel({0, 432}, 756, kPalFrameRate), std::nullopt);
    EXPECT_EQ(bitsPerPixel({600, -432}, 756, kPalFrameRate), std::nullopt);
}

} // namespace
} // namespace kelm
