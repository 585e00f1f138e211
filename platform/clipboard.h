// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows clipboard, opened by the program itself so that a clipboard
// another program holds is reported rather than silently left alone.
#pragma once

#include <stdexcept>
#include <string>

namespace kelm {

class ClipboardError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Empties the clipboard and places `text` (plain ANSI text, CF_TEXT) on it.
// Throws ClipboardError ("Cannot open clipboard") when it cannot be opened.
// Built on Windows only; elsewhere the toolkit's clipboard serves.
void setClipboardText(const std::string& text);

} // namespace kelm
