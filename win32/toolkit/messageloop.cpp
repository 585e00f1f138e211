// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/toolkit/messageloop.h"

#include "win32/toolkit/formwindows.h"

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

bool plainEnter(const MSG& message) {
    return message.message == WM_KEYDOWN && message.wParam == VK_RETURN && !down(VK_CONTROL) &&
           !down(VK_MENU) && !down(VK_SHIFT);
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

} // namespace

void deliver(MSG& message) {
    HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    FormWindow* form = root != nullptr ? FormWindow::of(root) : nullptr;
    if (form != nullptr && form->isMain()) {
        HWND focus = GetFocus();
        if (const int step = pageStep(message)) {
            // An open list closes first: its page is going.
            if (HWND combo = comboOf(focus); dropped(combo)) {
                SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
            }
            form->view().raise({step > 0 ? EventKind::NextPage : EventKind::PreviousPage, {}});
            return;
        }
        // An open list takes Enter to close itself.
        if (plainEnter(message) && !dropped(comboOf(focus))) {
            Win32FormView& view = form->view();
            view.raise({EventKind::Enter, view.controlOf(focus).value_or(view.design().idAt(0))});
            return;
        }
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
