// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/win32/support.h"

namespace kelm::test {

namespace {
constexpr const wchar_t* kRunnerClass = L"KelmTestScript";
constexpr UINT kAnswer = WM_APP + 7;
} // namespace

DialogScript* DialogScript::current_ = nullptr;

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

DialogScript::~DialogScript() {
    UnhookWindowsHookEx(hook_);
    DestroyWindow(runner_);
    current_ = nullptr;
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " scripted dialog(s) never shown";
}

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

} // namespace kelm::test
