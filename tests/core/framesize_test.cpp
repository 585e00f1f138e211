// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc/framesize.h"

#include "core/common/intconv.h"
#include "tests/data/framecases.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

TEST(FrameSize, SharedCases) {
    // Cases with no expected size must fail to convert; the others are checked for the size text
    // and, through intToStr, for the hundredth-rule bitrate.
    for (const test::FrameCase& c : test::kFrameCases) {
        SCOPED_TRACE(std::string(c.msx) + " x " + c.msy + ", " + c.osx + " at " + c.pg + "%");
        // The fields go in as text, exactly as the shared cases hold them.
        const FrameSizeInputs in{c.msx, c.msy, c.osx, c.pg};
        if (c.res2 == nullptr) {
            EXPECT_THROW(computeFrameSize(in), ConvertError);
            continue;
        }
        const FrameSize size = computeFrameSize(in);
        EXPECT_EQ(frameSizeText(size), c.res2);
        EXPECT_EQ(intToStr(hundredthRuleBitrate(size)), c.res3);
    }
}

TEST(FrameSize, ErrorNamesTheFirstFieldThatFails) {
    try {
        computeFrameSize({"", "", "x", "75"});
        FAIL();
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.field(), "osx"); // converted first
    }
    try {
        // With osx valid, the next field to fail is msy, which is converted before msx.
        computeFrameSize({"", "", "800", "75"});
        FAIL();
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.field(), "msy"); // height before width
    }
}

} // namespace
} // namespace kelm
