// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/rules/keys.h"

#include "window/rules/kinds.h"

#include <set>

namespace kelm {

namespace {

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool letterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool pressable(const FormView& view, ControlId button) {
    return reachable(view, button) && view.enabled(button);
}

std::optional<ControlId> designedDefault(const FormView& view) {
    const FormDesign& form = view.design();
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        const ControlId id = form.idAt(i);
        if (form.controls[i].defaultButton && reachable(view, id)) {
            return id;
        }
    }
    return std::nullopt;
}

bool ofForm(const FormDesign& form, std::optional<ControlId> control) {
    return control && control->form == form.key && control->index < form.controls.size();
}

} // namespace

std::vector<ControlId> pagesOf(const FormDesign& form, ControlId tabs) {
    std::vector<ControlId> pages;
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        if (form.controls[i].kind == ControlKind::Page && form.controls[i].parent == form[tabs].name) {
            pages.push_back(form.idAt(i));
        }
    }
    return pages;
}

std::optional<ControlId> pageControlOf(const FormDesign& form, ControlId page) {
    const std::string_view parent = form[page].parent;
    if (form[page].kind != ControlKind::Page || parent.empty()) {
        return std::nullopt;
    }
    return form.idAt(form.indexOf(parent));
}

bool reachable(const FormView& view, ControlId control) {
    const FormDesign& form = view.design();
    if (!view.visible(control)) {
        return false;
    }
    for (std::string_view parent = form[control].parent; !parent.empty();) {
        const ControlId up = form.idAt(form.indexOf(parent));
        if (const auto tabs = pageControlOf(form, up); tabs && view.currentPage(*tabs) != up) {
            return false;
        }
        if (form[up].kind != ControlKind::Page && !view.visible(up)) {
            return false;
        }
        parent = form[up].parent;
    }
    return true;
}

std::optional<ControlId> enterButton(const FormView& view, std::optional<ControlId> focused) {
    const FormDesign& form = view.design();
    if (ofForm(form, focused) && isPushButton(form[*focused].kind)) {
        return pressable(view, *focused) ? focused : std::nullopt;
    }
    const std::optional<ControlId> designed = designedDefault(view);
    return designed && view.enabled(*designed) ? designed : std::nullopt;
}

std::optional<ControlId> defaultFrameButton(const FormView& view, std::optional<ControlId> focused) {
    const FormDesign& form = view.design();
    if (ofForm(form, focused) && isPushButton(form[*focused].kind)) {
        return focused;
    }
    return designedDefault(view);
}

std::optional<ControlId> escapeButton(const FormDesign& form) {
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        if (form.controls[i].cancelButton) {
            return form.idAt(i);
        }
    }
    return std::nullopt;
}

std::optional<int> dialogEndOf(const FormDesign& form, ControlId button) {
    if (form.key == FormKey::Main || !ofForm(form, button)) {
        return std::nullopt;
    }
    // A button that is both (the sheet's Close) only closes: nothing is confirmed.
    if (form[button].cancelButton) {
        return mrCancel;
    }
    if (form[button].defaultButton) {
        return mrOk;
    }
    return std::nullopt;
}

std::optional<ControlId> nextTabStop(const FormView& view, std::optional<ControlId> focused,
                                     bool forward) {
    const FormDesign& form = view.design();
    std::vector<ControlId> stops;
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        const ControlId id = form.idAt(i);
        if (takesFocus(form.controls[i].kind) && reachable(view, id) && view.enabled(id)) {
            stops.push_back(id);
        }
    }
    if (stops.empty()) {
        return std::nullopt;
    }
    if (!ofForm(form, focused)) {
        return forward ? stops.front() : stops.back();
    }
    // From a row that is no stop (a label, a control of a page left), the
    // next stop after it or the last one before it.
    if (forward) {
        for (const ControlId stop : stops) {
            if (stop.index > focused->index) {
                return stop;
            }
        }
        return stops.front();
    }
    for (auto it = stops.rbegin(); it != stops.rend(); ++it) {
        if (it->index < focused->index) {
            return *it;
        }
    }
    return stops.back();
}

ControlId steppedPage(const FormView& view, ControlId tabs, int step) {
    const std::vector<ControlId> pages = pagesOf(view.design(), tabs);
    if (pages.empty()) {
        return tabs;
    }
    const auto count = static_cast<int>(pages.size());
    const ControlId current = view.currentPage(tabs);
    int at = 0;
    for (int i = 0; i < count; ++i) {
        if (pages[static_cast<std::size_t>(i)] == current) {
            at = i;
        }
    }
    return pages[static_cast<std::size_t>(((at + step) % count + count) % count)];
}

std::map<ControlId, char> mnemonicsOf(const FormDesign& form) {
    std::map<ControlId, char> mnemonics;
    if (form.key == FormKey::Main) {
        return mnemonics;
    }
    std::set<char> taken;
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        const ControlDesign& design = form.controls[i];
        if (!takesMnemonic(design.kind)) {
            continue;
        }
        // Letters and digits of ASCII only: Alt with them is the same key
        // on every keyboard layout and toolkit.
        for (const char c : design.caption) {
            if (letterOrDigit(c) && taken.insert(upper(c)).second) {
                mnemonics.emplace(form.idAt(i), upper(c));
                break;
            }
        }
    }
    return mnemonics;
}

std::string markedCaption(std::string_view caption, std::optional<char> mnemonic) {
    std::string out;
    bool marked = false;
    for (const char c : caption) {
        if (c == '&') {
            out += "&&";
            continue;
        }
        if (!marked && mnemonic && upper(c) == *mnemonic) {
            out += '&';
            marked = true;
        }
        out += c;
    }
    return out;
}

} // namespace kelm
