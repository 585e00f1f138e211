// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dvd/titles.h"

#include "platform/nameorder.h"

#include <array>
#include <cstdio>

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
    std::vector<char> values(items.size());
    std::vector<char> added(texts.size());
    insertTitles(items, values, std::move(texts), std::move(added));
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
