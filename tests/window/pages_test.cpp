// SPDX-License-Identifier: GPL-3.0-or-later
// The frame-size page and the audio bitrate picker, typed and picked.
#include "core/calc/audiochoices.h"
#include "tests/data/framecases.h"
#include "tests/window/fakehost.h"

namespace kelm::test {
namespace {
using namespace main_controls;

class Pages : public WindowTest {
protected:
    void typeFrameInputs(const FrameCase& c) {
        type(msx, c.msx);
        type(msy, c.msy);
        type(osx, c.osx);
        type(pg, c.pg);
    }
};

TEST_F(Pages, FrameSizeSharedCases) {
    for (const FrameCase& c : kFrameCases) {
        const std::string label = std::string(c.msx) + " x " + c.msy + ", " + c.osx + " at " + c.pg;
        for (const char* height : {"600", "1", "junk"}) { // the display height never matters
            host->clipboard.text = "before";
            view().setText(Res3, "earlier");
            typeFrameInputs(c);
            type(osy, height);

            view().pick(algo, 0); // "none": the size only
            click(BitBtn1);
            EXPECT_EQ(text(Res2), c.res2 ? c.res2 : "0") << label;
            EXPECT_EQ(text(Res3), "earlier");

            view().pick(algo, 1); // "100th rule"
            click(BitBtn1);
            EXPECT_EQ(text(Res2), c.res2 ? c.res2 : "0") << label;
            EXPECT_EQ(text(Res3), c.res3 ? c.res3 : "earlier") << label;
            EXPECT_EQ(host->clipboard.text, c.res3 ? c.res3 : "before") << label;
        }
    }
    EXPECT_TRUE(host->dialogs.errors.empty());
}

TEST_F(Pages, ATypedPercentageIsUsedAsTyped) {
    // "10" begins "100", which would give 720 x 576.
    typeFrameInputs({"720", "576", "800", "10", nullptr, nullptr});
    click(BitBtn1);
    EXPECT_EQ(text(Res2), "80 x 57");
    type(pg, "7"); // begins "70" and "75"
    click(BitBtn1);
    EXPECT_EQ(text(Res2), "56 x 40");
}

TEST_F(Pages, FailingClipboardKeepsTheNewBitrate) {
    typeFrameInputs(kFrameCases[0]);
    view().pick(algo, 1);
    host->clipboard.fail = true;
    click(BitBtn1);
    EXPECT_EQ(text(Res2), "0");
    EXPECT_EQ(text(Res3), "2592");
    EXPECT_TRUE(host->dialogs.errors.empty());
}

TEST_F(Pages, AudioChoices) {
    type(audio, "999");
    struct Pick {
        int row;
        const char* audio;
    };
    // Each item passed writes its value; a separator writes nothing.
    for (const Pick& p : {Pick{19, "112"}, Pick{1, "256"}, Pick{7, "96"}, Pick{8, "96"},
                          Pick{9, "64"}, Pick{10, "56"}, Pick{33, "48"}}) {
        view().pick(ComboBox1, p.row);
        EXPECT_EQ(text(audio), p.audio) << kAudioChoices[static_cast<std::size_t>(p.row)];
    }
    EXPECT_EQ(view().items(audio).size(), 5u); // only the text changes, not the list
}

} // namespace
} // namespace kelm::test
