// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing names with letter case ignored (ASCII letters, as the host's
// file search and profile functions fold them), and the one total order of
// names the program shows and searches in.
#pragma once

#include <string_view>

namespace kelm {

char foldCase(char c);

bool equalIgnoringCase(std::string_view a, std::string_view b);

// Less-than on texts with letter case ignored.
bool lessIgnoringCase(std::string_view a, std::string_view b);

// The order of folder listings: case ignored, then byte order between names
// that differ in case only, so the order is total.
bool nameOrderLess(std::string_view a, std::string_view b);

} // namespace kelm
