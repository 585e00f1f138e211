// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/toolkit/controls.h"

#include "win32/toolkit/pictures.h"
#include "win32/toolkit/scale.h"
#include "win32/toolkit/widetext.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>

namespace kelm {

namespace {

// Rows of a drop-down list shown at once.
constexpr int kVisibleRows = 16;

void applyColours(Win32Control& control, const ControlDesign& design) {
    if (design.background.set) {
        control.background = systemColour(design.background);
    }
    if (design.textColour.set) {
        control.textColour = systemColour(design.textColour);
    }
}

// SS_NOTIFY: clicks for links, the pointer for tooltips.
constexpr DWORD kStatic = SS_NOTIFY | WS_GROUP;

// Makes the controls of a window at its scale.
struct Maker {
    const Scale& scale;

HWND create(DWORD exStyle, const wchar_t* windowClass, DWORD style, const Rect& rect, HWND parent,
            int id) const {
    return CreateWindowExW(exStyle, windowClass, L"", style | WS_CHILD, scale.scaled(rect.x),
                           scale.scaled(rect.y), scale.scaled(rect.width),
                           scale.scaled(rect.height), parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

void applyFont(Win32Control& control) const {
    SendMessageW(control.hwnd, WM_SETFONT,
                 reinterpret_cast<WPARAM>(gdiFont(control.font, scale.dpi)), FALSE);
}

Win32Control makeLabel(const ControlDesign& design, HWND parent, int id) const {
    Win32Control control;
    // Wrapped or not as its caption is fitted.
    const DWORD style = SS_NOPREFIX | SS_LEFTNOWORDWRAP | kStatic;
    // A transparent one is painted after what lies under it, so the About
    // page's overlapping captions all show.
    control.hwnd = create(design.transparent ? WS_EX_TRANSPARENT : 0, L"STATIC", style,
                          design.rect, parent, id);
    control.transparent = design.transparent;
    return control;
}

Win32Control makeCombo(const ControlDesign& design, HWND parent, int id) const {
    Win32Control control;
    const bool editable = design.kind == ControlKind::EditCombo;
    // Never CBS_SORT: the system sorts by locale, the layer gives the order.
    const DWORD style = (editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST) |
                        WS_VSCROLL | WS_TABSTOP | WS_GROUP;
    Rect rect = design.rect;
    rect.height += kVisibleRows * 14; // the list's room below the field
    control.hwnd = create(0, WC_COMBOBOXW, style, rect, parent, id);
    SendMessageW(control.hwnd, CB_SETMINVISIBLE, kVisibleRows, 0);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (GetComboBoxInfo(control.hwnd, &info)) {
        control.edit = editable ? info.hwndItem : nullptr;
        control.list = info.hwndList;
    }
    for (std::string_view item : design.items) {
        const std::wstring text = wideText(item);
        SendMessageW(control.hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    SendMessageW(control.hwnd, CB_SETCURSEL, static_cast<WPARAM>(design.itemIndex), 0);
    if (editable) {
        SetWindowTextW(control.hwnd, wideText(design.caption).c_str());
    }
    return control;
}

Win32Control makeList(const ControlDesign& design, HWND parent, int id) const {
    Win32Control control;
    if (design.kind == ControlKind::CheckList) {
        control.hwnd = create(WS_EX_CLIENTEDGE, WC_LISTVIEWW,
                              LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                                  WS_TABSTOP | WS_GROUP,
                              design.rect, parent, id);
        ListView_SetExtendedListViewStyle(control.hwnd, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
        RECT client{};
        GetClientRect(control.hwnd, &client);
        LVCOLUMNW column{};
        column.mask = LVCF_WIDTH;
        column.cx = client.right - GetSystemMetrics(SM_CXVSCROLL);
        ListView_InsertColumn(control.hwnd, 0, &column);
    } else {
        control.hwnd = create(WS_EX_CLIENTEDGE, WC_LISTBOXW,
                              LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS | WS_VSCROLL |
                                  WS_TABSTOP | WS_GROUP,
                              design.rect, parent, id);
    }
    return control;
}

Win32Control makeButton(const ControlDesign& design, HWND parent, int id) const {
    Win32Control control;
    DWORD style = WS_TABSTOP | WS_GROUP;
    if (design.kind == ControlKind::CheckBox) {
        style |= BS_AUTOCHECKBOX;
    } else {
        // BS_NOTIFY: its focus moves the default frame (the view puts it).
        style |= BS_PUSHBUTTON | BS_NOTIFY;
    }
    control.hwnd = create(0, WC_BUTTONW, style, design.rect, parent, id);
    if (!design.picture.empty()) {
        if (HICON icon = pictureIcon(design.picture, design.pictureSize, scale.dpi)) {
            SendMessageW(control.hwnd, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
        }
    }
    if (design.kind == ControlKind::CheckBox) {
        SendMessageW(control.hwnd, BM_SETCHECK, design.checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return control;
}

Win32Control makePicture(const ControlDesign& design, HWND parent, int id) const {
    Win32Control control;
    control.picture = pictureIcon(design.picture, design.pictureSize, scale.dpi);
    control.pictureSize = design.pictureSize;
    Rect rect = design.rect;
    if (rect.width == 0) {
        rect.width = design.pictureSize;
        rect.height = design.pictureSize;
    }
    control.hwnd = create(0, L"STATIC", SS_OWNERDRAW | kStatic, rect, parent, id);
    return control;
}

Win32Control makeWindow(const ControlDesign& design, HWND parent, int id) const {
    switch (design.kind) {
    case ControlKind::Tabs: {
        Win32Control control;
        control.hwnd =
            create(0, WC_TABCONTROLW, WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_TABSTOP | WS_GROUP,
                   design.rect, parent, id);
        // Narrow tabs, so all six captions fit the window's width.
        TabCtrl_SetPadding(control.hwnd, scale.scaled(2), scale.scaled(3));
        return control;
    }
    case ControlKind::Page: {
        Win32Control control;
        const int index = TabCtrl_GetItemCount(parent);
        std::wstring caption = wideText(design.caption);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption.data();
        SendMessageW(parent, TCM_INSERTITEMW, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&item));
        RECT display{};
        GetClientRect(parent, &display);
        TabCtrl_AdjustRect(parent, FALSE, &display);
        control.hwnd = CreateWindowExW(
            WS_EX_CONTROLPARENT, kPageClass, L"", WS_CHILD | WS_CLIPSIBLINGS, display.left,
            display.top, display.right - display.left, display.bottom - display.top, parent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
        return control;
    }
    case ControlKind::Label:
        return makeLabel(design, parent, id);
    case ControlKind::Edit: {
        Win32Control control;
        control.hwnd = create(WS_EX_CLIENTEDGE, WC_EDITW, ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP,
                              design.rect, parent, id);
        SetWindowTextW(control.hwnd, wideText(design.caption).c_str());
        return control;
    }
    case ControlKind::EditCombo:
    case ControlKind::ListCombo:
        return makeCombo(design, parent, id);
    case ControlKind::Button:
    case ControlKind::PictureButton:
    case ControlKind::CheckBox:
        return makeButton(design, parent, id);
    case ControlKind::CheckList:
    case ControlKind::ListBox:
        return makeList(design, parent, id);
    case ControlKind::Panel:
    case ControlKind::FillPicture: {
        Win32Control control;
        control.hwnd = create(0, L"STATIC", SS_OWNERDRAW | kStatic, design.rect, parent, id);
        return control;
    }
    case ControlKind::Picture:
        return makePicture(design, parent, id);
    case ControlKind::Bevel: {
        Win32Control control;
        control.hwnd =
            create(WS_EX_TRANSPARENT, L"STATIC", SS_ETCHEDFRAME, design.rect, parent, id);
        return control;
    }
    case ControlKind::Memo: {
        Win32Control control;
        // No horizontal scrolling: long lines wrap at the width, as in the Qt window.
        control.hwnd =
            create(WS_EX_CLIENTEDGE, WC_EDITW,
                   ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP | WS_GROUP,
                   design.rect, parent, id);
        return control;
    }
    }
    return {};
}
};

} // namespace

COLORREF systemColour(const Colour& colour) {
    switch (colour.system) {
    case Colour::System::InactiveBorder:
        return GetSysColor(COLOR_INACTIVEBORDER);
    case Colour::System::GradientActiveCaption:
        return GetSysColor(COLOR_GRADIENTACTIVECAPTION);
    case Colour::System::None:
        break;
    }
    return RGB(colour.r, colour.g, colour.b);
}

std::wstring windowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int got = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(got, 0)));
    return text;
}

namespace {

// How far the text's ink reaches when drawn on one line with `format`: a
// glyph may overhang its advance, and under Wine the glyphs land up to 2 %
// further right than the text's extent says. Drawn black on white into a
// bitmap of our own, the last column with ink is counted.
int inkWidth(HDC like, HFONT font, const std::wstring& text, SIZE extent, UINT format) {
    const int width = extent.cx + extent.cx / 16 + extent.cy + 8;
    const int height = std::max<int>(extent.cy, 1);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(like, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(like);
    if (bitmap == nullptr || dc == nullptr || bits == nullptr) {
        if (dc != nullptr) {
            DeleteDC(dc);
        }
        if (bitmap != nullptr) {
            DeleteObject(bitmap);
        }
        return extent.cx;
    }
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldFont = SelectObject(dc, font);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &all, format | DT_SINGLELINE);
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    int ink = 0;
    for (int x = width - 1; x >= 0 && ink == 0; --x) {
        for (int y = 0; y < height; ++y) {
            if ((pixels[y * width + x] & 0xFFFFFFU) != 0xFFFFFFU) {
                ink = x + 1;
                break;
            }
        }
    }
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return ink;
}

} // namespace

SIZE measureText(HWND window, HFONT font, const std::wstring& text, int wrapWidth, bool prefix) {
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, font);
    RECT rect{0, 0, wrapWidth > 0 ? wrapWidth : 0, 0};
    const UINT drawn = DT_EXPANDTABS | (prefix ? 0U : DT_NOPREFIX);
    UINT format = DT_CALCRECT | drawn;
    if (wrapWidth > 0) {
        format |= DT_WORDBREAK;
    }
    if (text.empty()) {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        rect.bottom = metrics.tmHeight;
    } else {
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
    }
    SIZE size{rect.right - rect.left, rect.bottom - rect.top};
    if (wrapWidth == 0 && !text.empty()) {
        size.cx = std::max<LONG>(size.cx, inkWidth(dc, font, text, size, drawn));
    }
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return size;
}

Win32Control makeControl(const ControlDesign& design, HWND parent, const ResolvedFont& inherited,
                         int id, const Scale& scale) {
    const Maker maker{scale};
    Win32Control control = maker.makeWindow(design, parent, id);
    control.font = mergedFont(inherited, design.font);
    control.designFont = control.font;
    maker.applyFont(control);
    applyColours(control, design);
    if (design.disabled) {
        EnableWindow(control.hwnd, FALSE);
    }
    if (!design.hidden && design.kind != ControlKind::Page) {
        ShowWindow(control.hwnd, SW_SHOWNA);
    }
    return control;
}

} // namespace kelm
