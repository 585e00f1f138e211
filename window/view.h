// SPDX-License-Identifier: GPL-3.0-or-later
// What a front end implements over its real controls, one FormView per
// window or dialog, and the events it reports back. Texts are UTF-8. The
// program's own changes through a view never raise events: only what the
// user does does (a click, a change of a list's selection, Enter...). What
// each call does is said beside it, the open cases included; one table of
// cases (tests/support/formviewcontract.h) holds every view to it.
#pragma once

#include "window/form.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

enum class EventKind : std::uint8_t {
    Click,       // a button, a check box or a link label
    Change,      // the selection of a list changed by the user
    Edit,        // the text of an edit or editable list changed by the user's typing
    DoubleClick, // a row of a list
    Enter,       // Enter pressed in the window; `control` is the focused one
    Escape,      // Escape pressed in a dialog
    Activate,    // the window became the active one
    Close,       // the window was closed
    Timer,       // the window's timer ticked
    NextPage,    // Ctrl+Tab or Ctrl+PageDown
    PreviousPage // Ctrl+Shift+Tab or Ctrl+PageUp
};

struct Event {
    EventKind kind = EventKind::Click;
    ControlId control;
};

class EventHandler {
public:
    virtual ~EventHandler() = default;
    virtual void handle(const Event& event) = 0;
};

// What a fill picture shows: a bar for each medium, each a row of parts
// drawn to one scale for all (window/rules/fillpicture.h).
struct FillPart {
    std::int64_t bytes = 0;
    Colour colour;
    bool operator==(const FillPart&) const = default;
};
struct FillBar {
    std::vector<FillPart> parts;
    std::int64_t capacity = 0; // marked where the parts run past it
    bool operator==(const FillBar&) const = default;
};

// A text's look where the program changes it at run time.
struct TextStyle {
    Colour background;
    Colour textColour;
    bool bold = false;
};

class FormView {
public:
    virtual ~FormView() = default;

    virtual const FormDesign& design() const = 0;
    // Where the view sends the user's events; null: nowhere.
    virtual void setEventHandler(EventHandler* handler) = 0;

    // The text of an edit or an editable list; the selected item's text of a
    // fixed list ("" when none is); a memo's text with "\n" line ends; a
    // panel's text; the caption of a label, button, check box or page as
    // the program last set it (a mnemonic's mark is the view's own, never
    // part of it); "" for any other kind.
    virtual std::string text(ControlId control) const = 0;
    // Sets an edit's or editable list's text (the items and the selection
    // stay), a memo's or panel's text, or a caption, fitted as
    // window/rules/captionfit.h says. A fixed list, a list box, a picture,
    // a bevel and the page control ignore it.
    virtual void setText(ControlId control, std::string_view text) = 0;

    // The items as the program gave them, whole where a list shows a row
    // shortened.
    virtual std::vector<std::string> items(ControlId control) const = 0;
    // Replaces the items: nothing is selected afterwards, no item of a check
    // list is checked; an editable list keeps its text, a fixed list's
    // text becomes "".
    virtual void setItems(ControlId control, const std::vector<std::string>& items) = 0;
    // The selected item, -1 for none.
    virtual int itemIndex(ControlId control) const = 0;
    // Selects an item; an editable list's text becomes the item's. -1, or an
    // index outside the items, selects none: an editable list keeps its text
    // (what the user typed stays), a fixed list's text becomes "".
    virtual void setItemIndex(ControlId control, int index) = 0;

    virtual bool checked(ControlId control) const = 0;
    virtual void setChecked(ControlId control, bool checked) = 0;
    // The check mark of one item of a check list.
    virtual bool itemChecked(ControlId control, int item) const = 0;
    virtual void setItemChecked(ControlId control, int item, bool checked) = 0;

    // Whether the program shows the control (its design, or setVisible);
    // not whether its page or window is on the screen now.
    virtual bool visible(ControlId control) const = 0;
    virtual void setVisible(ControlId control, bool visible) = 0;
    virtual bool enabled(ControlId control) const = 0;
    virtual void setEnabled(ControlId control, bool enabled) = 0;
    // Gives the control the keyboard's focus; while its window is hidden or
    // inactive, when the window is next shown or activated.
    virtual void setFocus(ControlId control) = 0;
    // The page shown by a page control, as its control.
    virtual ControlId currentPage(ControlId pages) const = 0;
    virtual void setCurrentPage(ControlId pages, ControlId page) = 0;

    // Shown as plain text when the pointer rests on the control, whatever
    // its kind (a result panel and a picture too); empty: none. toolTip()
    // gives back exactly what was set.
    virtual void setToolTip(ControlId control, std::string_view tip) = 0;
    virtual std::string toolTip(ControlId control) const = 0;
    virtual void setTextStyle(ControlId control, const TextStyle& style) = 0;

    // A fill picture's bars, drawn as window/rules/fillpicture.h lays them
    // out; fill() gives back exactly what was set (none at first). Other
    // kinds ignore it and give none.
    virtual void setFill(ControlId control, const std::vector<FillBar>& bars) = 0;
    virtual std::vector<FillBar> fill(ControlId control) const = 0;

    // Design pixels (the screen's scale taken out): a control's width, and
    // a text's width in the control's font.
    virtual int width(ControlId control) const = 0;
    virtual int textWidth(ControlId control, std::string_view text) const = 0;

    // Starts the window's periodic timer (Timer events); started again, it
    // runs at the new interval.
    virtual void startTimer(int intervalMs) = 0;
    // Stops it: no Timer event comes until it is started again. Nothing when
    // it does not run.
    virtual void stopTimer() = 0;
    // Ends a dialog shown modally, with that modal result (the front end's
    // showModal returns it); nothing else on a form not shown modally.
    virtual void endModal(int result) = 0;
};

} // namespace kelm
