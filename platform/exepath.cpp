// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/exepath.h"

#include "platform/pathtext.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>

#include <string>
#endif

namespace kelm {

std::filesystem::path executableFolder() {
#ifdef _WIN32
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) {
            return {};
        }
        if (n < buffer.size()) {
            buffer.resize(n);
            return std::filesystem::path(buffer).parent_path();
        }
        buffer.resize(buffer.size() * 2);
    }
#else
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
#endif
}

std::filesystem::path homeFolder() {
#ifdef _WIN32
    const wchar_t* home = _wgetenv(L"USERPROFILE");
    return home != nullptr ? std::filesystem::path(home) : std::filesystem::path();
#else
    const char* home = std::getenv("HOME");
    return home != nullptr ? pathFromBytes(home) : std::filesystem::path();
#endif
}

} // namespace kelm
