// SPDX-License-Identifier: GPL-3.0-or-later
// The two ways `kelmcalc-cli streams` writes what the title sets hold: plain
// lines for people, and JSON for scripts.
#pragma once

#include "core/dvd/titlesetfiles.h"

#include <iosfwd>
#include <vector>

namespace kelm::cli {

// Every set must have its info.
void writeStreamsText(std::ostream& out, const std::vector<TitleSetFile>& sets);
void writeStreamsJson(std::ostream& out, const std::vector<TitleSetFile>& sets);

} // namespace kelm::cli
