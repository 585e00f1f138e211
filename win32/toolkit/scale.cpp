// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/toolkit/scale.h"

#include <windows.h>

namespace kelm {

int screenDpi() {
    static const int dpi = [] {
        HDC screen = GetDC(nullptr);
        const int value = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
        if (screen != nullptr) {
            ReleaseDC(nullptr, screen);
        }
        return value > 0 ? value : 96;
    }();
    return dpi;
}

int scaled(int designPixels) {
    return MulDiv(designPixels, screenDpi(), 96);
}

int unscaled(int screenPixels) {
    return MulDiv(screenPixels, 96, screenDpi());
}

} // namespace kelm
