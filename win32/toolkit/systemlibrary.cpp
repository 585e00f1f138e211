// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/toolkit/systemlibrary.h"

#include <map>
#include <string>

namespace kelm {

FARPROC systemProc(const wchar_t* library, const char* name) {
    static std::map<std::wstring, HMODULE> loaded;
    auto found = loaded.find(library);
    if (found == loaded.end()) {
        // By its whole path in the system folder, never from the program's
        // folder or the current one.
        wchar_t folder[MAX_PATH] = {};
        const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
        HMODULE module = nullptr;
        if (length > 0 && length < MAX_PATH) {
            module = LoadLibraryW((std::wstring(folder, length) + L'\\' + library).c_str());
        }
        found = loaded.emplace(library, module).first;
    }
    return found->second != nullptr ? GetProcAddress(found->second, name) : nullptr;
}

} // namespace kelm
