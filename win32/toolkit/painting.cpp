// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/toolkit/painting.h"

#include "window/rules/fillpicture.h"

namespace kelm {

namespace {

HBRUSH pageBrush() {
    return GetSysColorBrush(COLOR_BTNFACE);
}

} // namespace

Painter::~Painter() {
    for (const auto& [colour, handle] : brushes_) {
        DeleteObject(handle);
    }
}

HBRUSH Painter::brush(COLORREF colour) {
    if (const auto it = brushes_.find(colour); it != brushes_.end()) {
        return it->second;
    }
    HBRUSH made = CreateSolidBrush(colour);
    brushes_.emplace(colour, made);
    return made;
}

bool Painter::colour(const Win32Control* control, HDC dc, UINT message, LRESULT& result) {
    const bool staticLike = message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN;
    if (control == nullptr) {
        if (!staticLike) {
            return false;
        }
        SetBkMode(dc, TRANSPARENT);
        result = reinterpret_cast<LRESULT>(pageBrush());
        return true;
    }
    const Win32Control& c = *control;
    if (c.textColour) {
        SetTextColor(dc, *c.textColour);
    }
    if (c.background) {
        SetBkColor(dc, *c.background);
        SetBkMode(dc, OPAQUE);
        result = reinterpret_cast<LRESULT>(brush(*c.background));
        return true;
    }
    if (staticLike) {
        SetBkMode(dc, TRANSPARENT);
        result =
            reinterpret_cast<LRESULT>(c.transparent ? GetStockObject(NULL_BRUSH) : pageBrush());
        return true;
    }
    if (c.textColour) {
        result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        return true;
    }
    return false;
}

void Painter::draw(const Win32Control& c, ControlKind kind, bool centred,
                   const DRAWITEMSTRUCT& item, const Scale& scale) {
    RECT rect = item.rcItem;
    HDC dc = item.hDC;
    if (kind == ControlKind::Panel) {
        // The result panel: its colour, a soft raised bevel, the text centred.
        FillRect(dc, &rect, brush(c.background.value_or(RGB(0, 0, 0))));
        DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
        const std::wstring text = windowText(item.hwndItem);
        HGDIOBJ old = SelectObject(dc, gdiFont(c.font, scale.dpi));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, c.textColour.value_or(GetSysColor(COLOR_WINDOWTEXT)));
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, old);
    } else if (kind == ControlKind::FillPicture) {
        // On the window's colour, inside a frame of one pixel.
        FillRect(dc, &rect, GetSysColorBrush(COLOR_WINDOW));
        const RECT inside{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
        for (const FillBlock& part :
             fillBlocks(c.fill, inside.right - inside.left, inside.bottom - inside.top)) {
            const RECT r{inside.left + part.rect.x, inside.top + part.rect.y,
                         inside.left + part.rect.x + part.rect.width,
                         inside.top + part.rect.y + part.rect.height};
            FillRect(dc, &r, brush(systemColour(part.colour)));
        }
        FrameRect(dc, &rect, GetSysColorBrush(COLOR_BTNSHADOW));
    } else if (kind == ControlKind::Picture) {
        FillRect(dc, &rect, pageBrush());
        const int size = scale.scaled(c.pictureSize);
        const int x = centred ? (rect.right - rect.left - size) / 2 : 0;
        if (c.picture != nullptr) {
            DrawIconEx(dc, x, 0, c.picture, size, size, 0, nullptr, DI_NORMAL);
        }
    }
}

} // namespace kelm
