// SPDX-License-Identifier: GPL-3.0-or-later
// The audio bitrate named by an item of the audio choices, such as "112" in
// "44100 Hz, Stereo: 112 Kbit/s".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelm {

// The text from two characters after the first ":" up to the next blank (or
// the end). nullopt for an empty text, a separator (first character "-"), a
// text without ":" and an empty value; the scan never passes the text's end.
std::optional<std::string> audioValueFromChoice(std::string_view choice);

} // namespace kelm
