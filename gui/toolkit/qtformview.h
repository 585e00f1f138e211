// SPDX-License-Identifier: GPL-3.0-or-later
// The window layer's view over Qt widgets: the controls of one form table
// built on a window or dialog, read and changed by control, and the user's
// events forwarded to the form's handler, one line each. What the program
// sets never raises an event: signals are blocked while it does. Captions
// are fitted and marked with their mnemonics as window/rules says; a
// caption is fitted when its control is first shown, so the pages not shown
// at start cost no text layout then.
#pragma once

#include "window/view.h"

#include <QFont>
#include <QObject>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QTimer;
class QPushButton;

namespace kelm {

class QtFormView final : public QObject, public FormView {
    Q_OBJECT

public:
    // Builds every control of `form` on `window`, which it does not own;
    // `later`: when the view is first used instead (a dialog's controls cost
    // the start nothing until it is needed); `built` runs once they are.
    QtFormView(const FormDesign& form, QWidget* window, bool later = false,
               std::function<void(QtFormView&)> built = {});

    // Builds the controls if they are not yet.
    void ready() const;

    QWidget* window() const { return window_; }
    QWidget* widget(ControlId control) const;
    // The control `widget` belongs to (it, or the nearest parent that is one).
    std::optional<ControlId> controlOf(const QWidget* widget) const;
    // Forwards an event to the form's handler.
    void raise(const Event& event);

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void connectEvents(ControlId control);
    // Shows a label's, button's or check box's caption and fits it, now or
    // when the control is first shown.
    void showCaption(ControlId control, std::string_view caption);
    void fitWhenLaidOut(ControlId control);
    void fitCaption(ControlId control);

    const FormDesign& form_;
    QWidget* window_;
    std::vector<QWidget*> widgets_;     // by row of the table
    std::vector<QFont> designFonts_;    // by row
    std::vector<std::string> captions_; // by row: as the program set them
    std::vector<std::string> toolTips_; // by row: as the program set them
    std::vector<bool> fitPending_;      // by row
    std::map<ControlId, char> mnemonics_;
    bool built_ = false;
    std::function<void(QtFormView&)> afterBuild_;
    EventHandler* handler_ = nullptr;
    QTimer* timer_ = nullptr;
};

// What a push button's style draws round its text and picture: the frame
// and margins, as its size less the room of its contents.
QSize pushButtonChrome(const QPushButton* button);

} // namespace kelm
