// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/toolkit/win32formview.h"

#include "win32/toolkit/widetext.h"
#include "window/rules/captionfit.h"
#include "window/rules/keys.h"
#include "window/rules/kinds.h"
#include "window/shown.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

namespace kelm {

namespace {

constexpr UINT_PTR kTimerId = 1;

// Counts the program's change of a control while it lasts.
class ProgramChange {
public:
    explicit ProgramChange(int& depth) : depth_(depth) { ++depth_; }
    ~ProgramChange() { --depth_; }
    ProgramChange(const ProgramChange&) = delete;
    ProgramChange& operator=(const ProgramChange&) = delete;

private:
    int& depth_;
};

bool isCombo(ControlKind kind) {
    return kind == ControlKind::EditCombo || kind == ControlKind::ListCombo;
}

// A memo's lines end in CR LF in the control, in LF in the layer.
std::wstring withoutCr(std::wstring text) {
    std::erase(text, L'\r');
    return text;
}

std::string comboItem(HWND combo, LRESULT index) {
    const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == CB_ERR) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return utf8Text(text);
}

} // namespace

Win32FormView* viewOf(HWND formOrPage) {
    return reinterpret_cast<Win32FormView*>(GetWindowLongPtrW(formOrPage, GWLP_USERDATA));
}

void attachView(HWND formOrPage, Win32FormView* view) {
    SetWindowLongPtrW(formOrPage, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
}

// The Win32 sizes of our controls, for the caption rules: the text as
// DrawText lays it out in the control's design font, with what the system
// draws around it.
class Win32CaptionMeasure final : public CaptionMeasure {
public:
    explicit Win32CaptionMeasure(const Win32FormView& view) : view_(view) {}

    TextExtent oneLine(ControlId control, std::string_view caption,
                       int fontPixelHeight) const override {
        const Win32Control& c = view_.at(control);
        const ControlKind kind = view_.form_[control].kind;
        const Scale& scale = view_.scale_;
        ResolvedFont font = c.designFont;
        if (fontPixelHeight > 0) {
            font.pixelHeight = fontPixelHeight;
        }
        const bool label = kind == ControlKind::Label;
        const SIZE text =
            measureText(gdiFont(font, scale.dpi),
                        wideText(label ? std::string(caption)
                                       : markedCaption(caption, view_.mnemonicOf(control))),
                        0, !label);
        int width = text.cx;
        int height = text.cy;
        if (isPushButton(kind)) {
            // The frame and the focus rectangle inside it, and the picture
            // beside the text.
            width += scale.scaled(12);
            height += scale.scaled(8);
            if (c.picture != nullptr) {
                width += scale.scaled(c.pictureSize + 8);
                height = std::max<int>(height, scale.scaled(c.pictureSize + 8));
            }
        } else if (kind == ControlKind::CheckBox) {
            // The box at the system's size for this scale, a gap, the focus
            // rectangle round the text.
            width +=
                MulDiv(GetSystemMetrics(SM_CXMENUCHECK), scale.dpi, systemDpi()) + scale.scaled(6);
        }
        return {scale.unscaledUp(width), scale.unscaledUp(height)};
    }

    int wrappedHeight(ControlId control, std::string_view caption, int width) const override {
        const Win32Control& c = view_.at(control);
        const Scale& scale = view_.scale_;
        return scale.unscaledUp(
            measureText(gdiFont(c.designFont, scale.dpi), wideText(caption), scale.scaled(width))
                .cy);
    }

    int fontPixelHeight(ControlId control) const override {
        return view_.at(control).designFont.pixelHeight;
    }

private:
    const Win32FormView& view_;
};

Win32FormView::Win32FormView(const FormDesign& form, std::function<void()> build)
    : form_(form), build_(std::move(build)), mnemonics_(mnemonicsOf(form)) {}

void Win32FormView::ready() const {
    if (window_ == nullptr && build_) {
        build_();
    }
}

void Win32FormView::buildOn(HWND window, const Scale& scale) {
    window_ = window;
    scale_ = scale;
    attachView(window_, this);
    const ResolvedFont formFont = mergedFont(defaultFont(), form_.font);
    controls_.reserve(form_.controls.size());
    for (std::size_t i = 0; i < form_.controls.size(); ++i) {
        const ControlDesign& design = form_.controls[i];
        const bool onForm = design.parent.empty();
        const std::size_t parent = onForm ? 0 : form_.indexOf(design.parent);
        Win32Control control = makeControl(design, onForm ? window : controls_.at(parent).hwnd,
                                           onForm ? formFont : controls_.at(parent).font,
                                           kFirstControlId + static_cast<int>(i), scale_);
        if (design.kind == ControlKind::Page) {
            attachView(control.hwnd, this);
            control.caption = design.caption;
        }
        control.items.assign(design.items.begin(), design.items.end());
        controls_.push_back(std::move(control));
        if (hasCaption(design.kind)) {
            showCaption(form_.idAt(i), design.caption);
        }
    }
    for (std::size_t i = 0; i < form_.controls.size(); ++i) {
        if (form_.controls[i].kind == ControlKind::Tabs) {
            showPage(form_.idAt(i), 0);
        }
    }
    showDefaultFrame();
}

void Win32FormView::rescale(const Scale& scale) {
    ready();
    scale_ = scale;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const ControlId id = form_.idAt(i);
        const ControlDesign& design = form_.controls[i];
        rescaleControl(controls_[i], design, scale_);
        if (hasCaption(design.kind)) {
            fitCaption(id);
        }
        if (design.elideMiddle) {
            refillList(id); // its rows shortened to the new width
        }
    }
    RedrawWindow(window_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void Win32FormView::refillList(ControlId control) {
    const int index = itemIndex(control);
    std::vector<bool> checks;
    const bool checkList = form_[control].kind == ControlKind::CheckList;
    for (std::size_t i = 0; checkList && i < at(control).items.size(); ++i) {
        checks.push_back(itemChecked(control, static_cast<int>(i)));
    }
    fillList(control, std::vector<std::string>(at(control).items));
    for (std::size_t i = 0; i < checks.size(); ++i) {
        setItemChecked(control, static_cast<int>(i), checks[i]);
    }
    setItemIndex(control, index);
}

void Win32FormView::showSelectionOnlyWhenFocused(ControlId control) {
    const Win32Control& c = at(control);
    // The system's editable list keeps its edit's selection shown when the
    // focus leaves; like any other field, ours shows it only while focused.
    if (c.edit != nullptr && GetFocus() != c.edit) {
        SendMessageW(c.edit, EM_SETSEL, static_cast<WPARAM>(-1), 0);
    }
}

std::optional<char> Win32FormView::mnemonicOf(ControlId control) const {
    const auto it = mnemonics_.find(control);
    return it != mnemonics_.end() ? std::optional(it->second) : std::nullopt;
}

HWND Win32FormView::window() const {
    ready();
    return window_;
}

const Scale& Win32FormView::scale() const {
    ready();
    return scale_;
}

HWND Win32FormView::hwndOf(ControlId control) const {
    return at(control).hwnd;
}

std::optional<ControlId> Win32FormView::controlOf(HWND window) const {
    if (window_ == nullptr) {
        return std::nullopt; // nothing of ours exists yet
    }
    for (; window != nullptr && window != window_; window = GetParent(window)) {
        for (std::size_t i = 0; i < controls_.size(); ++i) {
            const Win32Control& c = controls_[i];
            if (c.hwnd == window || c.edit == window || c.list == window) {
                return form_.idAt(i);
            }
        }
    }
    return std::nullopt;
}

void Win32FormView::showCaption(ControlId control, std::string_view caption) {
    Win32Control& c = at(control);
    c.caption = caption;
    if (form_[control].kind == ControlKind::Label) {
        if (c.transparent) {
            // Nothing erases under a transparent label: its parent repaints
            // where the old caption was.
            RECT old{};
            GetWindowRect(c.hwnd, &old);
            MapWindowPoints(HWND_DESKTOP, GetParent(c.hwnd), reinterpret_cast<POINT*>(&old), 2);
            RedrawWindow(GetParent(c.hwnd), &old, nullptr,
                         RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
        }
        SetWindowTextW(c.hwnd, wideText(caption).c_str());
    } else {
        SetWindowTextW(c.hwnd, wideText(markedCaption(caption, mnemonicOf(control))).c_str());
    }
    fitCaption(control);
}

void Win32FormView::fitCaption(ControlId control) {
    Win32Control& c = at(control);
    RECT room{};
    GetClientRect(GetParent(c.hwnd), &room);
    const FittedCaption fitted = kelm::fitCaption(
        form_, control, c.caption, Win32CaptionMeasure(*this), scale_.unscaled(room.right));
    ResolvedFont font = c.designFont;
    if (fitted.fontPixelHeight > 0) {
        font.pixelHeight = fitted.fontPixelHeight;
    }
    if (font < c.font || c.font < font) {
        c.font = font;
        SendMessageW(c.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(gdiFont(c.font, scale_.dpi)),
                     FALSE);
    }
    if (form_[control].kind == ControlKind::Label) {
        const auto style = static_cast<DWORD>(GetWindowLongW(c.hwnd, GWL_STYLE));
        const DWORD align = fitted.wraps ? SS_LEFT : SS_LEFTNOWORDWRAP;
        SetWindowLongW(c.hwnd, GWL_STYLE, static_cast<LONG>((style & ~SS_TYPEMASK) | align));
    }
    const Rect& r = fitted.rect;
    // A window not shown yet is drawn whole when it shows.
    const bool shown = IsWindowVisible(window_) != FALSE;
    SetWindowPos(c.hwnd, nullptr, scale_.scaled(r.x), scale_.scaled(r.y), scale_.scaled(r.width),
                 scale_.scaled(r.height),
                 SWP_NOZORDER | SWP_NOACTIVATE | (shown ? 0U : UINT{SWP_NOREDRAW}));
    if (shown) {
        InvalidateRect(c.hwnd, nullptr, TRUE);
    }
}

void Win32FormView::raise(const Event& event) {
    if (handler_ != nullptr) {
        handler_->handle(event);
    }
}

HWND Win32FormView::takePendingFocus() {
    HWND pending = std::exchange(pendingFocus_, nullptr);
    return pending != nullptr && IsWindow(pending) ? pending : nullptr;
}

HWND Win32FormView::firstTabStop() const {
    // The first control of the page shown rather than the tab strip, where
    // typing would go nowhere.
    std::optional<ControlId> first = nextTabStop(*this, std::nullopt, true);
    if (first && form_[*first].kind == ControlKind::Tabs) {
        first = nextTabStop(*this, first, true);
    }
    return first ? hwndOf(*first) : nullptr;
}

std::optional<int> Win32FormView::showDefaultFrame() {
    const std::optional<ControlId> framed = defaultFrameButton(*this, controlOf(GetFocus()));
    for (std::size_t i = 0; i < form_.controls.size(); ++i) {
        if (!isPushButton(form_.controls[i].kind)) {
            continue;
        }
        HWND button = controls_[i].hwnd;
        const DWORD wanted = framed == form_.idAt(i) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        if ((static_cast<DWORD>(GetWindowLongW(button, GWL_STYLE)) & BS_TYPEMASK) != wanted) {
            SendMessageW(button, BM_SETSTYLE, wanted, TRUE);
        }
    }
    if (!framed) {
        return std::nullopt;
    }
    return kFirstControlId + static_cast<int>(framed->index);
}

void Win32FormView::showPage(ControlId tabs, int index) {
    const std::vector<ControlId> pages = pagesOf(form_, tabs);
    if (index < 0 || static_cast<std::size_t>(index) >= pages.size()) {
        return;
    }
    HWND shown = hwndOf(pages[static_cast<std::size_t>(index)]);
    HWND focus = GetFocus();
    const bool focusLeaves = focus != nullptr && IsChild(hwndOf(tabs), focus) && focus != shown &&
                             !IsChild(shown, focus);
    ShowWindow(shown, SW_SHOWNA);
    for (const ControlId page : pages) {
        if (hwndOf(page) != shown) {
            ShowWindow(hwndOf(page), SW_HIDE);
        }
    }
    if (focusLeaves || (focus != nullptr && !IsWindowVisible(focus) && IsChild(window_, focus))) {
        // To the first control of the new page, after the tab strip.
        const std::optional<ControlId> next = nextTabStop(*this, tabs, true);
        SetFocus(next ? hwndOf(*next) : hwndOf(tabs));
    }
    showDefaultFrame();
}

void Win32FormView::notify(ControlId control, int code) {
    const ControlDesign& design = form_[control];
    if (programChanging_ > 0) {
        return;
    }
    switch (design.kind) {
    case ControlKind::Button:
    case ControlKind::PictureButton:
    case ControlKind::CheckBox:
        if (code == BN_SETFOCUS || code == BN_KILLFOCUS) {
            showDefaultFrame();
        } else if (code == BN_CLICKED) {
            raise({EventKind::Click, control});
        }
        break;
    case ControlKind::ListCombo:
    case ControlKind::EditCombo:
        if (code == CBN_SELCHANGE) {
            raise({EventKind::Change, control});
        } else if (code == CBN_EDITCHANGE) {
            raise({EventKind::Edit, control});
        } else if (code == CBN_KILLFOCUS) {
            showSelectionOnlyWhenFocused(control);
        }
        break;
    case ControlKind::Edit:
        if (code == EN_CHANGE) {
            raise({EventKind::Edit, control});
        }
        break;
    case ControlKind::ListBox:
        if (code == LBN_SELCHANGE) {
            raise({EventKind::Change, control});
        } else if (code == LBN_DBLCLK) {
            raise({EventKind::DoubleClick, control});
        }
        break;
    case ControlKind::Label:
        if (design.link && code == STN_CLICKED) {
            raise({EventKind::Click, control});
        }
        break;
    default:
        break;
    }
}

bool Win32FormView::handleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                  LRESULT& result) {
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam) - kFirstControlId;
        if (lParam == 0 || id < 0 || static_cast<std::size_t>(id) >= controls_.size()) {
            return false;
        }
        notify(form_.idAt(static_cast<std::size_t>(id)), HIWORD(wParam));
        result = 0;
        return true;
    }
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == static_cast<UINT>(TCN_SELCHANGE)) {
            if (const auto tabs = controlOf(header->hwndFrom)) {
                showPage(*tabs, TabCtrl_GetCurSel(header->hwndFrom));
            }
            result = 0;
            return true;
        }
        return false;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX: {
        const std::optional<ControlId> id = controlOf(reinterpret_cast<HWND>(lParam));
        return painter_.colour(id ? &at(*id) : nullptr, reinterpret_cast<HDC>(wParam), message,
                               result);
    }
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (const std::optional<ControlId> id = controlOf(item.hwndItem)) {
            painter_.draw(at(*id), form_[*id].kind, form_[*id].rect.width > 0, item, scale_);
        }
        result = TRUE;
        return true;
    }
    case WM_SETCURSOR: {
        const auto id = controlOf(reinterpret_cast<HWND>(wParam));
        if (id && form_[*id].link) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            result = TRUE;
            return true;
        }
        return false;
    }
    case WM_TIMER:
        if (hwnd == window_ && wParam == kTimerId) {
            raise({EventKind::Timer, {}});
            result = 0;
            return true;
        }
        return false;
    default:
        return false;
    }
}

std::string Win32FormView::text(ControlId control) const {
    const Win32Control& c = at(control);
    switch (form_[control].kind) {
    case ControlKind::Edit:
    case ControlKind::EditCombo:
    case ControlKind::Panel:
        return utf8Text(windowText(c.hwnd));
    case ControlKind::Memo:
        return utf8Text(withoutCr(windowText(c.hwnd)));
    case ControlKind::ListCombo: {
        const LRESULT index = SendMessageW(c.hwnd, CB_GETCURSEL, 0, 0);
        return index < 0 ? std::string() : comboItem(c.hwnd, index);
    }
    case ControlKind::Label:
    case ControlKind::Button:
    case ControlKind::PictureButton:
    case ControlKind::CheckBox:
    case ControlKind::Page:
        return c.caption;
    default:
        return {};
    }
}

void Win32FormView::setText(ControlId control, std::string_view text) {
    const ProgramChange change(programChanging_);
    Win32Control& c = at(control);
    const ControlDesign& design = form_[control];
    switch (design.kind) {
    case ControlKind::Edit:
        SetWindowTextW(c.hwnd, wideText(text).c_str());
        break;
    case ControlKind::EditCombo:
        SetWindowTextW(c.hwnd, wideText(text).c_str());
        showSelectionOnlyWhenFocused(control);
        break;
    case ControlKind::Memo:
        SetWindowTextW(c.hwnd, withCrLf<wchar_t>(wideText(text)).c_str());
        break;
    case ControlKind::Panel:
        SetWindowTextW(c.hwnd, wideText(text).c_str());
        InvalidateRect(c.hwnd, nullptr, TRUE);
        break;
    case ControlKind::Label:
    case ControlKind::Button:
    case ControlKind::PictureButton:
    case ControlKind::CheckBox:
        showCaption(control, text);
        break;
    case ControlKind::Page: {
        c.caption = text;
        const std::vector<ControlId> pages = pagesOf(form_, *pageControlOf(form_, control));
        std::wstring caption = wideText(text);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption.data();
        const auto at = std::find(pages.begin(), pages.end(), control) - pages.begin();
        SendMessageW(GetParent(c.hwnd), TCM_SETITEMW, static_cast<WPARAM>(at),
                     reinterpret_cast<LPARAM>(&item));
        break;
    }
    default:
        break;
    }
}

std::vector<std::string> Win32FormView::items(ControlId control) const {
    return at(control).items;
}

void Win32FormView::fillList(ControlId control, const std::vector<std::string>& items) {
    Win32Control& c = at(control);
    const ControlDesign& design = form_[control];
    // A row too long is shortened in the middle to the list's width; the
    // list keeps the whole text.
    RECT client{};
    GetClientRect(c.hwnd, &client);
    int room = scale_.unscaled(client.right) - 6;
    if (design.kind == ControlKind::CheckList) {
        room -= MulDiv(GetSystemMetrics(SM_CXMENUCHECK), 96, systemDpi()) + 8;
    }
    const auto shownRow = [&](const std::string& item) {
        return wideText(design.elideMiddle ? elideMiddle(*this, control, item, room) : item);
    };
    SendMessageW(c.hwnd, WM_SETREDRAW, FALSE, 0);
    if (isCombo(design.kind)) {
        const std::wstring typed = windowText(c.hwnd);
        SendMessageW(c.hwnd, CB_RESETCONTENT, 0, 0);
        SendMessageW(c.hwnd, CB_INITSTORAGE, items.size(), 0);
        for (const std::string& item : items) {
            const std::wstring row = wideText(item);
            SendMessageW(c.hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
        }
        SendMessageW(c.hwnd, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        if (design.kind == ControlKind::EditCombo) {
            // The edit text is the program's to keep: only the items change.
            SetWindowTextW(c.hwnd, typed.c_str());
            showSelectionOnlyWhenFocused(control);
        }
    } else if (design.kind == ControlKind::ListBox) {
        SendMessageW(c.hwnd, LB_RESETCONTENT, 0, 0);
        for (const std::string& item : items) {
            const std::wstring row = shownRow(item);
            SendMessageW(c.hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
        }
    } else if (design.kind == ControlKind::CheckList) {
        ListView_DeleteAllItems(c.hwnd);
        for (std::size_t i = 0; i < items.size(); ++i) {
            std::wstring row = shownRow(items[i]);
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = static_cast<int>(i);
            item.pszText = row.data();
            SendMessageW(c.hwnd, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        }
    }
    SendMessageW(c.hwnd, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(c.hwnd, nullptr, TRUE);
    c.items = items;
}

void Win32FormView::setItems(ControlId control, const std::vector<std::string>& items) {
    const ProgramChange change(programChanging_);
    fillList(control, items);
}

int Win32FormView::itemIndex(ControlId control) const {
    const Win32Control& c = at(control);
    switch (form_[control].kind) {
    case ControlKind::EditCombo:
    case ControlKind::ListCombo:
        return static_cast<int>(SendMessageW(c.hwnd, CB_GETCURSEL, 0, 0));
    case ControlKind::ListBox:
        return static_cast<int>(SendMessageW(c.hwnd, LB_GETCURSEL, 0, 0));
    case ControlKind::CheckList:
        return ListView_GetNextItem(c.hwnd, -1, LVNI_SELECTED);
    default:
        return -1;
    }
}

void Win32FormView::setItemIndex(ControlId control, int index) {
    const ProgramChange change(programChanging_);
    const Win32Control& c = at(control);
    const bool inRange = index >= 0 && static_cast<std::size_t>(index) < c.items.size();
    const auto row = static_cast<WPARAM>(inRange ? index : -1);
    switch (form_[control].kind) {
    case ControlKind::EditCombo:
        if (inRange) {
            SendMessageW(c.hwnd, CB_SETCURSEL, row, 0);
        } else {
            // No item chosen; what the field holds stays.
            const std::wstring typed = windowText(c.hwnd);
            SendMessageW(c.hwnd, CB_SETCURSEL, row, 0);
            SetWindowTextW(c.hwnd, typed.c_str());
        }
        showSelectionOnlyWhenFocused(control);
        break;
    case ControlKind::ListCombo:
        SendMessageW(c.hwnd, CB_SETCURSEL, row, 0);
        break;
    case ControlKind::ListBox:
        SendMessageW(c.hwnd, LB_SETCURSEL, row, 0);
        break;
    case ControlKind::CheckList:
        ListView_SetItemState(c.hwnd, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        if (inRange) {
            ListView_SetItemState(c.hwnd, index, LVIS_SELECTED | LVIS_FOCUSED,
                                  LVIS_SELECTED | LVIS_FOCUSED);
        }
        break;
    default:
        break;
    }
}

bool Win32FormView::checked(ControlId control) const {
    return SendMessageW(at(control).hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32FormView::setChecked(ControlId control, bool checked) {
    SendMessageW(at(control).hwnd, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool Win32FormView::itemChecked(ControlId control, int item) const {
    return ListView_GetCheckState(at(control).hwnd, item) != 0;
}

void Win32FormView::setItemChecked(ControlId control, int item, bool checked) {
    ListView_SetCheckState(at(control).hwnd, item, checked ? TRUE : FALSE);
}

bool Win32FormView::visible(ControlId control) const {
    return (GetWindowLongW(at(control).hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Win32FormView::setVisible(ControlId control, bool visible) {
    ShowWindow(at(control).hwnd, visible ? SW_SHOWNA : SW_HIDE);
}

bool Win32FormView::enabled(ControlId control) const {
    return IsWindowEnabled(at(control).hwnd) != FALSE;
}

void Win32FormView::setEnabled(ControlId control, bool enabled) {
    EnableWindow(at(control).hwnd, enabled ? TRUE : FALSE);
}

void Win32FormView::setFocus(ControlId control) {
    HWND target = at(control).hwnd;
    if (IsWindowVisible(window_) && GetActiveWindow() == window_) {
        SetFocus(target);
    } else {
        // Taken when the window is next shown or activated.
        pendingFocus_ = target;
    }
}

ControlId Win32FormView::currentPage(ControlId pages) const {
    const std::vector<ControlId> all = pagesOf(form_, pages);
    const int index = TabCtrl_GetCurSel(at(pages).hwnd);
    if (index < 0 || static_cast<std::size_t>(index) >= all.size()) {
        return pages;
    }
    return all[static_cast<std::size_t>(index)];
}

void Win32FormView::setCurrentPage(ControlId pages, ControlId page) {
    const std::vector<ControlId> all = pagesOf(form_, pages);
    const auto found = std::find(all.begin(), all.end(), page);
    if (found == all.end()) {
        return;
    }
    const int index = static_cast<int>(found - all.begin());
    TabCtrl_SetCurSel(at(pages).hwnd, index);
    showPage(pages, index);
}

void Win32FormView::setToolTip(ControlId control, std::string_view tip) {
    Win32Control& c = at(control);
    c.toolTip = tip;
    std::wstring text = wideText(tip);
    if (toolTips_ == nullptr) {
        if (text.empty()) {
            return;
        }
        // Made with the first tip: a window of the system's fewer at start.
        toolTips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                    WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                                    GetModuleHandleW(nullptr), nullptr);
    }
    for (HWND tool : {c.hwnd, c.edit}) {
        if (tool == nullptr) {
            continue;
        }
        TTTOOLINFOW info{};
        info.cbSize = sizeof info;
        info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        info.hwnd = GetParent(tool);
        info.uId = reinterpret_cast<UINT_PTR>(tool);
        SendMessageW(toolTips_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
        if (!text.empty()) {
            info.lpszText = text.data();
            SendMessageW(toolTips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
        }
    }
}

std::string Win32FormView::toolTip(ControlId control) const {
    return at(control).toolTip;
}

void Win32FormView::setTextStyle(ControlId control, const TextStyle& style) {
    Win32Control& c = at(control);
    if (style.background.set) {
        c.background = systemColour(style.background);
    }
    if (style.textColour.set) {
        c.textColour = systemColour(style.textColour);
    }
    c.font.bold = style.bold;
    c.designFont.bold = style.bold;
    SendMessageW(c.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(gdiFont(c.font, scale_.dpi)), TRUE);
    if (hasCaption(form_[control].kind)) {
        fitCaption(control); // a bold caption needs more room
    }
    InvalidateRect(c.hwnd, nullptr, TRUE);
}

void Win32FormView::setFill(ControlId control, const std::vector<FillBar>& bars) {
    Win32Control& c = at(control);
    if (form_[control].kind == ControlKind::FillPicture) {
        c.fill = bars;
        InvalidateRect(c.hwnd, nullptr, TRUE);
    }
}

std::vector<FillBar> Win32FormView::fill(ControlId control) const {
    return at(control).fill;
}

int Win32FormView::width(ControlId control) const {
    RECT rect{};
    GetWindowRect(at(control).hwnd, &rect);
    return scale_.unscaled(rect.right - rect.left);
}

int Win32FormView::textWidth(ControlId control, std::string_view text) const {
    const Win32Control& c = at(control);
    return scale_.unscaledUp(measureText(gdiFont(c.font, scale_.dpi), wideText(text), 0).cx);
}

void Win32FormView::startTimer(int intervalMs) {
    ready();
    SetTimer(window_, kTimerId, static_cast<UINT>(intervalMs), nullptr);
}

void Win32FormView::stopTimer() {
    KillTimer(window_, kTimerId);
}

void Win32FormView::endModal(int result) {
    if (endModal_) {
        endModal_(result);
    }
}

} // namespace kelm
