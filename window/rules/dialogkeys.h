// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog's keys and ends, in one place: the dialog's own handler gets
// its clicks, changes and double clicks; Enter and Escape become the press
// of the button the key rules name (see keys.h), the close box ends the
// dialog as Cancel, and a press of the dialog's OK or Cancel button (by the
// mouse, Space, Alt+letter or these keys) ends it with its result after the
// dialog's own handler has seen the click.
#pragma once

#include "window/view.h"

namespace kelm {

class DialogKeys final : public EventHandler {
public:
    // Becomes the view's handler; `own` (may be null) is the dialog's.
    DialogKeys(FormView& view, EventHandler* own);
    ~DialogKeys() override;
    DialogKeys(const DialogKeys&) = delete;
    DialogKeys& operator=(const DialogKeys&) = delete;

    void handle(const Event& event) override;

private:
    void press(ControlId button);

    FormView& view_;
    EventHandler* own_;
};

} // namespace kelm
