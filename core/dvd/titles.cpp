// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dvd/titles.h"

#include "platform/nameorder.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>

namespace kelm {

std::string formatTitleTime(unsigned hours, unsigned minutes, unsigned seconds) {
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), "%uh %.2um %.2us", hours, minutes, seconds);
    return text.data();
}

bool titleTextLess(std::string_view a, std::string_view b) {
    return lessIgnoringCase(a, b);
}

void insertTitles(std::vector<std::string>& items, std::vector<std::string> texts) {
    std::vector<std::string> values(items.size());
    std::vector<std::string> added(texts.size());
    insertTitles(items, values, std::move(texts), std::move(added));
}

void insertTitles(std::vector<std::string>& items, std::vector<std::string>& values,
                  std::vector<std::string> texts, std::vector<std::string> added) {
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&texts](std::size_t a, std::size_t b) {
        return titleTextLess(texts[a], texts[b]);
    });
    std::vector<std::string> mergedItems;
    std::vector<std::string> mergedValues;
    mergedItems.reserve(items.size() + texts.size());
    mergedValues.reserve(items.size() + texts.size());
    std::size_t old = 0;
    for (const std::size_t next : order) {
        // An equal text goes after the items already there.
        while (old < items.size() && !titleTextLess(texts[next], items[old])) {
            mergedItems.push_back(std::move(items[old]));
            mergedValues.push_back(std::move(values[old]));
            ++old;
        }
        mergedItems.push_back(std::move(texts[next]));
        mergedValues.push_back(std::move(added[next]));
    }
    for (; old < items.size(); ++old) {
        mergedItems.push_back(std::move(items[old]));
        mergedValues.push_back(std::move(values[old]));
    }
    items = std::move(mergedItems);
    values = std::move(mergedValues);
}

std::optional<PictureSize> pictureSizeFromAttributes(std::uint8_t first, std::uint8_t second) {
    const int format = (first >> 4) & 0x3;
    const int code = (second >> 3) & 0x7;
    if (format > 1 || code > 3) {
        return std::nullopt;
    }
    static constexpr std::array<std::int32_t, 4> kWidths{720, 704, 352, 352};
    const std::int32_t fullHeight = format == 1 ? 576 : 480;
    return PictureSize{kWidths[static_cast<std::size_t>(code)],
                       code == 3 ? fullHeight / 2 : fullHeight};
}

} // namespace kelm
