// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/app/win32frontend.h"

#include "win32/toolkit/formwindows.h"
#include "win32/toolkit/messageloop.h"

#include <algorithm>

namespace kelm {

Win32FrontEnd::Win32FrontEnd(const Screen& screen) : screen_(screen) {
    registerWindowClasses();
}

Win32FrontEnd::~Win32FrontEnd() {
    // Dialogs first: they are owned by the main window.
    while (!windows_.empty()) {
        windows_.pop_back();
    }
}

void Win32FrontEnd::setApplicationTitle(std::string_view) {
    // Windows takes the task-bar button's text from the main window's caption.
}

FormView& Win32FrontEnd::createForm(const FormDesign& form) {
    const bool main = form.key == FormKey::Main;
    auto window = std::make_unique<FormWindow>(form, main ? nullptr : main_, screen_);
    if (main) {
        main_ = window->handle(); // a dialog's window is made when first needed
    }
    FormView& view = window->view();
    windows_.push_back(std::move(window));
    return view;
}

FormWindow* Win32FrontEnd::windowOf(FormView& view) const {
    for (const auto& window : windows_) {
        if (&window->view() == &view) {
            return window.get();
        }
    }
    return nullptr;
}

void Win32FrontEnd::destroyForm(FormView& view) {
    FormWindow* window = windowOf(view);
    if (window != nullptr && window->isMain()) {
        main_ = nullptr;
    }
    std::erase_if(windows_, [window](const auto& made) { return made.get() == window; });
}

void Win32FrontEnd::showMain(FormView& view) {
    if (FormWindow* window = windowOf(view)) {
        window->show(); // its first activation may offer the directory chooser
    }
}

int Win32FrontEnd::runEventLoop() {
    MSG message{};
    BOOL got = 0;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
        deliver(message);
    }
    return got == 0 ? static_cast<int>(message.wParam) : 1;
}

} // namespace kelm
