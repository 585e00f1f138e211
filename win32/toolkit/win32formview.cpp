// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/toolkit/win32formview.h"

#include "win32/toolkit/scale.h"
#include "win32/toolkit/widetext.h"
#include "window/shown.h"

#include <commctrl.h>

#include <algorithm>
#include <cwctype>
#include <set>
#include <utility>

namespace kelm {

namespace {

constexpr UINT_PTR kTimerId = 1;

bool isButton(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::PictureButton ||
           kind == ControlKind::CheckBox;
}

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

HBRUSH pageBrush() {
    return GetSysColorBrush(COLOR_BTNFACE);
}

} // namespace

Win32FormView* viewOf(HWND formOrPage) {
    return reinterpret_cast<Win32FormView*>(GetWindowLongPtrW(formOrPage, GWLP_USERDATA));
}

void attachView(HWND formOrPage, Win32FormView* view) {
    SetWindowLongPtrW(formOrPage, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
}

Win32FormView::Win32FormView(const FormDesign& form, HWND window, bool dialog)
    : form_(form), window_(window), dialog_(dialog) {
    attachView(window_, this);
    const ResolvedFont formFont = mergedFont(defaultFont(), form.font);
    chooseMnemonics();
    controls_.reserve(form.controls.size());
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        const ControlDesign& design = form.controls[i];
        const ControlId id = form.idAt(i);
        const bool onForm = design.parent.empty();
        const std::size_t parent = onForm ? 0 : form.indexOf(design.parent);
        std::optional<wchar_t> mnemonic;
        if (const auto it = mnemonics_.find(id); it != mnemonics_.end()) {
            mnemonic = it->second;
        }
        Win32Control control =
            makeControl(design, onForm ? window : controls_.at(parent).hwnd,
                        onForm ? formFont : controls_.at(parent).font,
                        kFirstControlId + static_cast<int>(i), dialog_, mnemonic);
        if (design.kind == ControlKind::Page) {
            attachView(control.hwnd, this);
            control.caption = design.caption;
        }
        control.items.assign(design.items.begin(), design.items.end());
        controls_.push_back(std::move(control));
    }
    toolTips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        if (form.controls[i].kind == ControlKind::Tabs) {
            showPage(form.idAt(i), 0);
        }
    }
}

Win32FormView::~Win32FormView() {
    for (const auto& [colour, handle] : brushes_) {
        DeleteObject(handle);
    }
}

void Win32FormView::chooseMnemonics() {
    if (!dialog_) {
        return;
    }
    std::set<wchar_t> taken;
    for (std::size_t i = 0; i < form_.controls.size(); ++i) {
        const ControlDesign& design = form_.controls[i];
        if (!isButton(design.kind)) {
            continue;
        }
        for (const wchar_t c : wideText(design.caption)) {
            const auto upper = static_cast<wchar_t>(std::towupper(c));
            if (std::iswalnum(c) && taken.insert(upper).second) {
                mnemonics_.emplace(form_.idAt(i), upper);
                break;
            }
        }
    }
}

HWND Win32FormView::handle(ControlId control) const {
    return at(control).hwnd;
}

std::optional<ControlId> Win32FormView::controlOf(HWND window) const {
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

void Win32FormView::raise(const Event& event) {
    if (handler_ != nullptr) {
        handler_->handle(event);
    }
}

void Win32FormView::beginModal() {
    modalEnded_ = false;
    modalResult_ = mrCancel;
}

HWND Win32FormView::takePendingFocus() {
    HWND pending = std::exchange(pendingFocus_, nullptr);
    return pending != nullptr && IsWindow(pending) ? pending : nullptr;
}

HWND Win32FormView::firstTabStop() const {
    for (const Win32Control& c : controls_) {
        const auto style = GetWindowLongW(c.hwnd, GWL_STYLE);
        if ((style & WS_TABSTOP) != 0 && IsWindowVisible(c.hwnd) && IsWindowEnabled(c.hwnd)) {
            return c.hwnd;
        }
    }
    return nullptr;
}

std::optional<int> Win32FormView::defaultButtonId() const {
    for (std::size_t i = 0; i < form_.controls.size(); ++i) {
        if (form_.controls[i].defaultButton) {
            return kFirstControlId + static_cast<int>(i);
        }
    }
    return std::nullopt;
}

void Win32FormView::buttonPressed(ControlId button) {
    raise({EventKind::Click, button});
    const ControlDesign& design = form_[button];
    if (design.defaultButton) {
        endModal(mrOk);
    } else if (design.cancelButton) {
        endModal(mrCancel);
    }
}

std::vector<ControlId> Win32FormView::pagesOf(ControlId tabs) const {
    std::vector<ControlId> pages;
    for (std::size_t i = 0; i < form_.controls.size(); ++i) {
        if (form_.controls[i].kind == ControlKind::Page &&
            form_.controls[i].parent == form_[tabs].name) {
            pages.push_back(form_.idAt(i));
        }
    }
    return pages;
}

void Win32FormView::showPage(ControlId tabs, int index) {
    const std::vector<ControlId> pages = pagesOf(tabs);
    if (index < 0 || static_cast<std::size_t>(index) >= pages.size()) {
        return;
    }
    HWND shown = handle(pages[static_cast<std::size_t>(index)]);
    HWND focus = GetFocus();
    const bool focusLeaves = focus != nullptr && IsChild(handle(tabs), focus) && focus != shown &&
                             !IsChild(shown, focus);
    ShowWindow(shown, SW_SHOWNA);
    for (const ControlId page : pages) {
        if (handle(page) != shown) {
            ShowWindow(handle(page), SW_HIDE);
        }
    }
    if (focusLeaves || (focus != nullptr && !IsWindowVisible(focus) && IsChild(window_, focus))) {
        HWND first = GetNextDlgTabItem(shown, nullptr, FALSE);
        SetFocus(first != nullptr && IsChild(shown, first) ? first : handle(tabs));
    }
}

HBRUSH Win32FormView::brush(COLORREF colour) {
    if (const auto it = brushes_.find(colour); it != brushes_.end()) {
        return it->second;
    }
    HBRUSH made = CreateSolidBrush(colour);
    brushes_.emplace(colour, made);
    return made;
}

bool Win32FormView::colourMessage(HDC dc, HWND child, UINT message, LRESULT& result) {
    const std::optional<ControlId> id = controlOf(child);
    const bool staticLike = message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN;
    if (!id) {
        if (!staticLike) {
            return false;
        }
        SetBkMode(dc, TRANSPARENT);
        result = reinterpret_cast<LRESULT>(pageBrush());
        return true;
    }
    const Win32Control& c = at(*id);
    if (c.textColour) {
        SetTextColor(dc, *c.textColour);
    }
    if (c.background) {
        SetBkColor(dc, *c.background);
        SetBkMode(dc, OPAQUE);
        result = reinterpret_cast<LRESULT>(brush(*c.background));
        return true;
    }
    if (staticLike) {
        SetBkMode(dc, TRANSPARENT);
        result =
            reinterpret_cast<LRESULT>(c.transparent ? GetStockObject(NULL_BRUSH) : pageBrush());
        return true;
    }
    if (c.textColour) {
        result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        return true;
    }
    return false;
}

void Win32FormView::drawItem(const DRAWITEMSTRUCT& item) {
    const std::optional<ControlId> id = controlOf(item.hwndItem);
    if (!id) {
        return;
    }
    const Win32Control& c = at(*id);
    const ControlDesign& design = form_[*id];
    RECT rect = item.rcItem;
    HDC dc = item.hDC;
    if (design.kind == ControlKind::Panel) {
        // The result panel: its colour, a soft raised bevel, the text centred.
        FillRect(dc, &rect, brush(c.background.value_or(RGB(0, 0, 0))));
        DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
        const std::wstring text = windowText(item.hwndItem);
        HGDIOBJ old = SelectObject(dc, gdiFont(c.font));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, c.textColour.value_or(GetSysColor(COLOR_WINDOWTEXT)));
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, old);
    } else if (design.kind == ControlKind::Picture) {
        FillRect(dc, &rect, pageBrush());
        const int size = scaled(c.pictureSize);
        const int x = design.rect.width > 0 ? (rect.right - rect.left - size) / 2 : 0;
        if (c.picture != nullptr) {
            DrawIconEx(dc, x, 0, c.picture, size, size, 0, nullptr, DI_NORMAL);
        }
    }
}

void Win32FormView::moveDefaultFrame(HWND focused) {
    // As the system's dialogs do: the focused push button is the default
    // one, so Enter presses it; with the focus elsewhere, the designed one.
    for (std::size_t i = 0; i < form_.controls.size(); ++i) {
        const ControlDesign& design = form_.controls[i];
        if (design.kind != ControlKind::Button && design.kind != ControlKind::PictureButton) {
            continue;
        }
        HWND button = controls_[i].hwnd;
        const bool isDefault = focused != nullptr ? button == focused : design.defaultButton;
        SendMessageW(button, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
}

void Win32FormView::notify(ControlId control, int code) {
    const ControlDesign& design = form_[control];
    switch (design.kind) {
    case ControlKind::Button:
    case ControlKind::PictureButton:
    case ControlKind::CheckBox:
        if (dialog_ && (code == BN_SETFOCUS || code == BN_KILLFOCUS) &&
            design.kind != ControlKind::CheckBox) {
            moveDefaultFrame(code == BN_SETFOCUS ? at(control).hwnd : nullptr);
        } else if (code == BN_CLICKED) {
            if (dialog_) {
                buttonPressed(control);
            } else {
                raise({EventKind::Click, control});
            }
        }
        break;
    case ControlKind::ListCombo:
    case ControlKind::EditCombo:
        if (code == CBN_SELCHANGE) {
            raise({EventKind::Change, control});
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
    case WM_CTLCOLORLISTBOX:
        return colourMessage(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), message,
                             result);
    case WM_DRAWITEM:
        drawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        result = TRUE;
        return true;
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
    Win32Control& c = at(control);
    const ControlDesign& design = form_[control];
    switch (design.kind) {
    case ControlKind::Edit:
    case ControlKind::EditCombo:
        SetWindowTextW(c.hwnd, wideText(text).c_str());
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
    case ControlKind::CheckBox: {
        std::optional<wchar_t> mnemonic;
        if (const auto it = mnemonics_.find(control); it != mnemonics_.end()) {
            mnemonic = it->second;
        }
        setCaption(c, design, text, mnemonic);
        break;
    }
    case ControlKind::Page: {
        c.caption = text;
        const std::vector<ControlId> pages = pagesOf(form_.idAt(form_.indexOf(design.parent)));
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
    int room = unscaled(client.right) - 6;
    if (design.kind == ControlKind::CheckList) {
        room -= unscaled(GetSystemMetrics(SM_CXMENUCHECK)) + 8;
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
    const std::vector<ControlId> all = pagesOf(pages);
    const int index = TabCtrl_GetCurSel(at(pages).hwnd);
    if (index < 0 || static_cast<std::size_t>(index) >= all.size()) {
        return pages;
    }
    return all[static_cast<std::size_t>(index)];
}

void Win32FormView::setCurrentPage(ControlId pages, ControlId page) {
    const std::vector<ControlId> all = pagesOf(pages);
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
    SendMessageW(c.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(gdiFont(c.font)), TRUE);
    InvalidateRect(c.hwnd, nullptr, TRUE);
}

int Win32FormView::width(ControlId control) const {
    RECT rect{};
    GetWindowRect(at(control).hwnd, &rect);
    return unscaled(rect.right - rect.left);
}

int Win32FormView::textWidth(ControlId control, std::string_view text) const {
    const Win32Control& c = at(control);
    return unscaled(measureText(c.hwnd, gdiFont(c.font), wideText(text), 0).cx);
}

void Win32FormView::startTimer(int intervalMs) {
    SetTimer(window_, kTimerId, static_cast<UINT>(intervalMs), nullptr);
}

void Win32FormView::endModal(int result) {
    modalEnded_ = true;
    modalResult_ = result;
}

} // namespace kelm
