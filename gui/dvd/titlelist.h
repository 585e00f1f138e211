// SPDX-License-Identifier: GPL-3.0-or-later
// The title list `Times`: an editable list kept in title order.
#pragma once

#include <QComboBox>

#include <string>
#include <vector>

namespace kelm {

// Empties the list and its text when `clear`, adds the texts at their sorted
// places (after equal ones, in the order given), then selects the last item
// of the whole list.
void addTitles(QComboBox* times, std::vector<std::string> texts, bool clear);

} // namespace kelm
