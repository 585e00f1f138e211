// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/win32/support.h"

#include "window/rules/kinds.h"

namespace kelm::test {

namespace {
// Class of the message-only window that receives the hook's posted answers.
constexpr const wchar_t* kRunnerClass = L"KelmTestScript";
// Private message that carries the activated dialog's handle in lParam.
constexpr UINT kAnswer = WM_APP + 7;
} // namespace

// The hook and window procedures get no pointer to the script, so the live script is reached
// through this static, and only one script can be active at a time.
DialogScript* DialogScript::current_ = nullptr;

// Registering the class a second time fails but leaves the class in place, so each script can
// still create its runner window. The CBT hook covers only this thread, where the dialogs run.
DialogScript::DialogScript(HWND mainWindow) : main_(mainWindow) {
    WNDCLASSW runnerClass{};
    runnerClass.lpfnWndProc = runner;
    runnerClass.hInstance = GetModuleHandleW(nullptr);
    runnerClass.lpszClassName = kRunnerClass;
    RegisterClassW(&runnerClass);
    runner_ = CreateWindowExW(0, kRunnerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    current_ = this;
    hook_ = SetWindowsHookExW(WH_CBT, hook, nullptr, GetCurrentThreadId());
}

// Any step still queued means a scripted dialog never appeared, which fails the test.
DialogScript::~DialogScript() {
    UnhookWindowsHookEx(hook_);
    DestroyWindow(runner_);
    current_ = nullptr;
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " scripted dialog(s) never shown";
}

// A top-level window other than the main one is treated as a dialog. Nothing is done inside the
// hook itself: the handle is posted so that answer runs later, from the message loop.
LRESULT CALLBACK DialogScript::hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && current_ != nullptr) {
        auto* dialog = reinterpret_cast<HWND>(wParam);
        if (dialog != current_->main_ && GetAncestor(dialog, GA_ROOT) == dialog) {
            // After the activation is done, from the dialog's own loop.
            PostMessageW(current_->runner_, kAnswer, 0, reinterpret_cast<LPARAM>(dialog));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK DialogScript::runner(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kAnswer && current_ != nullptr) {
        current_->answer(reinterpret_cast<HWND>(lParam));
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The title is recorded for every dialog. An unscripted dialog fails the test and is closed.
// Otherwise the first step is taken off the queue before it runs, so a dialog it opens can be
// given the next step.
void DialogScript::answer(HWND dialog) {
    if (!IsWindowVisible(dialog)) {
        return; // gone before its turn
    }
    shown_.push_back(textOf(dialog));
    if (steps_.empty()) {
        ADD_FAILURE() << "unscripted dialog \"" << shown_.back() << "\"";
        PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        return;
    }
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    step(dialog);
}

// Returns an empty string when the control's caption fits, otherwise a message saying what it
// needs and what it has.
std::string cutCaption(Win32FormView& view, ControlId id) {
    const ControlDesign& design = view.design()[id];
    HWND hwnd = view.hwndOf(id);
    RECT client{};
    GetClientRect(hwnd, &client);
    RECT place{};
    GetWindowRect(hwnd, &place);
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&place), 2);
    RECT room{};
    GetClientRect(GetParent(hwnd), &room);
    const std::string name(design.name);
    // A control that is only partly inside its parent horizontally counts as cut, whatever its
    // caption.
    if (place.left < 0 || place.right > room.right) {
        return name + " reaches outside its parent";
    }
    const std::string caption = view.text(id);
    if (caption.empty()) {
        return {};
    }
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
    // A left-aligned static wraps, so it is measured at its client width and only its height can
    // run short.
    const bool wraps = (GetWindowLongW(hwnd, GWL_STYLE) & SS_TYPEMASK) == SS_LEFT;
    const Scale& scale = view.scale();
    if (design.kind == ControlKind::Label) {
        const SIZE need = measureText(font, wideText(caption), wraps ? client.right : 0);
        if ((!wraps && need.cx > client.right) || need.cy > client.bottom) {
            return name + " needs " + std::to_string(need.cx) + " x " + std::to_string(need.cy) +
                   ", has " + std::to_string(client.right) + " x " + std::to_string(client.bottom);
        }
        return {};
    }
    // Buttons and check boxes: the text, and at least the frame or box beside it.
    const SIZE text = measureText(font, wideText(caption), 0);
    // Button width needed is the text plus 6 scaled units. A check box adds the check mark, scaled
    // from the system DPI to the view's: 16 at 96 becomes 24 at 144.
    int need = text.cx + scale.scaled(6);
    if (design.kind == ControlKind::CheckBox) {
        need += MulDiv(GetSystemMetrics(SM_CXMENUCHECK), scale.dpi, systemDpi());
    } else if (!design.picture.empty()) {
        // A push button with a picture also adds the picture's scaled size.
        need += scale.scaled(design.pictureSize);
    }
    if (need > client.right) {
        return name + " needs " + std::to_string(need) + ", has " + std::to_string(client.right);
    }
    return {};
}

// Builds one line per control for comparison. Each line gives the position in parent coordinates,
// the size, and the font's face, height and weight. Labels also say whether they wrap, and push
// buttons add their picture's width.
std::vector<std::string> looks(Win32FormView& view) {
    const FormDesign& form = view.design();
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        HWND hwnd = view.hwndOf(form.idAt(i));
        RECT place{};
        GetWindowRect(hwnd, &place);
        MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&place), 2);
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)), sizeof font,
                   &font);
        std::string line =
            std::string(form.controls[i].name) + " at " + std::to_string(place.left) + "," +
            std::to_string(place.top) + " " + std::to_string(place.right - place.left) + "x" +
            std::to_string(place.bottom - place.top) + ", font " + utf8Text(font.lfFaceName) + " " +
            std::to_string(font.lfHeight) + " " + std::to_string(font.lfWeight);
        if (form.controls[i].kind == ControlKind::Label) {
            const bool wraps = (GetWindowLongW(hwnd, GWL_STYLE) & SS_TYPEMASK) == SS_LEFT;
            line += wraps ? ", wrapped" : ", one line";
        }
        if (isPushButton(form.controls[i].kind)) {
            // GetIconInfo hands back bitmaps the caller owns, so both are deleted below. A
            // monochrome icon has no color bitmap, so its mask gives the width.
            ICONINFO icon{};
            auto* picture = reinterpret_cast<HICON>(SendMessageW(hwnd, BM_GETIMAGE, IMAGE_ICON, 0));
            if (picture != nullptr && GetIconInfo(picture, &icon)) {
                BITMAP bitmap{};
                GetObjectW(icon.hbmColor != nullptr ? icon.hbmColor : icon.hbmMask, sizeof bitmap,
                           &bitmap);
                line += ", picture " + std::to_string(bitmap.bmWidth);
                DeleteObject(icon.hbmColor);
                DeleteObject(icon.hbmMask);
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace kelm::test
