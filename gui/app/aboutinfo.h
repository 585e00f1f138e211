// SPDX-License-Identifier: GPL-3.0-or-later
// The contact shown on the About page: one place to change it.
#pragma once

namespace kelm::about {

inline constexpr const char* kEmail = "kelmscalc@example.org";
inline constexpr const char* kWeb = "https://example.org/kelmscalc/";
inline constexpr const char* kCredit = "Free GPL software for DVD to CD";

} // namespace kelm::about
