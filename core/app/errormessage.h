// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the standard error box: the error's message, with a full stop
// added when the last character sorts above ".".
#pragma once

#include "kelm/buildinfo.h" // kApplicationTitle

#include <string>

namespace kelm {

std::string errorBoxText(std::string message);

} // namespace kelm
