// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/toolkit/formwindows.h"

#include "win32/toolkit/messageloop.h"
#include "win32/toolkit/scale.h"
#include "win32/toolkit/widetext.h"

#include <commctrl.h>

#include <climits>
#include <map>

namespace kelm {

namespace {

constexpr const wchar_t* kFormClass = L"KelmForm";
// Posted at activation, so the handler runs after the activation is done
// (it may show the directory chooser).
constexpr UINT kActivated = WM_APP + 1;

std::map<HWND, FormWindow*>& forms() {
    static std::map<HWND, FormWindow*> all;
    return all;
}

LRESULT CALLBACK formProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETMINMAXINFO) {
        // A form's size is its design's at its scale, even on a screen
        // smaller than that: its top left corner stays on the work area.
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMaxTrackSize = {SHRT_MAX, SHRT_MAX};
        return 0;
    }
    if (FormWindow* window = FormWindow::of(hwnd)) {
        return window->handleMessage(message, wParam, lParam);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK pageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (Win32FormView* view = viewOf(hwnd)) {
        LRESULT result = 0;
        if (view->handleMessage(hwnd, message, wParam, lParam, result)) {
            return result;
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

HICON appIcon(int metric) {
    const int size = GetSystemMetrics(metric);
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"PICTURE_APP", IMAGE_ICON,
                                         size, size, LR_DEFAULTCOLOR));
}

} // namespace

void registerWindowClasses() {
    static const bool registered = [] {
        INITCOMMONCONTROLSEX controls{};
        controls.dwSize = sizeof controls;
        controls.dwICC =
            ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES | ICC_WIN95_CLASSES;
        InitCommonControlsEx(&controls);
        WNDCLASSEXW form{};
        form.cbSize = sizeof form;
        form.lpfnWndProc = formProc;
        form.hInstance = GetModuleHandleW(nullptr);
        form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        form.lpszClassName = kFormClass;
        form.hIcon = appIcon(SM_CXICON);
        form.hIconSm = appIcon(SM_CXSMICON);
        RegisterClassExW(&form);
        WNDCLASSEXW page = form;
        page.lpfnWndProc = pageProc;
        page.lpszClassName = kPageClass;
        page.hIcon = nullptr;
        page.hIconSm = nullptr;
        RegisterClassExW(&page);
        return true;
    }();
    (void)registered;
}

FormWindow::FormWindow(const FormDesign& form, HWND owner, const Screen& screen)
    : form_(form), owner_(owner), screen_(screen),
      view_(std::make_unique<Win32FormView>(form, [this] { build(); })) {
    view_->onEndModal([this](int result) {
        modalEnded_ = true;
        modalResult_ = result;
    });
}

FormWindow::~FormWindow() {
    if (hwnd_ != nullptr) {
        forms().erase(hwnd_);
        DestroyWindow(hwnd_);
    }
}

DWORD FormWindow::style() const {
    return isMain() ? WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN
                    : WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
}

DWORD FormWindow::exStyle() const {
    return WS_EX_CONTROLPARENT | (isMain() ? WS_EX_APPWINDOW : WS_EX_DLGMODALFRAME);
}

RECT FormWindow::frameAt(int dpi) const {
    const Scale scale{dpi};
    return frameAround(scale.scaled(form_.clientWidth), scale.scaled(form_.clientHeight), style(),
                       exStyle(), dpi);
}

HWND FormWindow::handle() {
    build();
    return hwnd_;
}

void FormWindow::build() {
    if (hwnd_ != nullptr) {
        return;
    }
    registerWindowClasses();
    // The main window on the primary monitor at its design place there; a
    // dialog on its owner's, centred when it opens.
    const Monitor monitor = isMain() ? screen_.primary() : screen_.of(owner_);
    const Scale scale{monitor.dpi};
    RECT frame = frameAt(monitor.dpi);
    if (isMain() && !form_.centred) {
        OffsetRect(&frame, monitor.workArea.left + scale.scaled(form_.left) - frame.left,
                   monitor.workArea.top + scale.scaled(form_.top) - frame.top);
        frame = keptOn(frame, monitor.workArea);
    } else {
        frame = centredOn(frame, monitor.workArea);
    }
    hwnd_ =
        CreateWindowExW(exStyle(), kFormClass, wideText(form_.caption).c_str(), style(), frame.left,
                        frame.top, frame.right - frame.left, frame.bottom - frame.top, owner_,
                        nullptr, GetModuleHandleW(nullptr), nullptr);
    forms()[hwnd_] = this;
    fitFrame(monitor.dpi, monitor.workArea);
    view_->buildOn(hwnd_, scale);
}

void FormWindow::fitFrame(int dpi, const RECT& workArea) {
    // The frame's own size at a DPI is the system's guess; where the client
    // area came out otherwise (Wine draws every frame at the system's DPI),
    // the frame grows or shrinks by the difference.
    const Scale scale{dpi};
    RECT client{};
    GetClientRect(hwnd_, &client);
    const int wider = scale.scaled(form_.clientWidth) - client.right;
    const int higher = scale.scaled(form_.clientHeight) - client.bottom;
    if (wider == 0 && higher == 0) {
        return;
    }
    RECT frame{};
    GetWindowRect(hwnd_, &frame);
    frame.right += wider;
    frame.bottom += higher;
    frame = keptOn(frame, workArea);
    SetWindowPos(hwnd_, nullptr, frame.left, frame.top, frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::rescale(int dpi, POINT where) {
    build();
    // The frame first: the captions are fitted to the room it gives.
    RECT frame = frameAt(dpi);
    OffsetRect(&frame, where.x - frame.left, where.y - frame.top);
    const RECT workArea = screen_.holding(frame).workArea;
    frame = keptOn(frame, workArea);
    SetWindowPos(hwnd_, nullptr, frame.left, frame.top, frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
    fitFrame(dpi, workArea);
    if (dpi != view_->scale().dpi) {
        view_->rescale(Scale{dpi});
    }
}

FormWindow* FormWindow::of(HWND window) {
    const auto found = forms().find(window);
    return found != forms().end() ? found->second : nullptr;
}

void FormWindow::takeFocus() {
    HWND target = view_->takePendingFocus();
    if (target == nullptr && lastFocus_ != nullptr && IsWindow(lastFocus_) &&
        IsWindowVisible(lastFocus_) && IsWindowEnabled(lastFocus_)) {
        target = lastFocus_;
    }
    if (target == nullptr) {
        target = view_->firstTabStop();
    }
    if (target != nullptr) {
        SetFocus(target);
    }
}

LRESULT FormWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (view_ && view_->handleMessage(hwnd_, message, wParam, lParam, result)) {
        return result;
    }
    switch (message) {
    case WM_COMMAND:
        // The system's dialog keys would send IDCANCEL for Escape; the
        // message loop gives Escape to the window layer first, but any that
        // comes is Escape all the same.
        if (!isMain() && LOWORD(wParam) == IDCANCEL && lParam == 0) {
            view_->raise({EventKind::Escape, {}});
            return 0;
        }
        break;
    case DM_GETDEFID:
        // The system asks which button has the default frame.
        if (const auto id = view_->showDefaultFrame()) {
            return MAKELRESULT(*id, DC_HASDEFID);
        }
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus != nullptr && IsChild(hwnd_, focus)) {
                lastFocus_ = focus;
            }
        } else {
            takeFocus();
            if (isMain()) {
                PostMessageW(hwnd_, kActivated, 0, 0);
            }
            return 0;
        }
        break;
    case kActivated:
        view_->raise({EventKind::Activate, {}});
        return 0;
    case WM_DPICHANGED: {
        // Moved to a monitor of another DPI, or its DPI changed: the system
        // suggests where the frame goes.
        const auto& suggested = *reinterpret_cast<const RECT*>(lParam);
        rescale(HIWORD(wParam), {suggested.left, suggested.top});
        return 0;
    }
    case WM_CLOSE:
        if (isMain()) {
            // The controls stay until the settings have been read from them.
            ShowWindow(hwnd_, SW_HIDE);
            PostQuitMessage(0);
        } else {
            view_->raise({EventKind::Close, {}});
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void FormWindow::show() {
    build();
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    UpdateWindow(hwnd_);
    SetForegroundWindow(hwnd_);
}

int FormWindow::runModal() {
    build();
    lastFocus_ = nullptr;
    // Centred on the work area of the monitor its owner is on now, at that
    // monitor's DPI.
    const Monitor monitor = screen_.of(owner_ != nullptr ? owner_ : hwnd_);
    const RECT frame = centredOn(frameAt(monitor.dpi), monitor.workArea);
    rescale(monitor.dpi, {frame.left, frame.top});
    const bool disableOwner = owner_ != nullptr && IsWindowEnabled(owner_);
    if (disableOwner) {
        EnableWindow(owner_, FALSE);
    }
    modalEnded_ = false;
    modalResult_ = mrCancel;
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
    if (GetActiveWindow() != hwnd_) {
        takeFocus(); // not activated (no foreground to be had): focus all the same
    }
    runLoop([this] { return modalEnded_; });
    // The owner is enabled again before the dialog goes, so it is the one
    // activated next.
    if (disableOwner) {
        EnableWindow(owner_, TRUE);
    }
    ShowWindow(hwnd_, SW_HIDE);
    if (owner_ != nullptr && IsWindowVisible(owner_)) {
        SetActiveWindow(owner_);
    }
    return modalResult_ == mrOk ? mrOk : mrCancel;
}

} // namespace kelm
