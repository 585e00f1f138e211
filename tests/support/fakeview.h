// SPDX-License-Identifier: GPL-3.0-or-later
// A view with no toolkit: every control of a form table as plain state,
// starting with its design values. The test acts as the user through it
// (typing into a field, clicking, picking an item, pressing Enter, Tab,
// Escape), which raises the events a real window would and moves the focus
// as the key rules say; what the program sets raises none. Texts are
// measured at 6 pixels a character (7 in bold). As a real window's
// controls, it may only be used on the thread that made it.
#pragma once

#include "window/rules/keys.h"
#include "window/view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace kelm::test {

class FakeView final : public FormView {
public:
    struct State {
        std::string text;
        std::vector<std::string> items;
        int itemIndex = -1;
        bool checked = false;
        std::vector<bool> itemChecks;
        bool visible = true;
        bool enabled = true;
        std::string toolTip;
        TextStyle style;
        std::vector<FillBar> fill;
    };

    explicit FakeView(const FormDesign& form) : form_(form) {
        for (const ControlDesign& c : form.controls) {
            State s;
            s.items.assign(c.items.begin(), c.items.end());
            s.itemIndex = c.itemIndex;
            s.text = c.kind == ControlKind::ListCombo
                         ? (c.itemIndex >= 0 ? std::string(c.items[c.itemIndex]) : "")
                         : std::string(c.caption);
            s.checked = c.checked;
            s.visible = !c.hidden;
            s.enabled = !c.disabled;
            s.style.bold = c.font.bold;
            states_.push_back(std::move(s));
        }
        for (std::size_t i = 0; i < form.controls.size(); ++i) {
            if (form.controls[i].kind == ControlKind::Page && !page_) {
                page_ = form.idAt(i);
            }
        }
    }

    // --- what the program sees ---

    const FormDesign& design() const override { return form_; }
    void setEventHandler(EventHandler* handler) override { handler_ = handler; }
    std::string text(ControlId c) const override { return at(c).text; }
    void setText(ControlId c, std::string_view text) override {
        switch (kindOf(c)) {
        case ControlKind::ListCombo: // its text is its item's
        case ControlKind::ListBox:
        case ControlKind::CheckList:
        case ControlKind::Picture:
        case ControlKind::Bevel:
        case ControlKind::Tabs:
        case ControlKind::FillPicture:
            return;
        default:
            at(c).text = text;
        }
    }
    std::vector<std::string> items(ControlId c) const override { return at(c).items; }
    void setItems(ControlId c, const std::vector<std::string>& items) override {
        State& s = at(c);
        s.items = items;
        s.itemIndex = -1;
        s.itemChecks.assign(items.size(), false);
        if (kindOf(c) == ControlKind::ListCombo) {
            s.text.clear();
        }
    }
    int itemIndex(ControlId c) const override { return at(c).itemIndex; }
    void setItemIndex(ControlId c, int index) override {
        State& s = at(c);
        s.itemIndex = index >= 0 && static_cast<std::size_t>(index) < s.items.size() ? index : -1;
        const bool combo =
            kindOf(c) == ControlKind::ListCombo || kindOf(c) == ControlKind::EditCombo;
        if (combo && s.itemIndex >= 0) {
            s.text = s.items[static_cast<std::size_t>(s.itemIndex)];
        } else if (kindOf(c) == ControlKind::ListCombo) {
            s.text.clear();
        }
    }
    bool checked(ControlId c) const override { return at(c).checked; }
    void setChecked(ControlId c, bool checked) override { at(c).checked = checked; }
    bool itemChecked(ControlId c, int item) const override {
        return at(c).itemChecks.at(static_cast<std::size_t>(item));
    }
    void setItemChecked(ControlId c, int item, bool checked) override {
        at(c).itemChecks.at(static_cast<std::size_t>(item)) = checked;
    }
    bool visible(ControlId c) const override { return at(c).visible; }
    void setVisible(ControlId c, bool visible) override { at(c).visible = visible; }
    bool enabled(ControlId c) const override { return at(c).enabled; }
    void setEnabled(ControlId c, bool enabled) override { at(c).enabled = enabled; }
    void setFocus(ControlId c) override { focus_ = c; }
    ControlId currentPage(ControlId) const override { return page_.value_or(ControlId{}); }
    void setCurrentPage(ControlId, ControlId page) override { page_ = page; }
    void setToolTip(ControlId c, std::string_view tip) override { at(c).toolTip = tip; }
    std::string toolTip(ControlId c) const override { return at(c).toolTip; }
    void setTextStyle(ControlId c, const TextStyle& style) override { at(c).style = style; }
    void setFill(ControlId c, const std::vector<FillBar>& bars) override {
        if (kindOf(c) == ControlKind::FillPicture) {
            at(c).fill = bars;
        }
    }
    std::vector<FillBar> fill(ControlId c) const override { return at(c).fill; }
    int width(ControlId c) const override {
        const int designed = form_[c].rect.width;
        return designed > 0 ? designed : textWidth(c, at(c).text);
    }
    int textWidth(ControlId c, std::string_view text) const override {
        int characters = 0;
        for (const char ch : text) {
            characters += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
        }
        return characters * (at(c).style.bold ? 7 : 6);
    }
    void startTimer(int intervalMs) override { timerInterval = intervalMs; }
    void stopTimer() override { timerInterval = 0; }
    void endModal(int result) override { modalResult = result; }

    // --- what the test does as the user ---

    // Replaces a field's text as typing does (the edit reported once); an
    // editable list keeps its items.
    void type(ControlId c, std::string_view text) {
        EXPECT_TRUE(editable(c)) << form_[c].name;
        focus_ = c;
        at(c).text = text;
        at(c).itemIndex = -1;
        raise({EventKind::Edit, c});
    }
    // Types `text` at the end of a field's text, a key at a time, each
    // reported as an edit.
    void typeKeys(ControlId c, std::string_view text) {
        for (const char key : text) {
            type(c, at(c).text + key);
        }
    }
    // Backspace at the end of a field's text.
    void backspace(ControlId c) {
        std::string shortened = at(c).text;
        if (!shortened.empty()) {
            shortened.pop_back();
        }
        type(c, shortened);
    }
    // A click on a button, check box or link label: a check box turns over.
    void click(ControlId c) {
        ASSERT_TRUE(at(c).enabled && at(c).visible) << form_[c].name << " cannot be clicked";
        if (kindOf(c) == ControlKind::CheckBox) {
            at(c).checked = !at(c).checked;
        }
        raise({EventKind::Click, c});
    }
    // Picks item `index` of a list, as the mouse or the arrow keys do.
    void pick(ControlId c, int index) {
        ASSERT_GE(index, 0);
        ASSERT_LT(static_cast<std::size_t>(index), at(c).items.size()) << form_[c].name;
        focus_ = c;
        setItemIndex(c, index);
        raise({EventKind::Change, c});
    }
    void doubleClick(ControlId c, int row) {
        setItemIndex(c, row);
        raise({EventKind::DoubleClick, c});
    }
    void pressEnter() { raise({EventKind::Enter, focus_.value_or(ControlId{form_.key, 0})}); }
    void pressEscape() { raise({EventKind::Escape, focus_.value_or(ControlId{form_.key, 0})}); }
    void closeBox() { raise({EventKind::Close, {}}); }
    // Tab, or Shift+Tab: the focus moves where the rules say.
    void pressTab(bool forward = true) {
        if (const auto next = nextTabStop(*this, focus_, forward)) {
            focus_ = *next;
        }
    }
    // Space on the focused control: a button is pressed, a check box turns over.
    void pressSpace() {
        ASSERT_TRUE(focus_.has_value());
        click(*focus_);
    }
    // An arrow key in the focused list: the item before or after.
    void pressArrow(int step) {
        ASSERT_TRUE(focus_.has_value());
        const int next = std::clamp(at(*focus_).itemIndex + step, 0,
                                    static_cast<int>(at(*focus_).items.size()) - 1);
        pick(*focus_, next);
    }
    void activate() { raise({EventKind::Activate, {}}); }
    void tick() { raise({EventKind::Timer, {}}); }
    void showPage(ControlId page) { page_ = page; }
    void raise(const Event& event) {
        if (handler_ != nullptr) {
            handler_->handle(event);
        }
    }

    const State& state(ControlId c) const { return at(c); }
    std::optional<ControlId> focus() const { return focus_; }

    int timerInterval = 0; // 0: stopped
    int modalResult = mrNone;

private:
    ControlKind kindOf(ControlId c) const { return form_[c].kind; }
    bool editable(ControlId c) const {
        return kindOf(c) == ControlKind::Edit || kindOf(c) == ControlKind::EditCombo;
    }
    State& at(ControlId c) {
        EXPECT_EQ(c.form, form_.key);
        EXPECT_EQ(std::this_thread::get_id(), thread_)
            << form_[c].name << " used from another thread";
        return states_.at(c.index);
    }
    const State& at(ControlId c) const {
        EXPECT_EQ(std::this_thread::get_id(), thread_)
            << form_[c].name << " used from another thread";
        return states_.at(c.index);
    }

    const FormDesign& form_;
    std::thread::id thread_ = std::this_thread::get_id();
    std::vector<State> states_;
    EventHandler* handler_ = nullptr;
    std::optional<ControlId> focus_;
    std::optional<ControlId> page_;
};

} // namespace kelm::test
