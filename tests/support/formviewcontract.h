// SPDX-License-Identifier: GPL-3.0-or-later
// One table of cases every view is held to, run against the fake, the Qt and
// the Win32 views, so that no view can differ from the others unseen: what
// window/view.h says each call does, the open cases included, on a form with
// a control of every kind. Every case acts as the program does; none may
// raise an event. The cases run in order on one view; each gives what went
// wrong, or nothing.
#pragma once

#include "window/form.h"
#include "window/view.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace kelm::test {

namespace contract {
inline constexpr std::array<std::string_view, 3> kItems{"one", "two", "three"};
// clang-format off
inline constexpr std::array<ControlDesign, 19> kRows{{
    {.name = "Pages", .kind = ControlKind::Tabs, .rect = {0, 0, 300, 200}},
    {.name = "First", .kind = ControlKind::Page, .parent = "Pages", .caption = "First"},
    {.name = "Second", .kind = ControlKind::Page, .parent = "Pages", .caption = "Second"},
    {.name = "Fits", .parent = "First", .rect = {8, 8, 0, 0}, .caption = "Fits its text"},
    {.name = "Wraps", .parent = "First", .rect = {8, 30, 120, 0}, .caption = "A caption that wraps",
     .wordWrap = true},
    {.name = "Field", .kind = ControlKind::Edit, .parent = "First", .rect = {140, 8, 80, 21},
     .caption = "typed"},
    {.name = "Typed", .kind = ControlKind::EditCombo, .parent = "First", .rect = {140, 36, 80, 21},
     .caption = "7", .items = kItems},
    {.name = "Fixed", .kind = ControlKind::ListCombo, .parent = "First", .rect = {140, 64, 80, 21},
     .items = kItems, .itemIndex = 1},
    {.name = "Press", .kind = ControlKind::Button, .parent = "First", .rect = {8, 96, 90, 25},
     .caption = "Press"},
    {.name = "Tick", .kind = ControlKind::CheckBox, .parent = "First", .rect = {8, 128, 120, 17},
     .caption = "Tick", .checked = true},
    {.name = "Result", .kind = ControlKind::Panel, .parent = "First", .rect = {140, 96, 100, 33}},
    {.name = "Picture", .kind = ControlKind::Picture, .parent = "First", .rect = {250, 8, 0, 0},
     .picture = "disc", .pictureSize = 24},
    {.name = "Bars", .kind = ControlKind::FillPicture, .parent = "First",
     .rect = {140, 136, 150, 30}},
    {.name = "Rows", .kind = ControlKind::ListBox, .parent = "Second", .rect = {8, 8, 120, 80}},
    {.name = "Ticks", .kind = ControlKind::CheckList, .parent = "Second", .rect = {140, 8, 120, 80}},
    {.name = "Text", .kind = ControlKind::Memo, .parent = "Second", .rect = {8, 96, 250, 60}},
    {.name = "Frame", .kind = ControlKind::Bevel, .rect = {0, 204, 300, 40}},
    {.name = "OKBtn", .kind = ControlKind::Button, .rect = {130, 212, 75, 25}, .caption = "OK",
     .defaultButton = true},
    {.name = "CancelBtn", .kind = ControlKind::Button, .rect = {215, 212, 75, 25},
     .caption = "Cancel", .cancelButton = true},
}};
// clang-format on
} // namespace contract

// A dialog's form, so that its buttons get mnemonics as a dialog's do.
inline constexpr FormDesign kContractForm{.key = FormKey::OkBottom,
                                          .name = "ContractDlg",
                                          .caption = "Contract",
                                          .clientWidth = 300,
                                          .clientHeight = 250,
                                          .centred = true,
                                          .controls = contract::kRows};

struct ViewCase {
    const char* name;
    // Acts on the view as the program does; "" when the view did as it should.
    std::function<std::string(FormView&)> run;
};

namespace contract {

inline ControlId the(std::string_view name) {
    return kContractForm.idAt(kContractForm.indexOf(name));
}

inline std::string shown(const std::string& text) {
    return "\"" + text + "\"";
}
inline std::string shown(int value) {
    return std::to_string(value);
}
inline std::string shown(bool value) {
    return value ? "true" : "false";
}
inline std::string shown(ControlId id) {
    return std::string(kContractForm[id].name);
}
inline std::string shown(const std::vector<FillBar>& bars) {
    std::string out = "{";
    for (const FillBar& bar : bars) {
        out += "[";
        for (const FillPart& part : bar.parts) {
            out += std::to_string(part.bytes) + " ";
        }
        out += "of " + std::to_string(bar.capacity) + "] ";
    }
    return out + "}";
}
inline std::string shown(const std::vector<std::string>& texts) {
    std::string out = "{";
    for (const std::string& text : texts) {
        out += shown(text) + " ";
    }
    return out + "}";
}

// "" when `got` is `expected`, else what differs.
template <typename T> std::string same(const char* what, const T& got, const T& expected) {
    if (got == expected) {
        return {};
    }
    return std::string(what) + ": " + shown(got) + ", not " + shown(expected);
}

inline std::string all(std::initializer_list<std::string> results) {
    std::string out;
    for (const std::string& r : results) {
        if (!r.empty()) {
            out += (out.empty() ? "" : "; ") + r;
        }
    }
    return out;
}

using Strings = std::vector<std::string>;

} // namespace contract

inline std::vector<ViewCase> formViewCases() {
    using namespace contract;
    const Strings items{"one", "two", "three"};
    return {
        {"a new view holds the design's values",
         [items](FormView& v) {
             return all({same("edit", v.text(the("Field")), std::string("typed")),
                         same("editable list", v.text(the("Typed")), std::string("7")),
                         same("its items", v.items(the("Typed")), items),
                         same("its index", v.itemIndex(the("Typed")), -1),
                         same("fixed list", v.text(the("Fixed")), std::string("two")),
                         same("its index", v.itemIndex(the("Fixed")), 1),
                         same("label", v.text(the("Fits")), std::string("Fits its text")),
                         // The mnemonic's mark is the view's own.
                         same("button", v.text(the("OKBtn")), std::string("OK")),
                         same("check box", v.text(the("Tick")), std::string("Tick")),
                         same("check", v.checked(the("Tick")), true),
                         same("page", v.text(the("Second")), std::string("Second")),
                         same("panel", v.text(the("Result")), std::string()),
                         same("list box", v.items(the("Rows")), Strings{}),
                         same("page shown", v.currentPage(the("Pages")), the("First")),
                         same("tooltip", v.toolTip(the("Result")), std::string())});
         }},
        {"texts and captions read back as set",
         [](FormView& v) {
             v.setText(the("Field"), "abc");
             v.setText(the("Fits"), "R&D \xc3\xa9");
             v.setText(the("Press"), "Save & go");
             v.setText(the("Tick"), "Tick me");
             v.setText(the("Result"), "1234");
             v.setText(the("Text"), "one\ntwo\n");
             v.setText(the("Second"), "Zwei");
             return all({same("edit", v.text(the("Field")), std::string("abc")),
                         same("label", v.text(the("Fits")), std::string("R&D \xc3\xa9")),
                         same("button", v.text(the("Press")), std::string("Save & go")),
                         same("check box", v.text(the("Tick")), std::string("Tick me")),
                         same("panel", v.text(the("Result")), std::string("1234")),
                         same("memo", v.text(the("Text")), std::string("one\ntwo\n")),
                         same("page", v.text(the("Second")), std::string("Zwei"))});
         }},
        {"an editable list's text is set, its items and selection stay",
         [items](FormView& v) {
             v.setItemIndex(the("Typed"), 2);
             v.setText(the("Typed"), "free text");
             return all({same("text", v.text(the("Typed")), std::string("free text")),
                         same("items", v.items(the("Typed")), items)});
         }},
        {"a fixed list ignores a text",
         [](FormView& v) {
             v.setItemIndex(the("Fixed"), 0);
             v.setText(the("Fixed"), "nothing of it");
             return all({same("text", v.text(the("Fixed")), std::string("one")),
                         same("index", v.itemIndex(the("Fixed")), 0)});
         }},
        {"an item selected gives its text to the list",
         [](FormView& v) {
             v.setItemIndex(the("Typed"), 1);
             v.setItemIndex(the("Fixed"), 2);
             return all({same("editable", v.text(the("Typed")), std::string("two")),
                         same("its index", v.itemIndex(the("Typed")), 1),
                         same("fixed", v.text(the("Fixed")), std::string("three")),
                         same("its index", v.itemIndex(the("Fixed")), 2)});
         }},
        {"no item selected: an editable list keeps its text, a fixed one has none",
         [](FormView& v) {
             v.setText(the("Typed"), "typed by the user");
             v.setItemIndex(the("Typed"), -1);
             const std::string afterNone = v.text(the("Typed"));
             v.setItemIndex(the("Typed"), 7); // outside the items
             v.setItemIndex(the("Fixed"), -1);
             return all(
                 {same("editable, -1", afterNone, std::string("typed by the user")),
                  same("editable, outside", v.text(the("Typed")), std::string("typed by the user")),
                  same("its index", v.itemIndex(the("Typed")), -1),
                  same("fixed", v.text(the("Fixed")), std::string()),
                  same("its index", v.itemIndex(the("Fixed")), -1)});
         }},
        {"new items: none selected, an editable list keeps its text",
         [](FormView& v) {
             const Strings rows{"a\xe2\x80\xa6z", "b", "c"};
             v.setItemIndex(the("Fixed"), 1);
             v.setText(the("Typed"), "kept");
             v.setItems(the("Typed"), rows);
             v.setItems(the("Fixed"), rows);
             v.setItems(the("Rows"), rows);
             v.setItems(the("Ticks"), rows);
             return all({same("editable items", v.items(the("Typed")), rows),
                         same("editable text", v.text(the("Typed")), std::string("kept")),
                         same("editable index", v.itemIndex(the("Typed")), -1),
                         same("fixed text", v.text(the("Fixed")), std::string()),
                         same("fixed index", v.itemIndex(the("Fixed")), -1),
                         same("list box", v.items(the("Rows")), rows),
                         same("list box index", v.itemIndex(the("Rows")), -1),
                         same("check list", v.items(the("Ticks")), rows),
                         same("no tick", v.itemChecked(the("Ticks"), 1), false)});
         }},
        {"list rows selected and ticked",
         [](FormView& v) {
             v.setItemIndex(the("Rows"), 2);
             const int chosen = v.itemIndex(the("Rows"));
             v.setItemIndex(the("Rows"), -1);
             v.setItemChecked(the("Ticks"), 1, true);
             return all({same("row", chosen, 2), same("none", v.itemIndex(the("Rows")), -1),
                         same("ticked", v.itemChecked(the("Ticks"), 1), true),
                         same("others", v.itemChecked(the("Ticks"), 0), false)});
         }},
        {"checks, visibility and state read back as set",
         [](FormView& v) {
             v.setChecked(the("Tick"), false);
             v.setVisible(the("Press"), false);
             v.setEnabled(the("Field"), false);
             // On the page not shown, a control the program shows is visible.
             const bool onSecond = v.visible(the("Rows"));
             const std::string got = all({same("check", v.checked(the("Tick")), false),
                                          same("hidden", v.visible(the("Press")), false),
                                          same("disabled", v.enabled(the("Field")), false),
                                          same("on the other page", onSecond, true)});
             v.setVisible(the("Press"), true);
             v.setEnabled(the("Field"), true);
             return all({got, same("shown again", v.visible(the("Press")), true),
                         same("enabled again", v.enabled(the("Field")), true)});
         }},
        {"pages shown by the program",
         [](FormView& v) {
             v.setCurrentPage(the("Pages"), the("Second"));
             const ControlId second = v.currentPage(the("Pages"));
             v.setCurrentPage(the("Pages"), the("First"));
             return all({same("second", second, the("Second")),
                         same("first", v.currentPage(the("Pages")), the("First"))});
         }},
        {"tooltips give back exactly what was set",
         [](FormView& v) {
             const std::string tip = "<b>1 & 2</b> \xe2\x80\x94 a\\nb";
             v.setToolTip(the("Result"), tip);
             v.setToolTip(the("Picture"), "picture");
             v.setToolTip(the("Fits"), "label");
             const std::string got = v.toolTip(the("Result"));
             v.setToolTip(the("Fits"), "");
             return all({same("panel", got, tip),
                         same("picture", v.toolTip(the("Picture")), std::string("picture")),
                         same("cleared", v.toolTip(the("Fits")), std::string())});
         }},
        {"a text's look changes no text",
         [](FormView& v) {
             v.setTextStyle(the("Fits"), {.background = colours::kYellow, .bold = true});
             return same("label", v.text(the("Fits")), std::string("R&D \xc3\xa9"));
         }},
        {"a fill picture's bars read back as set, and it has no text",
         [](FormView& v) {
             const std::vector<FillBar> none = v.fill(the("Bars"));
             const std::vector<FillBar> bars{
                 {{{700, colours::kBlue}, {-5, colours::kRed}, {0, colours::kGreen}}, 1000},
                 {{{1200, colours::kBlue}}, 1000},
                 {{}, 0}};
             v.setFill(the("Bars"), bars);
             v.setText(the("Bars"), "no text");
             v.setFill(the("Field"), bars); // not a fill picture: nothing
             const std::string got =
                 all({same("at first", none, std::vector<FillBar>{}),
                      same("set", v.fill(the("Bars")), bars),
                      same("text", v.text(the("Bars")), std::string()),
                      same("an edit", v.fill(the("Field")), std::vector<FillBar>{}),
                      same("the edit's text", v.text(the("Field")), std::string("abc"))});
             v.setFill(the("Bars"), {});
             return all({got, same("cleared", v.fill(the("Bars")), std::vector<FillBar>{})});
         }},
        {"widths in design pixels",
         [](FormView& v) {
             const int narrow = v.textWidth(the("Field"), "W");
             const int wide = v.textWidth(the("Field"), "WWWW");
             std::string out;
             if (!(narrow > 0 && wide > 2 * narrow)) {
                 out = "text widths do not grow with the text";
             }
             return all({out, same("a field's width", v.width(the("Field")), 80)});
         }},
    };
}

// Runs every case on `view`, counting the events the view raised (there
// must be none): the failures, each with its case.
inline std::vector<std::string> runFormViewContract(FormView& view) {
    struct Recorder final : EventHandler {
        int events = 0;
        void handle(const Event&) override { ++events; }
    } recorder;
    view.setEventHandler(&recorder);
    std::vector<std::string> failures;
    for (const ViewCase& c : formViewCases()) {
        const std::string failed = c.run(view);
        if (!failed.empty()) {
            failures.push_back(std::string(c.name) + ": " + failed);
        }
        if (recorder.events != 0) {
            failures.push_back(std::string(c.name) + ": the program's own calls raised events");
            recorder.events = 0;
        }
    }
    view.setEventHandler(nullptr);
    return failures;
}

} // namespace kelm::test
