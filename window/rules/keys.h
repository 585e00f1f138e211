// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's rules for every form, decided here once and applied by each
// front end (which only reports the key and does what the rule answers):
//
// - Enter presses the focused push button, else the form's default button
//   (on a form with pages: the default button of the page shown); nothing
//   when that button is hidden or disabled.
// - The default frame follows the focus: it is on the focused push button,
//   else on the default button.
// - Escape presses the cancel button; the close box ends a dialog as Cancel.
//   A dialog's cancel button ends it with mrCancel, its default button with
//   mrOk; other buttons leave it open.
// - Tab and Shift+Tab go round the controls that take the focus, in the
//   table's row order, wrapping at the ends: on a form with pages, the tab
//   strip is one stop and then the controls of the page shown, as the
//   platforms' own dialogs do.
// - The page keys step through the pages in order, round at the ends, and
//   put the focus on the first control of the new page (the tab strip on a
//   page with none).
// - Alt+letter: each button and check box of a dialog gets the first letter
//   or digit of its caption that no earlier one has; the main window has
//   none (its captions come from language files).
#pragma once

#include "window/view.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

// The pages of the page control `tabs`, in tab order.
std::vector<ControlId> pagesOf(const FormDesign& form, ControlId tabs);
// The page control a page belongs to.
std::optional<ControlId> pageControlOf(const FormDesign& form, ControlId page);

// Whether `control` is on the form as the user sees it now: every page it
// sits on is the one shown, and it is not hidden.
bool reachable(const FormView& view, ControlId control);

std::optional<ControlId> enterButton(const FormView& view, std::optional<ControlId> focused);
std::optional<ControlId> defaultFrameButton(const FormView& view, std::optional<ControlId> focused);
std::optional<ControlId> escapeButton(const FormDesign& form);
// How pressing `button` ends its dialog: mrOk, mrCancel, or nullopt (it does not).
std::optional<int> dialogEndOf(const FormDesign& form, ControlId button);

// Where Tab (forward) or Shift+Tab moves the focus from `focused`; nullopt
// when nothing on the form takes the focus.
std::optional<ControlId> nextTabStop(const FormView& view, std::optional<ControlId> focused,
                                     bool forward);

// The page `step` pages from the one shown (+1 next, -1 previous), round.
ControlId steppedPage(const FormView& view, ControlId tabs, int step);

// The Alt+letter of each control of `form` that has one, upper case.
std::map<ControlId, char> mnemonicsOf(const FormDesign& form);
// The caption as the platforms mark a mnemonic: every '&' doubled, so it
// shows as it is, and an '&' before the first `mnemonic` letter (any case).
std::string markedCaption(std::string_view caption, std::optional<char> mnemonic);

} // namespace kelm
