// SPDX-License-Identifier: GPL-3.0-or-later
// What the tools that time a window's start share: the leading `--any`
// option, and the X display's root window watched for top-level windows
// being mapped on it.
#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

namespace bench {

// Takes a leading `--any` (count windows that bypass the window manager
// too, as Wine's do when it manages them itself) off the arguments.
inline bool takeAny(int& argc, char**& argv) {
    const bool any = argc > 1 && std::string(argv[1]) == "--any";
    if (any) {
        --argc;
        ++argv;
    }
    return any;
}

struct RootWatch {
    xcb_connection_t* x = nullptr;
    xcb_window_t root = 0;
};

// The display's root window, told of every window mapped on it from now on;
// nothing (and a message naming `tool`) without a display.
inline std::optional<RootWatch> watchRoot(const char* tool) {
    // A display just started may not take connections yet: a few seconds' grace.
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    for (int tries = 0; xcb_connection_has_error(x) && tries < 50; ++tries) {
        xcb_disconnect(x);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        x = xcb_connect(nullptr, nullptr);
    }
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "%s: no X display\n", tool);
        return std::nullopt;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);
    return RootWatch{x, root};
}

} // namespace bench
