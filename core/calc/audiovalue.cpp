// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc/audiovalue.h"

namespace kelm {

std::optional<std::string> audioValueFromChoice(std::string_view choice) {
    if (choice.empty() || choice.front() == '-') {
        return std::nullopt;
    }
    const std::size_t colon = choice.find(':');
    if (colon == std::string_view::npos || colon + 2 >= choice.size()) {
        return std::nullopt;
    }
    const std::string_view rest = choice.substr(colon + 2);
    const std::string_view value = rest.substr(0, rest.find(' '));
    if (value.empty()) {
        return std::nullopt;
    }
    return std::string(value);
}

} // namespace kelm
