// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/toolkit/screen.h"

#include "win32/toolkit/scale.h"
#include "win32/toolkit/systemlibrary.h"
#include "window/rules/placement.h"

#include <algorithm>

namespace kelm {

namespace {

// GetDpiForMonitor (shcore, Windows 8.1 and later); 0 where the system has
// no DPI of its own for each monitor.
int monitorDpi(HMONITOR monitor) {
    using GetDpi = HRESULT WINAPI(HMONITOR, int, UINT*, UINT*);
    static GetDpi* const get = systemFunction<GetDpi>(L"shcore.dll", "GetDpiForMonitor");
    UINT x = 0;
    UINT y = 0;
    constexpr int kEffectiveDpi = 0; // MDT_EFFECTIVE_DPI: the scale the user chose
    if (get == nullptr || FAILED(get(monitor, kEffectiveDpi, &x, &y)) || y == 0) {
        return 0;
    }
    return static_cast<int>(y);
}

} // namespace

Monitor Screen::given(HMONITOR monitor) const {
    Monitor found;
    if (given_) {
        found.workArea = workArea_;
    } else {
        MONITORINFO info{};
        info.cbSize = sizeof info;
        if (monitor != nullptr && GetMonitorInfoW(monitor, &info)) {
            found.workArea = info.rcWork;
        } else {
            SystemParametersInfoW(SPI_GETWORKAREA, 0, &found.workArea, 0);
        }
    }
    if (dpi_ > 0) {
        found.dpi = dpi_;
    } else {
        const int own = monitor != nullptr ? monitorDpi(monitor) : 0;
        found.dpi = own > 0 ? own : systemDpi();
    }
    return found;
}

Monitor Screen::primary() const {
    return given(given_ ? nullptr : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY));
}

Monitor Screen::holding(const RECT& area) const {
    return given(given_ ? nullptr : MonitorFromRect(&area, MONITOR_DEFAULTTONEAREST));
}

Monitor Screen::of(HWND window) const {
    return given(given_ ? nullptr : MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

namespace {

Rect rectOf(const RECT& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

RECT rectOf(const Rect& r) {
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

} // namespace

RECT keptOn(const RECT& frame, const RECT& area) {
    return rectOf(keptOn(rectOf(frame), rectOf(area)));
}

RECT centredOn(const RECT& frame, const RECT& area) {
    return rectOf(centredOn(rectOf(frame), rectOf(area)));
}

RECT frameAround(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, int dpi) {
    // AdjustWindowRectExForDpi: Windows 10, version 1607 and later.
    using Adjust = BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT);
    static Adjust* const adjustForDpi = reinterpret_cast<Adjust*>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    RECT frame{0, 0, clientWidth, clientHeight};
    if (adjustForDpi == nullptr ||
        !adjustForDpi(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi))) {
        frame = {0, 0, clientWidth, clientHeight};
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    }
    return frame;
}

} // namespace kelm
