// SPDX-License-Identifier: GPL-3.0-or-later
// File-name patterns as the host's file search matches them.
#pragma once

#include <string_view>

namespace kelm {

// "*" matches any run of characters, "?" any one; letter case is ignored.
// "*.*" matches every name, as on Windows.
bool matchesPattern(std::string_view name, std::string_view pattern);

} // namespace kelm
