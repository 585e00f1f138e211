// SPDX-License-Identifier: GPL-3.0-or-later
// The line under the audio field that tells what the title in `Times` holds
// ("3 chapters, 16:9, 2 audio: en AC3 5.1, de MPEG 2.0"), so that a user
// picks the right title without another program. It follows the item the
// user picks, and the running-time text: a typed time that is no title's
// clears it. Its tooltip holds the whole line when it had to be shortened.
#pragma once

#include "core/dvd/titlelist.h"
#include "window/view.h"

#include <string>

namespace kelm {

// The item of the list whose title `Times` shows: the selected item when
// its text is that, else the first item with that text; -1 for none.
int itemShowing(const FormView& view, const TitleList& titles);

class TitleDetailsNote {
public:
    explicit TitleDetailsNote(FormView& view) : view_(view) {}

    // The details of item `index` of the list (-1: none).
    void show(const TitleList& titles, int index);
    // The details of the title whose text `Times` holds: the selected item
    // when its text is that, else the first item with that text, else none.
    void follow(const TitleList& titles);

private:
    FormView& view_;
    std::string shown_;
};

} // namespace kelm
