#include "platform/vstrip.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

TEST(Vstrip, DriveLayerStartsWithoutHardwareAndStopsAgain) {
    EXPECT_NE(aspi_Init(), 0);
    aspi_Done();
    EXPECT_NE(aspi_Init(), 0); // can be started again after a stop
    aspi_Done();
}

} // namespace
} // namespace kelm
