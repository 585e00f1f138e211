// SPDX-License-Identifier: GPL-3.0-or-later
// The frame rates of the titles in the title list, by their texts, so that
// the rate of the running time in the running-time field is known when that
// text is a loaded title's.
#pragma once

#include "core/calc/framerate.h"
#include "core/dvd/titleloader.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kelm {

class TitleFrameRates {
public:
    // With the title list emptied.
    void clear();
    // With a title set's titles added to the list.
    void add(const IfoTitles& titles);

    // The rate for a running-time text: that of the titles with this text
    // when they all name the same one; PAL's 25 otherwise, with the reason.
    FrameRateChoice choiceFor(std::string_view runningTime) const;

private:
    struct Entry {
        std::optional<FrameRate> rate;
        bool unknown = false;  // a title with this text names no rate
        bool disagree = false; // titles with this text name different rates
    };
    std::map<std::string, Entry, std::less<>> byText_;
};

} // namespace kelm
