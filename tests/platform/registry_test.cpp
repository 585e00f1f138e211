#include "platform/registry.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

#ifndef _WIN32
TEST(HostRegistry, HasNoCodecKeysOutsideWindows) {
    const auto registry = makeHostRegistry();
    EXPECT_EQ(registry->openUserKey("Software\\GNU\\XviD"), nullptr);
    EXPECT_EQ(registry->openUserKey("Software\\DivXNetworks\\DivX4Windows"), nullptr);
}
#endif

} // namespace
} // namespace kelm
