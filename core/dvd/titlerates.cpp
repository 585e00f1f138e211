// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dvd/titlerates.h"

namespace kelm {

void TitleFrameRates::clear() {
    byText_.clear();
}

void TitleFrameRates::add(const IfoTitles& titles) {
    for (std::size_t i = 0; i < titles.texts.size(); ++i) {
        const std::optional<FrameRate> rate =
            i < titles.frameRates.size() ? titles.frameRates[i] : std::nullopt;
        Entry& entry = byText_[titles.texts[i]];
        if (!rate) {
            entry.unknown = true;
        } else if (!entry.rate) {
            entry.rate = rate;
        } else if (*entry.rate != *rate) {
            entry.disagree = true;
        }
    }
}

FrameRateChoice TitleFrameRates::choiceFor(std::string_view runningTime) const {
    const auto it = byText_.find(runningTime);
    if (it == byText_.end()) {
        return {kPalFrameRate, FrameRateSource::Assumed};
    }
    const Entry& entry = it->second;
    if (entry.disagree || (entry.unknown && entry.rate)) {
        return {kPalFrameRate, FrameRateSource::TitlesDisagree};
    }
    if (!entry.rate) {
        return {kPalFrameRate, FrameRateSource::TitleFileUnknown};
    }
    return {*entry.rate, FrameRateSource::TitleFile};
}

} // namespace kelm
