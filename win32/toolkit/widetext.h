// SPDX-License-Identifier: GPL-3.0-or-later
// The one crossing between the window layer's UTF-8 texts and the UTF-16 of
// the Windows API. Paths never pass here: a std::filesystem::path is UTF-16
// on Windows already, and the layer keeps names as bytes until it shows them.
#pragma once

#include <string>
#include <string_view>

namespace kelm {

// UTF-8 to UTF-16; a byte that is not UTF-8 becomes U+FFFD.
std::wstring wideText(std::string_view utf8);

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string utf8Text(std::wstring_view wide);

// Lines ending in LF, as the window layer keeps them, ended in CR LF, as
// Windows' multi-line edits and the clipboard's text want them.
template <typename Char> std::basic_string<Char> withCrLf(std::basic_string_view<Char> text) {
    std::basic_string<Char> out;
    out.reserve(text.size());
    for (const Char c : text) {
        if (c == Char('\n')) {
            out += Char('\r');
        }
        out += c;
    }
    return out;
}

} // namespace kelm
