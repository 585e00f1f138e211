// The text of the standard error box: the error's message, with a full stop
// added when the last character sorts above ".".
#pragma once

#include <string>

namespace kelm {

inline constexpr const char* kApplicationTitle = "Kelm's Calc SIX.1a";

std::string errorBoxText(std::string message);

} // namespace kelm
