// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of the Win32 start-up benchmark: a bare Win32 window with the
// same controls as Kelm's Calc's main window (the same kinds, places and
// captions, on a tab control with six pages), made with plain CreateWindowExW
// in the system's dialog font: no window layer, no settings, no languages,
// no pictures, no colours, no DVD search.
#include "window/mainform.h"

#include <windows.h>

#include <commctrl.h>

#include <map>
#include <string>

namespace {

std::wstring wide(std::string_view text) {
    std::wstring out(text.size(), L'\0');
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                      out.data(), static_cast<int>(out.size()));
    out.resize(static_cast<std::size_t>(n > 0 ? n : 0));
    return out;
}

const wchar_t* classOf(kelm::ControlKind kind, DWORD& style) {
    using K = kelm::ControlKind;
    switch (kind) {
    case K::Edit:
        style |= WS_BORDER | ES_AUTOHSCROLL;
        return WC_EDITW;
    case K::EditCombo:
        style |= CBS_DROPDOWN;
        return WC_COMBOBOXW;
    case K::ListCombo:
        style |= CBS_DROPDOWNLIST;
        return WC_COMBOBOXW;
    case K::Button:
    case K::PictureButton:
        return WC_BUTTONW;
    case K::CheckBox:
        style |= BS_AUTOCHECKBOX;
        return WC_BUTTONW;
    case K::CheckList:
        style |= LVS_REPORT | WS_BORDER;
        return WC_LISTVIEWW;
    case K::ListBox:
        style |= WS_BORDER;
        return WC_LISTBOXW;
    default:
        return WC_STATICW;
    }
}

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        PostQuitMessage(0);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassW(&windowClass);
    const kelm::FormDesign& form = kelm::kMainForm;
    RECT frame{0, 0, form.clientWidth, form.clientHeight};
    const DWORD frameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    AdjustWindowRect(&frame, frameStyle, FALSE);
    HWND window = CreateWindowExW(0, L"BareWindow", wide(form.caption).c_str(), frameStyle,
                                  form.left, form.top, frame.right - frame.left,
                                  frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    std::map<std::string_view, HWND> made;
    for (const kelm::ControlDesign& design : form.controls) {
        HWND parent = design.parent.empty() ? window : made.at(design.parent);
        HWND control = nullptr;
        if (design.kind == kelm::ControlKind::Page) {
            std::wstring caption = wide(design.caption);
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = caption.data();
            SendMessageW(parent, TCM_INSERTITEMW, TabCtrl_GetItemCount(parent),
                         reinterpret_cast<LPARAM>(&item));
            RECT display{};
            GetClientRect(parent, &display);
            TabCtrl_AdjustRect(parent, FALSE, &display);
            control =
                CreateWindowExW(WS_EX_CONTROLPARENT, WC_STATICW, L"",
                                WS_CHILD | (made.size() == 1 ? WS_VISIBLE : 0), display.left,
                                display.top, display.right - display.left,
                                display.bottom - display.top, parent, nullptr, instance, nullptr);
        } else {
            DWORD style = WS_CHILD | (design.hidden ? 0 : WS_VISIBLE);
            const wchar_t* controlClass = design.kind == kelm::ControlKind::Tabs
                                              ? WC_TABCONTROLW
                                              : classOf(design.kind, style);
            const int width = design.rect.width > 0 ? design.rect.width : 100;
            const int height = design.rect.height > 0 ? design.rect.height : 16;
            control =
                CreateWindowExW(0, controlClass, wide(design.caption).c_str(), style, design.rect.x,
                                design.rect.y, width, height, parent, nullptr, instance, nullptr);
            for (std::string_view item : design.items) {
                SendMessageW(control, CB_ADDSTRING, 0,
                             reinterpret_cast<LPARAM>(wide(item).c_str()));
            }
        }
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        made.emplace(design.name, control);
    }
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return 0;
}
