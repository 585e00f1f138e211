// SPDX-License-Identifier: GPL-3.0-or-later
// The two encodings text meets in this program's files and names: UTF-8, and
// the Windows 8-bit code page (Windows-1252) that older files and names use.
// Bytes that are not valid UTF-8 are read as Windows-1252, which decodes
// every byte, so nothing is ever lost in showing a name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelm {

bool isValidUtf8(std::string_view bytes);

// Windows-1252 to UTF-8; the five unassigned bytes keep their Latin-1 code.
std::string windows1252ToUtf8(std::string_view bytes);

// One character as UTF-8; a surrogate or a code beyond Unicode as U+FFFD.
void appendUtf8(std::string& out, char32_t code);

// UTF-8 for showing: valid UTF-8 as it is, anything else read as Windows-1252.
std::string displayUtf8(std::string_view bytes);

// A name's bytes as text to show in a list or a label: as displayUtf8, but
// each control character (C0, DEL and C1) is written visibly as the escapes
// of its bytes ("\n", "\t", "\r", else "\xNN"), as `kelmcalc-cli scan`
// prints them, so a name never shows as two lines or as nothing. Only for
// showing: the bytes are what names the file.
std::string displayName(std::string_view bytes);

// True for a control character (C0, DEL, or C1: U+0080 to U+009F) given as
// its UTF-8 bytes.
bool isControlCharacter(std::string_view utf8Character);

// How a control character, or a byte that is no character, is written
// visibly: "\n", "\t" and "\r" for those, else "\xNN" for each byte.
std::string escapedBytes(std::string_view bytes);

// The first `count` characters of `bytes`: UTF-8 characters when the bytes are
// valid UTF-8, single bytes otherwise.
std::string_view firstChars(std::string_view bytes, std::size_t count);

} // namespace kelm
