// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/dvd/titlenote.h"

#include "window/mainform.h"
#include "window/shown.h"

#include <algorithm>

namespace kelm {

namespace {
using namespace main_controls;
}

void TitleDetailsNote::show(const TitleList& titles, int index) {
    const std::string& details = titles.detailsOf(index);
    if (details == shown_) {
        return;
    }
    shown_ = details;
    const int width = kMainForm[TitleNote].rect.width;
    view_.setText(TitleNote, elideMiddle(view_, TitleNote, details, width));
    view_.setToolTip(TitleNote, details);
}

int itemShowing(const FormView& view, const TitleList& titles) {
    const std::string text = view.text(Times);
    const std::vector<std::string>& items = titles.items();
    const int index = view.itemIndex(Times);
    if (index >= 0 && static_cast<std::size_t>(index) < items.size() &&
        items[static_cast<std::size_t>(index)] == text) {
        return index;
    }
    const auto found = std::find(items.begin(), items.end(), text);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void TitleDetailsNote::follow(const TitleList& titles) {
    show(titles, itemShowing(view_, titles));
}

} // namespace kelm
