// SPDX-License-Identifier: GPL-3.0-or-later
// Which installed face stands in for a design font the system lacks, one
// table for every front end. The design names Windows faces; where one is
// missing a face with its metrics takes its place, so captions keep their
// room, and a fixed-pitch face is only ever replaced by a fixed-pitch one
// (the calculation sheet's columns stay aligned).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

// The faces to try for `family`, best first: the family itself, then its
// stand-ins.
std::vector<std::string_view> fontFaces(std::string_view family);

// Whether the design means `family` to be of fixed pitch.
bool fixedPitch(std::string_view family);

// The first of `family`'s faces that `installed` knows; the family itself
// when none is (the system's own font matching then decides).
std::string chosenFace(std::string_view family,
                       const std::function<bool(std::string_view)>& installed);

} // namespace kelm
