// The title list `Times`: an editable list kept in title order.
#pragma once

#include <QComboBox>

#include <string>
#include <vector>

namespace kelm {

// Empties the list and its text when `clear`, adds each text at its sorted
// place (after equal ones), then selects the last item of the whole list.
void addTitles(QComboBox* times, const std::vector<std::string>& texts, bool clear);

} // namespace kelm
