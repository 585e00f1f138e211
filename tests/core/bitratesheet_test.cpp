// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet: its steps follow the formulas to their result, its key lines
// carry the numbers scripts read, and it says where the frame rate came from.
#include "core/calc/bitratesheet.h"

#include "core/app/settings.h"
#include "core/common/intconv.h"
#include "tests/data/bitratecases.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelm {
namespace {

// Starts from the first-start inputs, so every field a case leaves alone, such as the frame-size
// page's osx and pg, keeps its first-start value; the method is stored as the enum's integer
// value.
BitrateInputs inputsOf(const test::BitrateCase& c) {
    BitrateInputs in = firstStartBitrateInputs();
    in.times = c.time;
    in.ncd = c.cds;
    in.size = c.size;
    in.audio = c.audio;
    in.algorithm = static_cast<int>(c.dezara ? BitrateMethod::Dezara : BitrateMethod::Cbr);
    in.options = {c.format, c.movement, c.brightness};
    return in;
}

// Whole-line equality, so an expected line must match the sheet to the last character.
bool has(const BitrateSheet& sheet, const std::string& line) {
    return std::find(sheet.lines.begin(), sheet.lines.end(), line) != sheet.lines.end();
}

// The leading newline puts the sheet's first line on a line of its own in a failure message.
std::string shown(const BitrateSheet& sheet) {
    return "\n" + sheetText(sheet);
}

TEST(BitrateSheet, EveryWorkedExampleEndsAtItsResult) {
    for (const test::BitrateCase& c : test::kBitrateCases) {
        SCOPED_TRACE(c.name);
        // Passing the case's own result as the bitrate to judge, with no frame-rate information,
        // is what keeps any 'bitrate judged' line off the sheet.
        const std::optional<BitrateSheet> sheet = makeBitrateSheet(inputsOf(c), c.result, {});
        ASSERT_TRUE(sheet);
        EXPECT_TRUE(has(*sheet, "result: " + std::to_string(c.result) + " kbit/s"))
            << shown(*sheet);
        // The result judged is the formula's: no line says otherwise.
        for (const std::string& line : sheet->lines) {
            EXPECT_FALSE(line.starts_with("bitrate judged")) << line;
        }
        ASSERT_TRUE(sheet->fit);
        EXPECT_EQ(sheet->fit->bitrate, c.result);
    }
}

TEST(BitrateSheet, KeyLinesOfTheConstantBitrateExample) {
    // Traced: 700 x 1000 kB over 6330 s is 110.58 kB/s, times 8 is 884.68 kbit/s, truncated to
    // 884, and less 128 of audio gives 756.
    const test::BitrateCase& c = test::kBitrateCases[0]; // 1h 45m 30s, 1 x 700, audio 128
    const std::optional<BitrateSheet> sheet = makeBitrateSheet(inputsOf(c), 756, {});
    ASSERT_TRUE(sheet);
    for (const char* line : {
             "method: Normal (CBR)",
             "B = ncd x size x 1000 = 1 x 700 x 1000 = 700000 kB (the formula counts 1000 kB a "
             "MB; 32-bit integers)",
             "T = H x 3600 + M x 60 + S = 1 x 3600 + 45 x 60 + 30 = 6330 s (3600 s an hour, 60 s "
             "a minute)",
             "x = B / T x 8 = 884.676145 kbit/s (8 bits a byte)",
             "v = x truncated toward zero = 884 kbit/s",
             "v - audio = 884 - 128 = 756 kbit/s (audio from the audio field)",
             "result: 756 kbit/s",
             "frame rate: 25 fps (PAL), assumed: the running time did not come from a title file",
             "frames = 6330 s x 25 fps = 158250",
             "file size: 703414920 bytes",
             "capacity: 737280000 bytes (1 x 737280000)",
             "fits: yes",
         }) {
        EXPECT_TRUE(has(*sheet, line)) << line << shown(*sheet);
    }
    // The free space is 737280000 - 703414920 = 33865080 bytes, which is 33.87 MB at 1000000 bytes
    // a MB and 4.59 % of 737280000.
    EXPECT_NE(shown(*sheet).find("= 33.87 MB = 4.59 % of the capacity (left free)"),
              std::string::npos)
        << shown(*sheet);
}

TEST(BitrateSheet, KeyLinesOfADezaraExampleThatDoesNotFit) {
    const test::BitrateCase& c = test::kBitrateCases[4]; // 1h 45m 01s, 1 x 700, audio 128
    // Guards the table row, so a changed expectation fails here rather than as many missing lines.
    ASSERT_EQ(c.result, 858);
    // A title-file NTSC rate replaces the assumed PAL rate: 6301 s x 30000 / 1001 = 188841.16
    // frames, rounded up to 188842.
    const std::optional<BitrateSheet> sheet =
        makeBitrateSheet(inputsOf(c), 858, {kNtscFrameRate, FrameRateSource::TitleFile});
    ASSERT_TRUE(sheet);
    for (const char* line : {
             "method: Dezara",
             "m = H x 60 + M = 1 x 60 + 45 + 1 (S = 1: a started minute counts whole) = 106 min",
             "N = g x 1000 - A x m = 700 x 1000 - 960 x 106 = 598240",
             "r = osx x pg / 100 = 800 x 75 / 100 = 600 px (the frame-size page's display width "
             "and percentage; at most 720)",
             "duration, m = 106 (103 to 122 min): d -200 = 2058",
             "capacity, g = 700 MB (660 to 709 MB): d replaced by f +100 = 858",
             "limits: not below f = 758, not above 10000 = 858",
             "frame rate: 30000/1001 = 29.97 fps (NTSC), from the title file (the frame-rate "
             "bits of the title's playback time)",
             "frames = 6301 s x 30000 / 1001 fps, a started frame counting whole = 188842",
             "fits: no",
         }) {
        EXPECT_TRUE(has(*sheet, line)) << line << shown(*sheet);
    }
}

TEST(BitrateSheet, ABitrateOtherThanTheFormulasIsSaidSo) {
    BitrateInputs in = inputsOf(test::kBitrateCases[0]);
    // 700 differs from the formula's 756, so the sheet names both and the fit check uses the given
    // 700.
    const std::optional<BitrateSheet> typed = makeBitrateSheet(in, 700, {});
    ASSERT_TRUE(typed);
    EXPECT_TRUE(has(*typed, "bitrate judged: 700 kbit/s, as given (the formula gives 756)"))
        << shown(*typed);
    EXPECT_EQ(typed->fit->bitrate, 700);

    // With no method selected the formula is skipped, yet the given bitrate is still judged and a
    // fit verdict still made.
    in.algorithm = -1;
    const std::optional<BitrateSheet> none = makeBitrateSheet(in, 700, {});
    ASSERT_TRUE(none);
    EXPECT_TRUE(has(*none, "method: none selected, so no formula runs"));
    EXPECT_TRUE(has(*none, "bitrate judged: 700 kbit/s, as given"));
    EXPECT_TRUE(none->fit);
}

TEST(BitrateSheet, FailsAndStopsAsTheFormulasDo) {
    BitrateInputs in = inputsOf(test::kBitrateCases[3]); // Dezara
    in.times = "abc";
    // A running time with no digits gives no sheet rather than an error.
    EXPECT_EQ(makeBitrateSheet(in, 0, {}), std::nullopt);
    in.times = "1:00:00";
    // With a valid time the Dezara formula reaches osx, and its bad text comes out as a
    // ConvertError naming that field.
    in.osx = "wide";
    try {
        (void)makeBitrateSheet(in, 0, {});
        ADD_FAILURE() << "no error for osx";
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.field(), "osx");
    }
    in = inputsOf(test::kBitrateCases[0]);
    // 1193046 x 3600 + 28 x 60 + 16 = 4294967296, exactly 2^32.
    in.times = "1193046:28:16"; // wraps to 0 seconds: no result in range
    EXPECT_THROW((void)makeBitrateSheet(in, 0, {}), CalcError);
}

// Two maximal 32-bit counts multiply past what 64-bit byte counts hold; the sheet still comes
// back, but with no fit.
TEST(BitrateSheet, ByteCountsBeyond64BitsGiveNoVerdict) {
    BitrateInputs in = inputsOf(test::kBitrateCases[0]);
    in.ncd = "2147483647";
    in.size = "2147483647";
    in.algorithm = -1;
    const std::optional<BitrateSheet> sheet = makeBitrateSheet(in, 756, {});
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->fit);
    EXPECT_EQ(sheet->lines.back(),
              "file size: out of range (beyond 64-bit byte counts): no prediction");
}

TEST(BitrateSheet, TheRunningTimeTextIsNeverEchoed) {
    // A text with a terminal escape and bytes that are not UTF-8: only its
    // numbers reach the sheet, so no line can drive a terminal.
    BitrateInputs in = inputsOf(test::kBitrateCases[0]);
    // The escape and the non-UTF-8 bytes hold no digits, so the digit runs are still 1, 45 and 30
    // and the result stays 756.
    in.times = std::string("1h\x1b[H 45m\xff\xfe 30s\r\n");
    const std::optional<BitrateSheet> sheet = makeBitrateSheet(in, 756, {});
    ASSERT_TRUE(sheet);
    for (const std::string& line : sheet->lines) {
        // Only printable ASCII passes; the 0xff and 0xfe bytes fail whether char is signed or not.
        EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char ch) {
            return ch >= 0x20 && ch < 0x7f;
        })) << line;
    }
    EXPECT_TRUE(has(*sheet, "running time: H = 1 h, M = 45 min, S = 30 s (the first three runs "
                            "of digits of the running-time field)"));
}

} // namespace
} // namespace kelm
