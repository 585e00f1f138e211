// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/nameorder.h"

#include <algorithm>

namespace kelm {

char foldCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return foldCase(x) == foldCase(y);
           });
}

bool lessIgnoringCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(foldCase(x)) < static_cast<unsigned char>(foldCase(y));
    });
}

bool nameOrderLess(std::string_view a, std::string_view b) {
    if (lessIgnoringCase(a, b)) {
        return true;
    }
    return !lessIgnoringCase(b, a) && a < b;
}

} // namespace kelm
