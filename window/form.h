// SPDX-License-Identifier: GPL-3.0-or-later
// The forms as data: every window and dialog of the program is a table of
// controls, each with its name, kind, page, design position and size,
// caption, items, colours and font. Both front ends build their controls
// from these tables, language files address the same names, and the code
// refers to a control by a ControlId that is checked against its table when
// the program is compiled (see FormDesign::id), so a misspelt name does not
// build.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace kelm {

enum class ControlKind : std::uint8_t {
    Tabs,          // the page control
    Page,          // one page of it
    Label,         // static text; fits its text unless it has a size
    Edit,          // single-line edit
    EditCombo,     // editable drop-down list: free text plus items
    ListCombo,     // drop-down list whose text cannot be typed
    Button,        // push button
    PictureButton, // push button with a picture
    CheckBox,
    CheckList,   // list whose items each carry a check mark
    ListBox,     // single-selection list
    Panel,       // static text panel with a bevel (the result panels)
    Picture,     // decorative picture
    Bevel,       // framed box
    Memo,        // read-only text of many lines
    FillPicture, // bars of coloured parts drawn to scale (see window/rules/fillpicture.h)
};

// A colour of the design: a fixed one, or one of the system's.
struct Colour {
    enum class System : std::uint8_t { None, InactiveBorder, GradientActiveCaption };
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool set = false;
    System system = System::None;

    constexpr bool operator==(const Colour&) const = default;
};

constexpr Colour rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return {r, g, b, true};
}
constexpr Colour systemColour(Colour::System which) {
    return {0, 0, 0, true, which};
}

namespace colours {
inline constexpr Colour kBlack = rgb(0, 0, 0);
inline constexpr Colour kRed = rgb(255, 0, 0);
inline constexpr Colour kBlue = rgb(0, 0, 255);
inline constexpr Colour kGreen = rgb(0, 128, 0);
inline constexpr Colour kNavy = rgb(0, 0, 128);
inline constexpr Colour kYellow = rgb(255, 255, 0);
inline constexpr Colour kAqua = rgb(0, 255, 255);
inline constexpr Colour kFuchsia = rgb(255, 0, 255);
inline constexpr Colour kMoneyGreen = rgb(192, 220, 192);
inline constexpr Colour kSkyBlue = rgb(166, 202, 240);
inline constexpr Colour kInactiveBorder = systemColour(Colour::System::InactiveBorder);
inline constexpr Colour kGradientActiveCaption =
    systemColour(Colour::System::GradientActiveCaption);
} // namespace colours

// Empty family and zero height: the page's (the form's) font.
struct FontDesign {
    std::string_view family;
    int pixelHeight = 0;
    bool bold = false;
    bool underline = false;

    constexpr bool operator==(const FontDesign&) const = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0; // 0: as wide and high as its text
    int height = 0;

    constexpr bool operator==(const Rect&) const = default;
};

using Items = std::span<const std::string_view>;

struct ControlDesign {
    std::string_view name;
    ControlKind kind = ControlKind::Label;
    std::string_view parent; // the page (or page control) it is on; empty: the form itself
    Rect rect;
    std::string_view caption; // a label's or button's caption, an edit's text, a page's tab
    Items items;
    int itemIndex = -1; // the item selected at start; -1 none
    Colour background;
    Colour textColour;
    FontDesign font;
    std::string_view picture;  // one of our pictures, by name
    int pictureSize = 0;       // drawn that many pixels square
    bool translatable = false; // a language file may replace its caption
    bool wordWrap = false;
    bool transparent = false;
    bool hidden = false;
    bool disabled = false;
    bool checked = false;
    bool defaultButton = false; // Enter presses it
    bool cancelButton = false;  // Esc presses it
    bool link = false;          // a label that opens something: hand cursor, clickable
    bool elideMiddle = false;   // list rows too long are shortened in the middle
    bool flat = false;          // a drop-down list drawn flat in its colour
    bool narrowArrow = false;   // a drop-down list with a narrow arrow, for short items
    int maxWidth = 0;           // a label whose text may not grow past this width
};

enum class FormKey : std::uint8_t { Main, OkBottom, Dezara, Chooser, Sheet, Search, Plan };

// A control of one form, by its row in the form's table.
struct ControlId {
    FormKey form = FormKey::Main;
    std::uint16_t index = 0;

    constexpr bool operator==(const ControlId&) const = default;
    constexpr auto operator<=>(const ControlId&) const = default;
};

// Modal results of the dialogs.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

struct FormDesign {
    FormKey key;
    std::string_view name;
    std::string_view caption;
    int clientWidth = 0;
    int clientHeight = 0;
    int left = 0; // the design position on the screen
    int top = 0;
    bool centred = false; // placed at the centre of the screen instead
    FontDesign font;
    std::span<const ControlDesign> controls; // in tab order

    // The row named `name`; a name no row has is a fault of the program.
    constexpr std::size_t indexOf(std::string_view name) const {
        const auto found = std::find_if(controls.begin(), controls.end(),
                                        [name](const ControlDesign& c) { return c.name == name; });
        if (found == controls.end()) {
            throw std::logic_error("no such control");
        }
        return static_cast<std::size_t>(found - controls.begin());
    }
    constexpr bool has(std::string_view name) const {
        return std::any_of(controls.begin(), controls.end(),
                           [name](const ControlDesign& c) { return c.name == name; });
    }
    // Evaluated while compiling, an unknown name stops the build.
    consteval ControlId id(std::string_view name) const {
        return {key, static_cast<std::uint16_t>(indexOf(name))};
    }
    // For names that come from files, such as a language file's keys.
    constexpr ControlId idAt(std::size_t index) const {
        return {key, static_cast<std::uint16_t>(index)};
    }
    constexpr const ControlDesign& operator[](ControlId id) const { return controls[id.index]; }
};

} // namespace kelm
