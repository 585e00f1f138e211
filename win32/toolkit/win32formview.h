// SPDX-License-Identifier: GPL-3.0-or-later
// The window layer's view over Win32 controls: the controls of one form
// table built on a window or dialog at the window's scale, read and changed
// by control, and the user's notifications turned into the layer's events.
// The controls are built when the view is first used (a dialog's when it
// first opens, or when the program first reads or sets one of its
// controls), and rescaled whole when the window's DPI changes.
// What the program sets raises no event: the notifications the system sends
// for it are not forwarded (and most, such as CB_SETCURSEL's, are never
// sent). Captions are fitted and marked with their mnemonics as window/rules
// says; the default frame follows the focus as the key rules say. Painting
// is painting.h's; how a dialog runs and ends is its window's
// (formwindows.h).
#pragma once

#include "win32/toolkit/controls.h"
#include "win32/toolkit/painting.h"
#include "window/view.h"

#include <windows.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace kelm {

class Win32FormView final : public FormView {
public:
    // The view of `form`; `build` is called when it is first needed, and
    // makes the window and calls buildOn.
    Win32FormView(const FormDesign& form, std::function<void()> build);
    ~Win32FormView() override = default;
    Win32FormView(const Win32FormView&) = delete;
    Win32FormView& operator=(const Win32FormView&) = delete;

    // Builds every control of the form on `window`, which it does not own,
    // at `scale`.
    void buildOn(HWND window, const Scale& scale);
    // Puts every control to `scale`: its place, font and picture, its
    // caption fitted again, shortened rows shortened again; then redraws.
    void rescale(const Scale& scale);

    // The window, built if it was not.
    HWND window() const;
    const Scale& scale() const;
    // The window handle of a control.
    HWND hwndOf(ControlId control) const;
    // The control `window` is, or belongs to (an editable list's edit...).
    std::optional<ControlId> controlOf(HWND window) const;
    // Forwards an event to the form's handler.
    void raise(const Event& event);
    // Where endModal goes: the window that runs the dialog.
    void onEndModal(std::function<void(int)> end) { endModal_ = std::move(end); }

    // A message of the form's window or of one of its pages: notifications,
    // colours, owner drawing, the pointer and the timer. True when handled.
    bool handleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // The control the program gave the focus while the window was hidden or
    // inactive, once; null for none.
    HWND takePendingFocus();
    // Where the focus goes in a window that had none: the first control Tab
    // stops at on the page shown; null for none.
    HWND firstTabStop() const;
    // Puts the default frame where the key rules say for the focus now, and
    // gives the id of the button that has it.
    std::optional<int> showDefaultFrame();

    const FormDesign& design() const override { return form_; }
    void setEventHandler(EventHandler* handler) override { handler_ = handler; }
    std::string text(ControlId control) const override;
    void setText(ControlId control, std::string_view text) override;
    std::vector<std::string> items(ControlId control) const override;
    void setItems(ControlId control, const std::vector<std::string>& items) override;
    int itemIndex(ControlId control) const override;
    void setItemIndex(ControlId control, int index) override;
    bool checked(ControlId control) const override;
    void setChecked(ControlId control, bool checked) override;
    bool itemChecked(ControlId control, int item) const override;
    void setItemChecked(ControlId control, int item, bool checked) override;
    bool visible(ControlId control) const override;
    void setVisible(ControlId control, bool visible) override;
    bool enabled(ControlId control) const override;
    void setEnabled(ControlId control, bool enabled) override;
    void setFocus(ControlId control) override;
    ControlId currentPage(ControlId pages) const override;
    void setCurrentPage(ControlId pages, ControlId page) override;
    void setToolTip(ControlId control, std::string_view tip) override;
    std::string toolTip(ControlId control) const override;
    void setTextStyle(ControlId control, const TextStyle& style) override;
    void setFill(ControlId control, const std::vector<FillBar>& bars) override;
    std::vector<FillBar> fill(ControlId control) const override;
    int width(ControlId control) const override;
    int textWidth(ControlId control, std::string_view text) const override;
    void startTimer(int intervalMs) override;
    void stopTimer() override;
    void endModal(int result) override;

private:
    friend class Win32CaptionMeasure;

    // Builds the view if it is not yet.
    void ready() const;
    const Win32Control& at(ControlId control) const {
        ready();
        return controls_.at(control.index);
    }
    Win32Control& at(ControlId control) {
        ready();
        return controls_.at(control.index);
    }
    std::optional<char> mnemonicOf(ControlId control) const;
    // Shows a label's, button's or check box's caption, fitted.
    void showCaption(ControlId control, std::string_view caption);
    void fitCaption(ControlId control);
    // Shows page `index` of the page control `tabs`; a focus left on the
    // page that goes moves to the first control of the new one.
    void showPage(ControlId tabs, int index);
    void notify(ControlId control, int code);
    void fillList(ControlId control, const std::vector<std::string>& items);
    // Fills a list again with its items, keeping its selection and checks.
    void refillList(ControlId control);
    // An editable list's edit shows its selection only while focused.
    void showSelectionOnlyWhenFocused(ControlId control);

    const FormDesign& form_;
    std::function<void()> build_;
    HWND window_ = nullptr;
    Scale scale_;
    std::vector<Win32Control> controls_; // by row of the table
    std::map<ControlId, char> mnemonics_;
    Painter painter_;
    HWND toolTips_ = nullptr;
    EventHandler* handler_ = nullptr;
    HWND pendingFocus_ = nullptr;
    std::function<void(int)> endModal_;
    // While the program changes a control: the notifications it sends (an
    // edit's EN_CHANGE for its new text) are not the user's.
    int programChanging_ = 0;
};

// The view a form window or page belongs to (kept in its user data).
Win32FormView* viewOf(HWND formOrPage);
void attachView(HWND formOrPage, Win32FormView* view);

} // namespace kelm
