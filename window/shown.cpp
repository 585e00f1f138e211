// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/shown.h"

#include "platform/encoding.h"

#include <vector>

namespace kelm {

std::string shownName(std::string_view bytes) {
    return displayName(bytes);
}

namespace {

// Where each character of a UTF-8 text starts, and its end.
std::vector<std::size_t> characterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            starts.push_back(i);
        }
    }
    starts.push_back(text.size());
    return starts;
}

} // namespace

std::string elideMiddle(const FormView& view, ControlId control, std::string_view text, int width) {
    if (view.textWidth(control, text) <= width) {
        return std::string(text);
    }
    const std::vector<std::size_t> starts = characterStarts(text);
    const std::size_t characters = starts.size() - 1;
    const auto shortened = [&](std::size_t kept) {
        const std::size_t tail = kept / 2;
        const std::size_t head = kept - tail;
        return std::string(text.substr(0, starts[head])) + std::string(kEllipsis) +
               std::string(text.substr(starts[characters - tail]));
    };
    // The longest shortening that fits: widths grow with the characters kept.
    std::size_t low = 0;
    std::size_t high = characters - 1;
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        if (view.textWidth(control, shortened(mid)) <= width) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return shortened(low);
}

} // namespace kelm
