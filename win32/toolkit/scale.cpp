// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/toolkit/scale.h"

#include <windows.h>

namespace kelm {

int Scale::scaled(int designPixels) const {
    return MulDiv(designPixels, dpi, 96);
}

int Scale::unscaled(int screenPixels) const {
    return MulDiv(screenPixels, 96, dpi);
}

int Scale::unscaledUp(int screenPixels) const {
    return (screenPixels * 96 + dpi - 1) / dpi;
}

int systemDpi() {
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

} // namespace kelm
