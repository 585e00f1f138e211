// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/rules/fontfaces.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace kelm {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Liberation's faces share the metrics of Arial and Courier New; DejaVu's
// are the common fall-back of Linux desktops.
constexpr std::array<std::string_view, 4> kFixedFaces{"Liberation Mono", "DejaVu Sans Mono",
                                                      "Courier New", "Courier"};
constexpr std::array<std::string_view, 3> kSansFaces{"Liberation Sans", "Arial", "DejaVu Sans"};
constexpr std::array<std::string_view, 1> kOtherFixedFamilies{"Lucida Console"};

} // namespace

bool fixedPitch(std::string_view family) {
    const auto named = [family](std::string_view fixed) { return sameName(fixed, family); };
    return std::any_of(kFixedFaces.begin(), kFixedFaces.end(), named) ||
           std::any_of(kOtherFixedFamilies.begin(), kOtherFixedFamilies.end(), named);
}

std::vector<std::string_view> fontFaces(std::string_view family) {
    std::vector<std::string_view> faces{family};
    const auto add = [&faces](const auto& standIns) {
        for (const std::string_view face : standIns) {
            if (!sameName(face, faces.front())) {
                faces.push_back(face);
            }
        }
    };
    if (fixedPitch(family)) {
        add(kFixedFaces);
    } else {
        add(kSansFaces);
    }
    return faces;
}

std::string chosenFace(std::string_view family,
                       const std::function<bool(std::string_view)>& installed) {
    for (const std::string_view face : fontFaces(family)) {
        if (installed(face)) {
            return std::string(face);
        }
    }
    return std::string(family);
}

} // namespace kelm
