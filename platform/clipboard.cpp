// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clipboard.h"

#include <windows.h>

#include <cstring>

namespace kelm {

void setClipboardText(const std::string& text) {
    if (!OpenClipboard(nullptr)) {
        throw ClipboardError("Cannot open clipboard");
    }
    bool ok = EmptyClipboard() != 0;
    HGLOBAL memory = ok ? GlobalAlloc(GMEM_MOVEABLE, text.size() + 1) : nullptr;
    if (memory != nullptr) {
        if (void* target = GlobalLock(memory)) {
            std::memcpy(target, text.c_str(), text.size() + 1);
            GlobalUnlock(memory);
            ok = SetClipboardData(CF_TEXT, memory) != nullptr;
        } else {
            ok = false;
        }
        if (!ok) {
            GlobalFree(memory); // the clipboard owns it only after a successful set
        }
    } else {
        ok = false;
    }
    CloseClipboard();
    if (!ok) {
        throw ClipboardError("Cannot open clipboard");
    }
}

} // namespace kelm
