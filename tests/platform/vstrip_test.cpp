// SPDX-License-Identifier: GPL-3.0-or-later
// The DVD library's calls as the title loader makes them: handles, counts and
// the harmless handle 0.
#include "platform/pathtext.h"
#include "platform/vstrip.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace kelm {
namespace {

const std::string kDisc = std::string(KELM_TEST_DATA) + "/dvd/dvd1/VIDEO_TS/";

TEST(Vstrip, HandlesAreOwnAndReleased) {
    const std::uint32_t a = ifoOpen((kDisc + "VTS_01_0.IFO").c_str(), 0);
    const std::uint32_t b = ifoOpen((kDisc + "VTS_02_0.IFO").c_str(), 0);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(ifoGetNumPGCI(a), 3u);
    EXPECT_EQ(ifoGetNumPGCI(b), 1u);
    std::array<std::uint8_t, 4> time{9, 9, 9, 9};
    EXPECT_NE(ifoGetPGCIInfo(b, 0, time.data()), 0u);
    EXPECT_EQ(time[0], 0);
    EXPECT_EQ(time[2], 12);
    ifoClose(b);
    EXPECT_EQ(ifoGetNumPGCI(b), 0u); // closed
    EXPECT_EQ(ifoGetNumPGCI(a), 3u); // the other stays open
    ifoClose(a);

    time = {9, 9, 9, 9};
    EXPECT_EQ(ifoGetPGCIInfo(a, 0, time.data()), 0u);
    EXPECT_EQ(time[0], 9); // left alone
    EXPECT_EQ(ifoClose(0), 0u);
    EXPECT_EQ(ifoOpen(nullptr, 0), 0u);
    EXPECT_EQ(ifoOpen((kDisc + "VIDEO_TS.IFO").c_str(), 0), 0u); // not a title set
}

class VstripPaths : public test::TempFolderTest {};

TEST_F(VstripPaths, OpensANameAsItsBytes) {
    const std::filesystem::path copy = dir / "VTS_01_0.IFO";
    std::filesystem::copy_file(kDisc + "VTS_01_0.IFO", copy);
    const std::uint32_t h = ifoOpen(pathToBytes(copy).c_str(), 0);
    EXPECT_EQ(ifoGetNumPGCI(h), 3u);
    ifoClose(h);
}

} // namespace
} // namespace kelm
