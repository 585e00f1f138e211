// SPDX-License-Identifier: GPL-3.0-or-later
// The predicted file, the capacity of the CDs and the verdict, from the
// calculator's inputs as the window holds them.
#include "core/calc/bitratesheet.h"
#include "core/calc/filefit.h"

#include "core/app/settings.h"
#include "core/common/intconv.h"

#include <gtest/gtest.h>

#include <limits>

namespace kelm {
namespace {

// Each row holds the four text fields, the kbit/s bitrate the calculator gave for them, the frame
// rate, and the expected file, capacity and verdict.
struct FitCase {
    const char* name;
    const char* time;
    const char* ncd;
    const char* size;
    const char* audio;
    std::int32_t bitrate;
    FrameRate rate;
    std::int64_t frames;
    std::int64_t fileBytes;
    std::int64_t capacityBytes;
    bool fits;
    std::int64_t marginBytes;
};

// The case starts from the first-start inputs, so every field except the four text fields keeps
// its first-start value.
BitrateInputs inputs(const FitCase& c) {
    BitrateInputs in = firstStartBitrateInputs();
    in.times = c.time;
    in.ncd = c.ncd;
    in.size = c.size;
    in.audio = c.audio;
    return in;
}

TEST(FileFit, PredictedSizeCapacityAndVerdict) {
    // Each margin is capacity minus file, for example 737,280,000 − 703,414,920 = 33,865,080 for
    // cbr, and a negative margin means the file is too large. In the negative case, the bare "90"
    // gives 8,100,000 frames, which is 324,000 s at 25 fps, so it is read as 90 hours.
    const FitCase cases[] = {
        // The constant-bitrate result 756: 4.6 % of the CD-R left free.
        {"cbr", "1h 45m 30s", "1", "700", "128", 756, kPalFrameRate, 158'250, 703'414'920,
         737'280'000, true, 33'865'080},
        // The same film at NTSC's rate: 189710.29 frames, a started one counting.
        {"cbr ntsc", "1h 45m 30s", "1", "700", "128", 756, kNtscFrameRate, 189'711, 704'169'984,
         737'280'000, true, 33'110'016},
        // Dezara's 858 for 1h 45m 01s on one "700": 43 MB too large.
        {"dezara one cd", "1h 45m 01s", "1", "700", "128", 858, kPalFrameRate, 157'525, 780'530'074,
         737'280'000, false, -43'250'074},
        // Dezara's 3076 for 1h 45m 30s on two "700": a gigabyte too large.
        {"dezara two cds", "1h 45m 30s", "2", "700", "96", 3076, kPalFrameRate, 158'250,
         2'513'794'920, 1'474'560'000, false, -1'039'234'920},
        // 15625 s × (125 × 336 + 26 × 24) is 666,000,000 bytes: full to the byte.
        {"full", "4h 20m 25s", "1", "666", "128", 208, kPalFrameRate, 390'625, 666'000'000,
         666'000'000, true, 0},
        {"one more", "4h 20m 25s", "1", "666", "128", 209, kPalFrameRate, 390'625, 667'953'125,
         666'000'000, false, -1'953'125},
        {"full at ntsc", "4h 20m 25s", "1", "666", "128", 208, kNtscFrameRate, 468'282, 667'863'768,
         666'000'000, false, -1'863'768},
        // A negative result encodes no video: the audio alone does not fit.
        {"negative", "90", "1", "700", "128", -111, kPalFrameRate, 8'100'000, 5'386'176'000,
         737'280'000, false, -4'648'896'000},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<FitReport> fit =
            checkFit(inputs(c), c.bitrate, {c.rate, FrameRateSource::Given});
        ASSERT_TRUE(fit);
        EXPECT_EQ(fit->file.frames, c.frames);
        EXPECT_EQ(fit->file.fileBytes, c.fileBytes);
        // The video, audio and overhead parts add up to the file exactly, so no byte is lost
        // between them in rounding.
        EXPECT_EQ(fit->file.videoBytes + fit->file.audioBytes + fit->file.overheadBytes,
                  c.fileBytes);
        EXPECT_EQ(fit->capacity.bytes, c.capacityBytes);
        EXPECT_EQ(fit->verdict.fits, c.fits);
        EXPECT_EQ(fit->verdict.marginBytes, c.marginBytes);
    }
}

TEST(FileFit, TheBoundaryToTheByte) {
    const std::int64_t capacity = 737'280'000;
    // A file equal to the capacity still fits, and one byte more gives a margin of −1.
    EXPECT_TRUE(fitVerdict(capacity - 1, capacity).fits);
    EXPECT_TRUE(fitVerdict(capacity, capacity).fits);
    EXPECT_FALSE(fitVerdict(capacity + 1, capacity).fits);
    EXPECT_EQ(fitVerdict(capacity + 1, capacity).marginBytes, -1);
    EXPECT_EQ(fitVerdict(capacity, capacity).marginPercent, 0.0L);
    // No CDs hold nothing, and no percentage of nothing is given.
    EXPECT_FALSE(fitVerdict(1, 0).fits);
    EXPECT_EQ(fitVerdict(1, 0).marginPercent, std::nullopt);
    EXPECT_EQ(fitVerdict(1, -737'280'000).marginPercent, std::nullopt);
}

TEST(FileFit, MarginInMegabytesAndPercent) {
    const FitVerdict v = fitVerdict(703'414'920, 737'280'000);
    // Megabytes are millions of bytes rounded to hundredths, so 33,865,080 is 33.865 and shows as
    // 33.87. The percent is 33,865,080 / 737,280,000 ≈ 4.593, which shows as 4.59.
    EXPECT_EQ(megabytesText(v.marginBytes), "33.87");
    EXPECT_EQ(decimalText(*v.marginPercent, 2), "4.59");
    struct Case {
        std::int64_t bytes;
        const char* text;
    };
    const Case cases[] = {
        {0, "0.00"},
        {4'999, "0.00"},
        {5'000, "0.01"},
        {-4'999, "0.00"},
        {-5'000, "-0.01"},
        {1'000'000, "1.00"},
        {-43'250'074, "-43.25"},
        {-1'039'234'920, "-1039.23"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854.78"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854.78"},
    };
    // Halves round away from zero (5,000 bytes is 0.005, shown as 0.01), a negative that rounds to
    // zero shows no minus sign, and the int64 extremes format without overflow.
    for (const Case& c : cases) {
        EXPECT_EQ(megabytesText(c.bytes), c.text) << c.bytes;
    }
    // decimalText likewise drops the sign of a value that rounds to zero.
    EXPECT_EQ(decimalText(-0.001L, 2), "0.00");
}

TEST(FileFit, CapacityOfTheCds) {
    struct Case {
        std::int32_t cds;
        std::int32_t size;
        std::int64_t bytesPerCd;
        std::int64_t bytes;
        std::int32_t minutes; // 0: not a CD-R size
    };
    // Listed CD-R sizes map to fixed byte counts and minutes, for example 700 to 737,280,000 bytes
    // and 80 minutes. Any other size is that many millions of bytes with no disc, and the count
    // multiplies as given, so 0 gives 0 and −1 gives a negative capacity.
    const Case cases[] = {
        {1, 650, 681'984'000, 681'984'000, 74},     {1, 700, 737'280'000, 737'280'000, 80},
        {1, 800, 829'440'000, 829'440'000, 90},     {1, 870, 912'384'000, 912'384'000, 99},
        {3, 700, 737'280'000, 2'211'840'000, 80},   {1, 690, 690'000'000, 690'000'000, 0},
        {2, 4700, 4'700'000'000, 9'400'000'000, 0}, {0, 700, 737'280'000, 0, 80},
        {-1, 700, 737'280'000, -737'280'000, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cds) + " x " + std::to_string(c.size));
        const CdCapacity capacity = cdCapacity(c.cds, c.size);
        EXPECT_EQ(capacity.bytesPerCd, c.bytesPerCd);
        EXPECT_EQ(capacity.bytes, c.bytes);
        EXPECT_EQ(capacity.disc ? capacity.disc->minutes : 0, c.minutes);
    }
    // The product of the largest int32 count and size throws CalcError instead of overflowing.
    EXPECT_THROW(cdCapacity(2'147'483'647, 2'147'483'647), CalcError);
}

TEST(FileFit, ByteCountsBeyond64BitsAreAnError) {
    // 2147483647 hours at 2147483647 kbit/s.
    EXPECT_THROW(predictFile(std::int64_t{2'147'483'647} * 3600, 2'147'483'647, 0, kPalFrameRate),
                 CalcError);
    // The most a running time can be still counts, at a modest bitrate.
    const std::int64_t most = runningSeconds({2'147'483'647, 2'147'483'647, 2'147'483'647});
    // Hours, minutes and seconds each at int32 max give max × (3600 + 60 + 1) seconds, which still
    // fits in 64 bits.
    EXPECT_EQ(most, std::int64_t{2'147'483'647} * 3661);
    // At 1000 kbit/s, even that running time gives a byte count that fits.
    EXPECT_NO_THROW(predictFile(most, 1000, 128, kNtscFrameRate));
}

TEST(FileFit, NothingWithoutARunningTime) {
    BitrateInputs in = firstStartBitrateInputs();
    in.times = "0h 00m 00s";
    // A zero running time gives no report, even with an empty frame-rate choice.
    EXPECT_EQ(checkFit(in, 756, {}), std::nullopt);
    in.times = "1:00:00";
    // "7OO" is written with the letter O; once a running time is set, the conversion error
    // propagates instead of an empty report.
    in.size = "7OO";
    EXPECT_THROW((void)checkFit(in, 756, {}), ConvertError);
}

} // namespace
} // namespace kelm
