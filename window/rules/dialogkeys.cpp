// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/rules/dialogkeys.h"

#include "window/rules/keys.h"

namespace kelm {

DialogKeys::DialogKeys(FormView& view, EventHandler* own) : view_(view), own_(own) {
    view_.setEventHandler(this);
}

DialogKeys::~DialogKeys() {
    view_.setEventHandler(nullptr);
}

void DialogKeys::press(ControlId button) {
    if (own_ != nullptr) {
        own_->handle({EventKind::Click, button});
    }
    if (const auto end = dialogEndOf(view_.design(), button)) {
        view_.endModal(*end);
    }
}

void DialogKeys::handle(const Event& event) {
    switch (event.kind) {
    case EventKind::Enter:
        if (const auto button = enterButton(view_, event.control)) {
            press(*button);
        }
        return;
    case EventKind::Escape:
        if (const auto button = escapeButton(view_.design())) {
            press(*button);
        } else {
            view_.endModal(mrCancel);
        }
        return;
    case EventKind::Close:
        view_.endModal(mrCancel);
        return;
    case EventKind::Click:
        press(event.control);
        return;
    default:
        if (own_ != nullptr) {
            own_->handle(event);
        }
        return;
    }
}

} // namespace kelm
