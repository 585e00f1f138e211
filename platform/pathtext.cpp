// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pathtext.h"

#include "platform/encoding.h"

namespace kelm {

std::filesystem::path pathFromBytes(std::string_view bytes) {
#ifdef _WIN32
    const std::string utf8 = displayUtf8(bytes);
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
#else
    return std::filesystem::path(std::string(bytes));
#endif
}

std::string pathToBytes(const std::filesystem::path& path) {
#ifdef _WIN32
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
#else
    return path.native();
#endif
}

bool isPathSeparator(char c) {
#ifdef _WIN32
    return c == '\\' || c == '/';
#else
    return c == '/';
#endif
}

std::string withSeparator(std::string dir) {
    if (dir.empty() || !isPathSeparator(dir.back())) {
        dir += kPathSeparator;
    }
    return dir;
}

} // namespace kelm
