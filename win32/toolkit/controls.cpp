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

bool isCombo(ControlKind kind) {
    return kind == ControlKind::EditCombo || kind == ControlKind::ListCombo;
}

// Where a control sits on its parent before its caption is fitted, in
// design pixels: a drop-down list with room for its list below it, a
// picture without a size at its own.
Rect designPlace(const ControlDesign& design) {
    Rect rect = design.rect;
    if (isCombo(design.kind)) {
        rect.height += kVisibleRows * 14;
    } else if (design.kind == ControlKind::Picture && rect.width == 0) {
        rect.width = design.pictureSize;
        rect.height = design.pictureSize;
    }
    return rect;
}

// A page fills what its page control shows under the tabs.
RECT pagePlace(HWND tabs) {
    RECT display{};
    GetClientRect(tabs, &display);
    TabCtrl_AdjustRect(tabs, FALSE, &display);
    return display;
}

// The room the tabs take round their captions.
void padTabs(HWND tabs, const Scale& scale) {
    // Narrow tabs, so all six captions fit the window's width.
    TabCtrl_SetPadding(tabs, scale.scaled(2), scale.scaled(3));
}

// A check list's one column as wide as the list, less its scroll bar.
void fitColumn(HWND list) {
    RECT client{};
    GetClientRect(list, &client);
    ListView_SetColumnWidth(list, 0, client.right - GetSystemMetrics(SM_CXVSCROLL));
}

// Makes the controls of a window at its scale.
struct Maker {
    const Scale& scale;

    HWND create(DWORD exStyle, const wchar_t* windowClass, DWORD style, const ControlDesign& design,
                HWND parent, int id) const {
        const Rect rect = designPlace(design);
        return CreateWindowExW(
            exStyle, windowClass, L"", style | WS_CHILD, scale.scaled(rect.x), scale.scaled(rect.y),
            scale.scaled(rect.width), scale.scaled(rect.height), parent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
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
        control.hwnd = create(design.transparent ? WS_EX_TRANSPARENT : 0, L"STATIC", style, design,
                              parent, id);
        control.transparent = design.transparent;
        return control;
    }

    Win32Control makeCombo(const ControlDesign& design, HWND parent, int id) const {
        Win32Control control;
        const bool editable = design.kind == ControlKind::EditCombo;
        // Never CBS_SORT: the system sorts by locale, the layer gives the order.
        const DWORD style = (editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST) |
                            WS_VSCROLL | WS_TABSTOP | WS_GROUP;
        control.hwnd = create(0, WC_COMBOBOXW, style, design, parent, id);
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
                                  LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL |
                                      LVS_SHOWSELALWAYS | WS_TABSTOP | WS_GROUP,
                                  design, parent, id);
            ListView_SetExtendedListViewStyle(control.hwnd,
                                              LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
            LVCOLUMNW column{};
            column.mask = LVCF_WIDTH;
            ListView_InsertColumn(control.hwnd, 0, &column);
            fitColumn(control.hwnd);
        } else {
            control.hwnd = create(WS_EX_CLIENTEDGE, WC_LISTBOXW,
                                  LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS | WS_VSCROLL |
                                      WS_TABSTOP | WS_GROUP,
                                  design, parent, id);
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
        control.hwnd = create(0, WC_BUTTONW, style, design, parent, id);
        showPicture(control, design);
        if (design.kind == ControlKind::CheckBox) {
            SendMessageW(control.hwnd, BM_SETCHECK, design.checked ? BST_CHECKED : BST_UNCHECKED,
                         0);
        }
        return control;
    }

    Win32Control makePicture(const ControlDesign& design, HWND parent, int id) const {
        Win32Control control;
        control.hwnd = create(0, L"STATIC", SS_OWNERDRAW | kStatic, design, parent, id);
        showPicture(control, design);
        return control;
    }

    // A picture's or a picture button's picture at this scale.
    void showPicture(Win32Control& control, const ControlDesign& design) const {
        if (design.picture.empty()) {
            return;
        }
        control.picture = pictureIcon(design.picture, design.pictureSize, scale.dpi);
        control.pictureSize = design.pictureSize;
        if (design.kind != ControlKind::Picture && control.picture != nullptr) {
            SendMessageW(control.hwnd, BM_SETIMAGE, IMAGE_ICON,
                         reinterpret_cast<LPARAM>(control.picture));
        }
    }

    Win32Control makeWindow(const ControlDesign& design, HWND parent, int id) const {
        switch (design.kind) {
        case ControlKind::Tabs: {
            Win32Control control;
            control.hwnd =
                create(0, WC_TABCONTROLW, WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_TABSTOP | WS_GROUP,
                       design, parent, id);
            padTabs(control.hwnd, scale);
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
            const RECT display = pagePlace(parent);
            control.hwnd = CreateWindowExW(
                WS_EX_CONTROLPARENT, kPageClass, L"", WS_CHILD | WS_CLIPSIBLINGS, display.left,
                display.top, display.right - display.left, display.bottom - display.top, parent,
                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                nullptr);
            return control;
        }
        case ControlKind::Label:
            return makeLabel(design, parent, id);
        case ControlKind::Edit: {
            Win32Control control;
            control.hwnd = create(WS_EX_CLIENTEDGE, WC_EDITW,
                                  ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, design, parent, id);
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
            control.hwnd = create(0, L"STATIC", SS_OWNERDRAW | kStatic, design, parent, id);
            return control;
        }
        case ControlKind::Picture:
            return makePicture(design, parent, id);
        case ControlKind::Bevel: {
            Win32Control control;
            control.hwnd = create(WS_EX_TRANSPARENT, L"STATIC", SS_ETCHEDFRAME, design, parent, id);
            return control;
        }
        case ControlKind::Memo: {
            Win32Control control;
            // No horizontal scrolling: long lines wrap at the width, as in the Qt window.
            control.hwnd = create(WS_EX_CLIENTEDGE, WC_EDITW,
                                  ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL |
                                      WS_TABSTOP | WS_GROUP,
                                  design, parent, id);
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

// Where text is measured: one memory DC like the screen, and a white canvas
// its ink is counted on, grown as texts need. Made once for the program (the
// windows live on one thread); a window's own DC would cost a trip to the
// window system for every caption.
class Ruler {
public:
    static Ruler& get() {
        static Ruler ruler;
        return ruler;
    }
    Ruler(const Ruler&) = delete;
    Ruler& operator=(const Ruler&) = delete;

    HDC dc() const { return dc_; }

    // How far the text's ink reaches when drawn on one line with `format`:
    // a glyph may overhang its advance, and under Wine the glyphs land up to
    // 2 % further right than the text's extent says. Drawn black on white,
    // the last column with ink is counted.
    int inkWidth(HFONT font, const std::wstring& text, SIZE extent, UINT format) {
        const int width = extent.cx + extent.cx / 16 + extent.cy + 8;
        const int height = std::max<int>(extent.cy, 1);
        if (!canvasFor(width, height)) {
            return extent.cx;
        }
        HGDIOBJ oldFont = SelectObject(canvasDc_, font);
        RECT all{0, 0, width, height};
        FillRect(canvasDc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        DrawTextW(canvasDc_, text.c_str(), static_cast<int>(text.size()), &all,
                  format | DT_SINGLELINE);
        GdiFlush();
        SelectObject(canvasDc_, oldFont);
        int ink = 0;
        for (int x = width - 1; x >= 0 && ink == 0; --x) {
            for (int y = 0; y < height; ++y) {
                if ((pixels_[y * canvasWidth_ + x] & 0xFFFFFFU) != 0xFFFFFFU) {
                    ink = x + 1;
                    break;
                }
            }
        }
        return ink;
    }

private:
    Ruler() : dc_(CreateCompatibleDC(nullptr)), canvasDc_(CreateCompatibleDC(nullptr)) {
        SetTextColor(canvasDc_, RGB(0, 0, 0));
        SetBkMode(canvasDc_, TRANSPARENT);
    }
    ~Ruler() {
        DeleteDC(canvasDc_);
        if (canvas_ != nullptr) {
            DeleteObject(canvas_);
        }
        DeleteDC(dc_);
    }

    // A canvas of at least `width` x `height` selected into its DC.
    bool canvasFor(int width, int height) {
        if (canvas_ != nullptr && width <= canvasWidth_ && height <= canvasHeight_) {
            return true;
        }
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = std::max(width, canvasWidth_);
        info.bmiHeader.biHeight = -std::max(height, canvasHeight_); // top-down
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HBITMAP made = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (made == nullptr || bits == nullptr) {
            return false;
        }
        SelectObject(canvasDc_, made);
        if (canvas_ != nullptr) {
            DeleteObject(canvas_);
        }
        canvas_ = made;
        canvasWidth_ = info.bmiHeader.biWidth;
        canvasHeight_ = -info.bmiHeader.biHeight;
        pixels_ = static_cast<const std::uint32_t*>(bits);
        return true;
    }

    HDC dc_;
    HDC canvasDc_;
    HBITMAP canvas_ = nullptr;
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
    const std::uint32_t* pixels_ = nullptr;
};

} // namespace

SIZE measureText(HFONT font, const std::wstring& text, int wrapWidth, bool prefix) {
    Ruler& ruler = Ruler::get();
    HDC dc = ruler.dc();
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
    SelectObject(dc, old);
    SIZE size{rect.right - rect.left, rect.bottom - rect.top};
    if (wrapWidth == 0 && !text.empty()) {
        size.cx = std::max<LONG>(size.cx, ruler.inkWidth(font, text, size, drawn));
    }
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

void rescaleControl(Win32Control& control, const ControlDesign& design, const Scale& scale) {
    RECT place{};
    if (design.kind == ControlKind::Page) {
        place = pagePlace(GetParent(control.hwnd));
    } else {
        const Rect rect = designPlace(design);
        place = {scale.scaled(rect.x), scale.scaled(rect.y), scale.scaled(rect.x + rect.width),
                 scale.scaled(rect.y + rect.height)};
    }
    // In the order it was made in: placed, the tabs' room, then its font
    // (a drop-down list takes its field's height from it, the tabs theirs);
    // the window is redrawn whole afterwards.
    SetWindowPos(control.hwnd, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    if (design.kind == ControlKind::Tabs) {
        padTabs(control.hwnd, scale);
    }
    const Maker maker{scale};
    maker.applyFont(control);
    maker.showPicture(control, design);
    if (design.kind == ControlKind::CheckList) {
        fitColumn(control.hwnd);
    }
}

} // namespace kelm
