// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/nameorder.h"
#include "platform/wildcard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace kelm {
namespace {

// The pattern must cover the whole name, ignoring case: '*' takes any run, including none, and '?'
// takes exactly one character. So ".bak" after ".IFO" fails, "*.*" still matches a name with no
// dot, and a byte above 0x7F is taken by '*'.
TEST(Wildcards, MatchAsTheHostDoesWithCaseIgnored) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"VTS_01_0.IFO", "vts*.ifo", true},
        {"vts_01_0.ifo", "vts*.ifo", true},
        {"Vts.Ifo", "vts*.ifo", true},
        {"VIDEO_TS.IFO", "vts*.ifo", false},
        {"VTS_01_0.BUP", "vts*.ifo", false},
        {"VTS_01_0.IFO.bak", "vts*.ifo", false},
        {"xvts_01.ifo", "vts*.ifo", false},
        {"VTS_\xe9"
         "01_0.IFO",
         "vts*.ifo", true},
        {"de.lang", "*.lang", true},
        {"noext", "*.*", true},
        {"a.b", "?.?", true},
        {"ab.b", "?.?", false},
        {"", "*", true},
        {"abc", "a*b*c*", true},
        {"aXbYc", "a*b*d", false},
    };
    for (const auto& [name, pattern, match] : cases) {
        EXPECT_EQ(matchesPattern(name, pattern), match) << name << " ~ " << pattern;
    }
}

// Names compare with letter case folded, and ties fall back to raw bytes, so "A.TXT" (0x41) sorts
// before "a.txt" (0x61). Digits sort as text, so "10" comes before "9". '_' sorts before letters,
// which holds when letters compare in lower case. 0xE9 is the highest byte here and sorts last.
TEST(NameOrder, CaseIgnoredThenBytes) {
    std::vector<std::string> names{"b", "B", "a.txt", "A.TXT", "_x", "10", "9", "\xe9", "Z"};
    std::sort(names.begin(), names.end(), nameOrderLess);
    EXPECT_EQ(names,
              (std::vector<std::string>{"10", "9", "_x", "A.TXT", "a.txt", "B", "b", "Z", "\xe9"}));
    EXPECT_TRUE(equalIgnoringCase("Alpha.LANG", "alpha.lang"));
    EXPECT_FALSE(equalIgnoringCase("\xc9", "\xe9")); // ASCII letters only, as the host folds
}

} // namespace
} // namespace kelm
