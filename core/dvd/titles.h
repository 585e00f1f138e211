// SPDX-License-Identifier: GPL-3.0-or-later
// Title texts and the order of the title list: "%uh %.2um %.2us", sorted
// character by character with case ignored (digits before letters), equal
// texts kept side by side with the newest last.
#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

std::string formatTitleTime(unsigned hours, unsigned minutes, unsigned seconds);

// True when `a` sorts before `b` in the title list.
bool titleTextLess(std::string_view a, std::string_view b);

// Inserts all `texts` into a sorted list as the list control inserts them one
// after the other, in one merge: each goes after every item that does not
// sort after it, so equal texts go after those already there, in the order
// given.
void insertTitles(std::vector<std::string>& items, std::vector<std::string> texts);

// The same, with a value kept beside each item: `values` beside `items`,
// `added` beside `texts` (as many of each).
template <typename Value>
void insertTitles(std::vector<std::string>& items, std::vector<Value>& values,
                  std::vector<std::string> texts, std::vector<Value> added) {
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&texts](std::size_t a, std::size_t b) {
        return titleTextLess(texts[a], texts[b]);
    });
    std::vector<std::string> mergedItems;
    std::vector<Value> mergedValues;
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

struct PictureSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const PictureSize&) const = default;
};

// The source picture size from the two bytes of the title video attributes:
// the video format in bits 5-4 of the first (0 NTSC, 1 PAL) and the
// picture-size code in bits 5-3 of the second. nullopt for other values.
std::optional<PictureSize> pictureSizeFromAttributes(std::uint8_t first, std::uint8_t second);

} // namespace kelm
