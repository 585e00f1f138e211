// SPDX-License-Identifier: GPL-3.0-or-later
// The one crossing between a path and the bytes that name it in our files,
// settings and command lines. On POSIX a name is a sequence of bytes and stays
// one; on Windows the bytes are UTF-8 (text in the older 8-bit code page is
// read as Windows-1252), never the narrow code page of the C library.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kelm {

std::filesystem::path pathFromBytes(std::string_view bytes);

// The bytes of a path: its native bytes on POSIX, UTF-8 on Windows.
std::string pathToBytes(const std::filesystem::path& path);

// The separator the host writes between folders.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// True for the host's separators ("/" everywhere, "\" on Windows too).
bool isPathSeparator(char c);

// `dir` with one closing separator.
std::string withSeparator(std::string dir);

} // namespace kelm
