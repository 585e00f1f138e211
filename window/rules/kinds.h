// SPDX-License-Identifier: GPL-3.0-or-later
// What each kind of control is to the keys and to caption fitting, said once
// for every front end: which kinds are push buttons (Enter presses them,
// they show the default frame), which show a caption, and which take the
// keyboard's focus.
#pragma once

#include "window/form.h"

namespace kelm {

constexpr bool isPushButton(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::PictureButton;
}

// Kinds whose caption the user reads on the control itself.
constexpr bool hasCaption(ControlKind kind) {
    return kind == ControlKind::Label || isPushButton(kind) || kind == ControlKind::CheckBox;
}

// Kinds a dialog's Alt+letter can press.
constexpr bool takesMnemonic(ControlKind kind) {
    return isPushButton(kind) || kind == ControlKind::CheckBox;
}

// Kinds the Tab key stops at (the page control: its tab strip).
constexpr bool takesFocus(ControlKind kind) {
    switch (kind) {
    case ControlKind::Tabs:
    case ControlKind::Edit:
    case ControlKind::EditCombo:
    case ControlKind::ListCombo:
    case ControlKind::Button:
    case ControlKind::PictureButton:
    case ControlKind::CheckBox:
    case ControlKind::CheckList:
    case ControlKind::ListBox:
    case ControlKind::Memo:
        return true;
    case ControlKind::Page:
    case ControlKind::Label:
    case ControlKind::Panel:
    case ControlKind::Picture:
    case ControlKind::Bevel:
    case ControlKind::FillPicture:
        return false;
    }
    return false;
}

} // namespace kelm
