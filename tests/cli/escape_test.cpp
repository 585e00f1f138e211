// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/escape.h"

#include <gtest/gtest.h>

namespace kelm::cli {
namespace {

TEST(EscapedName, ControlsAndBrokenBytesAsEscapes) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain/Film 1/", "plain/Film 1/"},
        {"evil\n..", "evil\\n.."},
        {"tab\there\r", "tab\\there\\r"},
        {"\x1b[2J", "\\x1b[2J"},
        {"del\x7f", "del\\x7f"},
        {"Caf\xc3\xa9", "Caf\xc3\xa9"}, // UTF-8 passes
        {"Caf\xe9", "Caf\\xe9"},        // not UTF-8: escaped, never lost
        {"csi\xc2\x9b"
         "2J",
         "csi\\xc2\\x9b2J"}, // a C1 control in UTF-8
        {std::string("nul\0", 4), "nul\\x00"},
#ifndef _WIN32
        {"a\\nb", "a\\\\nb"}, // a real backslash cannot pass for an escape
#endif
    };
    for (const auto& [name, shown] : cases) {
        EXPECT_EQ(escapedName(name), shown) << shown;
    }
}

} // namespace
} // namespace kelm::cli
