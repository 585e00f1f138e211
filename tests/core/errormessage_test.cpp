// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/errormessage.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

TEST(ErrorBoxText, FullStopOnlyAfterCharactersAboveIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"Unable to write", "Unable to write."},
        {"'x' is not a valid integer value", "'x' is not a valid integer value."},
        {"Done.", "Done."},      // already a full stop
        {"Really?", "Really?."}, // "?" sorts above "."
        {"Stop!", "Stop!"},      // "!" sorts below "."
        {"C:\\path\\", "C:\\path\\."},
        {"trailing-", "trailing-"}, // "-" sorts below "."
        {"", ""},
    };
    for (const auto& [message, shown] : cases) {
        EXPECT_EQ(errorBoxText(message), shown) << message;
    }
}

} // namespace
} // namespace kelm
