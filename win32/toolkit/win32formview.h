// SPDX-License-Identifier: GPL-3.0-or-later
// The window layer's view over Win32 controls: the controls of one form
// table built on a window or dialog, read and changed by control, and the
// user's notifications turned into the layer's events. What the program
// sets raises no event: the notifications the system sends for it are not
// forwarded (and most, such as CB_SETCURSEL's, are never sent).
#pragma once

#include "win32/toolkit/controls.h"
#include "window/view.h"

#include <windows.h>

#include <map>
#include <optional>
#include <vector>

namespace kelm {

class Win32FormView final : public FormView {
public:
    // Builds every control of `form` on `window`, which it does not own.
    // `dialog`: the buttons get mnemonics and the default button its frame.
    Win32FormView(const FormDesign& form, HWND window, bool dialog);
    ~Win32FormView() override;
    Win32FormView(const Win32FormView&) = delete;
    Win32FormView& operator=(const Win32FormView&) = delete;

    HWND window() const { return window_; }
    HWND handle(ControlId control) const;
    // The control `window` is, or belongs to (an editable list's edit...).
    std::optional<ControlId> controlOf(HWND window) const;
    // Forwards an event to the form's handler.
    void raise(const Event& event);

    // A message of the form's window or of one of its pages: notifications,
    // colours, owner drawing, the pointer and the timer. True when handled.
    bool handleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // The modal state of a dialog: begun, ended by endModal with a result.
    void beginModal();
    bool modalEnded() const { return modalEnded_; }
    int modalResult() const { return modalResult_; }
    // The control the program gave the focus while the window was hidden or
    // inactive, once; null for none.
    HWND takePendingFocus();
    // The first control that takes the Tab key; null for none.
    HWND firstTabStop() const;
    // The default button's id and whether it has one (for Enter in a dialog).
    std::optional<int> defaultButtonId() const;
    // A click of a dialog's button by the user: its event, then the end of
    // the dialog when it is the default or the cancel button.
    void buttonPressed(ControlId button);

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
    int width(ControlId control) const override;
    int textWidth(ControlId control, std::string_view text) const override;
    void startTimer(int intervalMs) override;
    void endModal(int result) override;

private:
    const Win32Control& at(ControlId control) const { return controls_.at(control.index); }
    Win32Control& at(ControlId control) { return controls_.at(control.index); }
    // The mnemonic of each button and check box of a dialog: the first letter
    // of its caption that no earlier one has.
    void chooseMnemonics();
    // Shows page `index` of the page control `tabs`; a focus left on the
    // page that goes moves to the first control of the new one.
    void showPage(ControlId tabs, int index);
    std::vector<ControlId> pagesOf(ControlId tabs) const;
    HBRUSH brush(COLORREF colour);
    bool colourMessage(HDC dc, HWND child, UINT message, LRESULT& result);
    void drawItem(const DRAWITEMSTRUCT& item);
    void notify(ControlId control, int code);
    // The default frame on `focused`, or on the designed default button.
    void moveDefaultFrame(HWND focused);
    void fillList(ControlId control, const std::vector<std::string>& items);

    const FormDesign& form_;
    HWND window_;
    bool dialog_;
    std::vector<Win32Control> controls_; // by row of the table
    std::map<ControlId, wchar_t> mnemonics_;
    HWND toolTips_ = nullptr;
    EventHandler* handler_ = nullptr;
    HWND pendingFocus_ = nullptr;
    bool modalEnded_ = true;
    int modalResult_ = mrCancel;
    std::map<COLORREF, HBRUSH> brushes_;
};

// The view a form window or page belongs to (kept in its user data).
Win32FormView* viewOf(HWND formOrPage);
void attachView(HWND formOrPage, Win32FormView* view);

} // namespace kelm
