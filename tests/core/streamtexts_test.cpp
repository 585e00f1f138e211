// SPDX-License-Identifier: GPL-3.0-or-later
// The words for streams and the one-line details of a title.
#include "core/dvd/streamtexts.h"
#include "core/dvd/titlesetfiles.h"
#include "tests/support/testdvds.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

TEST(StreamTexts, Tracks) {
    struct Case {
        AudioStream stream;
        const char* text;
    };
    const Case cases[] = {
        {{AudioFormat::Ac3, 6, 48000, 0, "en", AudioKind::Normal}, "en AC3 5.1"},
        {{AudioFormat::Mpeg1, 2, 48000, 0, "de", AudioKind::Unspecified}, "de MPEG 2.0"},
        {{AudioFormat::Mpeg2, 8, 48000, 0, "fr", AudioKind::Unspecified}, "fr MPEG-2 7.1"},
        {{AudioFormat::Lpcm, 1, 96000, 24, "", AudioKind::Unspecified}, "LPCM 1.0"},
        {{AudioFormat::Dts, 6, 48000, 0, "ja", AudioKind::DirectorsComments}, "ja DTS 5.1"},
        {{AudioFormat::Sdds, 8, 48000, 0, "it", AudioKind::Unspecified}, "it SDDS 7.1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(audioTrackText(c.stream), c.text);
    }
}

TEST(StreamTexts, Durations) {
    EXPECT_EQ(durationText(0), "0:00:00.000");
    EXPECT_EQ(durationText(kTicksPerSecond * 6730 + 1200), "1:52:10.040"); // one PAL frame
    EXPECT_EQ(durationText(29 * 1001), "0:00:00.968");                     // 29 NTSC frames
    EXPECT_EQ(durationText(kTicksPerSecond * 36000), "10:00:00.000");
}

// The details line of each title of the authored PAL disc.
TEST(StreamTexts, TitleDetails) {
    if (test::testDvdFolder().empty()) {
        GTEST_SKIP() << "the build authored no test DVDs";
    }
    const std::vector<TitleSetFile> sets = readTitleSetsAt(test::testDvdFolder() / "pal.iso");
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(titleDetails(*sets[0].info, 0), "3 chapters, 4:3, 2 audio: en AC3 2.0, de MPEG 2.0");
    EXPECT_EQ(titleDetails(*sets[0].info, 1), "2 chapters, 4:3, 2 audio: en AC3 2.0, de MPEG 2.0");
    EXPECT_EQ(titleDetails(*sets[1].info, 0), "2 chapters, 16:9, 2 audio: en AC3 5.1, fr LPCM 2.0");

    TitleSetInfo silent;
    silent.chains.resize(1);
    silent.chains[0].chapters.resize(1);
    EXPECT_EQ(titleDetails(silent, 0), "1 chapter, 4:3, no audio");
}

} // namespace
} // namespace kelm
