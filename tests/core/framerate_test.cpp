// SPDX-License-Identifier: GPL-3.0-or-later
// The frame rate of a title, from the frame-rate bits of its playback time in
// the title file, and the rate of the running time in the running-time field.
#include "core/calc/framerate.h"
#include "core/dvd/titleloader.h"
#include "core/dvd/titlerates.h"
#include "tests/support/ifofile.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

const std::filesystem::path kDvd = std::filesystem::path(KELM_TEST_DATA) / "dvd";

using test::bytesOf;

std::uint32_t be32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b.at(at)} << 24) | (std::uint32_t{b.at(at + 1)} << 16) |
           (std::uint32_t{b.at(at + 2)} << 8) | b.at(at + 3);
}

// Where the frames byte of the first chain's playback time lies: the chain
// table's sector at 0xCC, the chain's offset in its first search pointer,
// the playback time at 4 in the chain.
std::size_t firstFramesByte(const std::vector<std::uint8_t>& ifo) {
    const std::size_t table = std::size_t{be32(ifo, 0xCC)} * 2048;
    return table + be32(ifo, table + 8 + 4) + 4 + 3;
}

TEST(FrameRate, FromThePlaybackTimesFramesByte) {
    struct Case {
        std::uint8_t frames;
        std::optional<FrameRate> rate;
    };
    const Case cases[] = {
        {0x40, kPalFrameRate},  {0x64, kPalFrameRate},  {0x7F, kPalFrameRate},
        {0xC0, kNtscFrameRate}, {0xE9, kNtscFrameRate}, {0x00, std::nullopt},
        {0x24, std::nullopt},   {0x80, std::nullopt},   {0xA9, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frameRateFromPlaybackFrames(c.frames), c.rate) << int(c.frames);
    }
}

TEST(FrameRate, NamesAsTheCommandLineTakesThem) {
    EXPECT_EQ(frameRateFromName("25"), kPalFrameRate);
    EXPECT_EQ(frameRateFromName("29.97"), kNtscFrameRate);
    EXPECT_EQ(frameRateFromName("30"), std::nullopt);
    EXPECT_EQ(frameRateFromName("25 "), std::nullopt);
    EXPECT_EQ(frameRateName(kPalFrameRate), "25");
    EXPECT_EQ(frameRateName(kNtscFrameRate), "29.97");
    EXPECT_EQ(frameRateName({24000, 1001}), "24000/1001");
}

TEST(FrameRate, FixturesCarryTheirTitlesRates) {
    struct Case {
        const char* file;
        std::vector<std::optional<FrameRate>> rates;
    };
    const Case cases[] = {
        {"dvd1/VIDEO_TS/VTS_01_0.IFO", {kPalFrameRate, kPalFrameRate, kPalFrameRate}},
        {"dvd1/VIDEO_TS/VTS_02_0.IFO", {kPalFrameRate}},
        {"dvd2/VIDEO_TS/VTS_01_0.IFO", {kNtscFrameRate}},
        {"shadok1/VIDEO_TS/VTS_08_0.IFO", {kPalFrameRate}},
        {"missing/VTS_01_0.IFO", {}},
    };
    TitleStore store;
    for (const Case& c : cases) {
        const IfoTitles titles = loadIfoTitles(kDvd / c.file, store);
        EXPECT_EQ(titles.frameRates, c.rates) << c.file;
        EXPECT_EQ(titles.frameRates.size(), titles.texts.size()) << c.file;
    }
}

TEST(FrameRate, BitsThatNameNoRate) {
    std::vector<std::uint8_t> ifo = bytesOf(kDvd / "dvd2/VIDEO_TS/VTS_01_0.IFO");
    const std::size_t at = firstFramesByte(ifo);
    ASSERT_EQ(ifo.at(at), 0xC0); // NTSC, frame 00
    TitleStore store;
    for (const std::uint8_t bits : {0x00, 0x80}) {
        ifo[at] = bits;
        const IfoTitles titles = loadIfoTitles(ifo, store);
        ASSERT_EQ(titles.texts, std::vector<std::string>{"0h 00m 07s"});
        EXPECT_EQ(titles.frameRates, std::vector<std::optional<FrameRate>>{std::nullopt});
    }
}

TEST(FrameRate, TheRunningTimesRateByItsText) {
    TitleStore store;
    TitleFrameRates rates;
    rates.add(loadIfoTitles(kDvd / "dvd1/VIDEO_TS/VTS_01_0.IFO", store));
    rates.add(loadIfoTitles(kDvd / "dvd2/VIDEO_TS/VTS_01_0.IFO", store));
    struct Case {
        const char* text;
        FrameRateChoice choice;
    };
    const Case loaded[] = {
        {"0h 01m 05s", {kPalFrameRate, FrameRateSource::TitleFile}},
        {"0h 00m 07s", {kNtscFrameRate, FrameRateSource::TitleFile}},
        // Typed, or a title's text edited: not a title's.
        {"0h 00m 07", {kPalFrameRate, FrameRateSource::Assumed}},
        {"1h 45m 30s", {kPalFrameRate, FrameRateSource::Assumed}},
        {"", {kPalFrameRate, FrameRateSource::Assumed}},
    };
    for (const Case& c : loaded) {
        EXPECT_EQ(rates.choiceFor(c.text), c.choice) << c.text;
    }

    // A PAL title of the same length as the NTSC one: no single rate.
    IfoTitles pal;
    pal.texts = {"0h 00m 07s", "0h 09m 00s"};
    pal.frameRates = {kPalFrameRate, std::nullopt};
    rates.add(pal);
    EXPECT_EQ(rates.choiceFor("0h 00m 07s"),
              (FrameRateChoice{kPalFrameRate, FrameRateSource::TitlesDisagree}));
    EXPECT_EQ(rates.choiceFor("0h 09m 00s"),
              (FrameRateChoice{kPalFrameRate, FrameRateSource::TitleFileUnknown}));

    rates.clear(); // the list emptied
    EXPECT_EQ(rates.choiceFor("0h 00m 07s").source, FrameRateSource::Assumed);
}

} // namespace
} // namespace kelm
