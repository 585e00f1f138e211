// SPDX-License-Identifier: GPL-3.0-or-later
// The frame-size cases shared by the core, window and command-line tests.
#pragma once

namespace kelm::test {

struct FrameCase {
    const char* msx;
    const char* msy;
    const char* osx;
    const char* pg;
    const char* res2; // nullptr: a field does not convert
    const char* res3; // the "100th rule" bitrate
};

inline constexpr FrameCase kFrameCases[] = {
    {"720", "576", "800", "75", "600 x 432", "2592"},
    {"720", "576", "800", "100", "720 x 576", "4147"},
    {"720", "576", "800", "90", "720 x 518", "3729"},  // a percentage not in the list
    {"720", "576", "1024", "80", "576 x 460", "2649"}, // 819 is wider than 720
    {"720", "576", "640", "50", "320 x 288", "921"},
    {"352", "288", "800", "60", "211 x 172", "362"},
    {"720", "576", "961", "75", "720 x 432", "3110"},    // 720 is not wider than 720
    {"720", "576", "962", "75", "540 x 432", "2332"},    // 721 is
    {"720", "577", "800", "-75", "-600 x -432", "2592"}, // truncation toward zero
    {" $2D0", "576", "800", "75", "600 x 432", "2592"},
    {"", "576", "800", "75", nullptr, nullptr},
    {"720", "", "800", "75", nullptr, nullptr},
    {"720", "576", "800", "75%", nullptr, nullptr},
    {"720", "576", "800 ", "75", nullptr, nullptr},
};

} // namespace kelm::test
