// SPDX-License-Identifier: GPL-3.0-or-later
// The worked examples of the video bitrate, shared by the core, window and
// command-line tests. Display width 800 and percentage 75 throughout.
#pragma once

namespace kelm::test {

struct BitrateCase {
    const char* name;
    bool dezara;
    const char* time;
    const char* cds;
    const char* size;
    const char* audio;
    int format = 0;     // Dezara options by item index: "1:1"
    int movement = 2;   // "3"
    int brightness = 2; // "3"
    int result = 0;
};

inline constexpr BitrateCase kBitrateCases[] = {
    {"CbrOneCd", false, "1h 45m 30s", "1", "700", "128", 0, 2, 2, 756},
    {"CbrTwoCds", false, "2h 05m 10s", "2", "700", "192", 0, 2, 2, 1299},
    {"CbrNinetyHoursIsNegative", false, "90", "1", "700", "128", 0, 2, 2, -111},
    {"DezaraBelow660", true, "1h 45m 30s", "1", "650", "96", 0, 2, 2, 726},
    {"DezaraStartedMinute", true, "1h 45m 01s", "1", "700", "128", 0, 2, 2, 858},
    {"Dezara1400", true, "1h 45m 30s", "2", "700", "96", 0, 2, 2, 3076},
    {"Dezara126Minutes", true, "2h 05m 10s", "2", "700", "128", 0, 2, 2, 1563},
    {"DezaraWideFastLight", true, "1h 25m 00s", "1", "800", "128", 2, 0, 4, 1489},
    {"DezaraRaisedToBase", true, "3h 00m 00s", "2", "700", "128", 0, 0, 4, 915},
    {"DezaraLimited", true, "0h 30m 00s", "3", "700", "64", 0, 2, 2, 10000},
};

} // namespace kelm::test
