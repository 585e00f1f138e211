// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/toolkit/messageloop.h"

#include "win32/toolkit/formwindows.h"
#include "window/rules/keys.h"

#include <cwchar>

namespace kelm {

namespace {

bool down(int key) {
    return GetKeyState(key) < 0;
}

// +1 for the next page, -1 for the previous one, 0 for another key.
int pageStep(const MSG& message) {
    if (message.message != WM_KEYDOWN || !down(VK_CONTROL) || down(VK_MENU)) {
        return 0;
    }
    switch (message.wParam) {
    case VK_TAB:
        return down(VK_SHIFT) ? -1 : 1;
    case VK_PRIOR:
        return -1;
    case VK_NEXT:
        return 1;
    default:
        return 0;
    }
}

bool isClass(HWND window, const wchar_t* name) {
    wchar_t found[32] = {};
    return window != nullptr && GetClassNameW(window, found, 32) > 0 && _wcsicmp(found, name) == 0;
}

// The drop-down list `window` is, or is the edit of; null for none.
HWND comboOf(HWND window) {
    if (isClass(window, L"ComboBox")) {
        return window;
    }
    HWND parent = window != nullptr ? GetParent(window) : nullptr;
    return isClass(parent, L"ComboBox") ? parent : nullptr;
}

bool dropped(HWND combo) {
    return combo != nullptr && SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

bool plainKey(const MSG& message, WPARAM key) {
    return message.message == WM_KEYDOWN && message.wParam == key && !down(VK_CONTROL) &&
           !down(VK_MENU) && !down(VK_SHIFT);
}

// +1 for Tab, -1 for Shift+Tab, 0 for another key.
int tabStep(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB || down(VK_CONTROL) ||
        down(VK_MENU)) {
        return 0;
    }
    return down(VK_SHIFT) ? -1 : 1;
}

bool isEdit(HWND window) {
    return isClass(window, L"Edit");
}

// Gives `window` the focus as Tab does: an edit's text is selected, so
// typing replaces it.
void tabTo(HWND window) {
    SetFocus(window);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    HWND edit = GetComboBoxInfo(window, &info) && info.hwndItem != nullptr ? info.hwndItem : window;
    if (isEdit(edit)) {
        SendMessageW(edit, EM_SETSEL, 0, -1);
    }
}

// The keys the window layer takes before any control; true when taken.
bool layerKey(FormWindow& form, const MSG& message) {
    Win32FormView& view = form.view();
    HWND focus = GetFocus();
    const std::optional<ControlId> focused = view.controlOf(focus);
    if (const int step = pageStep(message); step != 0 && form.isMain()) {
        // An open list closes first: its page is going.
        if (HWND combo = comboOf(focus); dropped(combo)) {
            SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
        }
        view.raise({step > 0 ? EventKind::NextPage : EventKind::PreviousPage, {}});
        return true;
    }
    if (const int step = tabStep(message)) {
        if (const auto next = nextTabStop(view, focused, step > 0)) {
            tabTo(view.hwndOf(*next));
        }
        return true;
    }
    // An open list takes Enter and Escape to close itself.
    if (dropped(comboOf(focus))) {
        return false;
    }
    if (plainKey(message, VK_RETURN)) {
        view.raise({EventKind::Enter, focused.value_or(view.design().idAt(0))});
        return true;
    }
    if (plainKey(message, VK_ESCAPE) && !form.isMain()) {
        view.raise({EventKind::Escape, focused.value_or(view.design().idAt(0))});
        return true;
    }
    return false;
}

} // namespace

void deliver(MSG& message) {
    HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    FormWindow* form = root != nullptr ? FormWindow::of(root) : nullptr;
    if (form != nullptr && message.message == WM_KEYDOWN && layerKey(*form, message)) {
        return;
    }
    if (form != nullptr && IsDialogMessageW(root, &message)) {
        return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

bool runLoop(const std::function<bool()>& done) {
    MSG message{};
    while (!done()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0) {
                PostQuitMessage(static_cast<int>(message.wParam));
            }
            return false;
        }
        deliver(message);
    }
    return true;
}

void deliverWaiting() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        deliver(message);
    }
}

} // namespace kelm
