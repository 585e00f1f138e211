// SPDX-License-Identifier: GPL-3.0-or-later
// The text on the Windows clipboard, as another program would paste it.
#pragma once

#include <windows.h>

#include <string>

namespace kelm::test {

inline std::string clipboardText() {
    std::string text;
    if (OpenClipboard(nullptr)) {
        if (HANDLE data = GetClipboardData(CF_TEXT)) {
            if (const auto* chars = static_cast<const char*>(GlobalLock(data))) {
                text = chars;
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
    }
    return text;
}

} // namespace kelm::test
