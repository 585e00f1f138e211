// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc/audiochoices.h"
#include "core/calc/audiovalue.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

TEST(AudioValue, EveryChoiceGivesItsBitrate) {
    // One entry per kAudioChoices item, in the same order; a nullptr entry means that choice must
    // give no value at all.
    const char* expected[] = {"320", "256", "224", "192",   "160", "128", "112", "96",  nullptr,
                              "64",  "56",  "48",  nullptr, "320", "256", "224", "192", "160",
                              "128", "112", "96",  nullptr, "320", "256", "224", "192", "160",
                              "128", "112", "96",  nullptr, "64",  "56",  "48"};
    // Adding or removing a choice stops the build until this table is brought back in step with
    // it.
    static_assert(std::size(expected) == kAudioChoices.size());
    for (std::size_t i = 0; i < kAudioChoices.size(); ++i) {
        const auto value = audioValueFromChoice(kAudioChoices[i]);
        if (expected[i] == nullptr) {
            EXPECT_EQ(value, std::nullopt) << i;
        } else {
            EXPECT_EQ(value, expected[i]) << i;
        }
    }
}

TEST(AudioValue, TextsNotFromTheListNeverReadPastTheEnd) {
    // Together the cases show the rule: the value starts one character after the first colon and
    // runs to the next blank or to the end; an empty value gives none, and so does a text starting
    // with '-'.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"", std::nullopt},
        {"-anything: 12 x", std::nullopt},
        {"no colon at all", std::nullopt},
        {"ends with colon:", std::nullopt},
        {"ends with colon: ", std::nullopt},
        {"x: 77", "77"},           // no blank after the value: up to the end
        {"x:  5 y", std::nullopt}, // two blanks: the value is empty
        {"a: 1 b: 2", "1"},        // the first colon counts
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(audioValueFromChoice(text), value) << "'" << text << "'";
    }
}

} // namespace
} // namespace kelm
