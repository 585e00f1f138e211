// SPDX-License-Identifier: GPL-3.0-or-later
// The one way a key reaches the window layer in the Qt windows, like the
// Win32 message loop: before any control sees a key, the page keys of the
// main window (Ctrl+Tab, Ctrl+PageDown and their reverses, from any control,
// changing no value on the way), Enter in any of our windows (with an open
// drop-down list it stays the list's), Escape in a dialog and Tab and
// Shift+Tab anywhere go to the window layer or its key rules
// (window/rules/keys.h); every other key is the control's own. The default
// frame follows the focus as the rules say.
#pragma once

#include "gui/toolkit/qtformview.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>

namespace kelm {

class KeyRouter final : public QObject {
    Q_OBJECT

public:
    // The one router of the application, installed when first asked for.
    static KeyRouter& instance();

    // `window` shows `view`; `dialog`: it has the dialog keys (Escape).
    void add(QWidget* window, QtFormView* view, bool dialog);
    void remove(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyRouter();
    struct Form {
        QtFormView* view = nullptr;
        bool dialog = false;
    };
    // The form of ours `widget` sits in; null for another window (an open
    // drop-down list, a message box, a file dialog).
    const Form* formOf(const QObject* widget) const;
    static void showDefaultFrame(QtFormView& view, std::optional<ControlId> focused);

    std::map<const QWidget*, Form> forms_;
};

} // namespace kelm
