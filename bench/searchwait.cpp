// SPDX-License-Identifier: GPL-3.0-or-later
// `searchwait [--any] PROGRESS MAIN PROGRAM [ARGS...]`: starts PROGRAM as a
// person would meet a long start-up search, on the X display: waits for its
// window named PROGRESS (the search's progress) to be mapped, gives it
// the keyboard and presses Escape there as a person does (xdotool), and
// waits for its window named MAIN to be mapped; then stops it. Prints the
// milliseconds from the start to the progress window, and from Escape to
// the main window; exits with 1 when either never came (after 60 s).
// `--any` counts windows that bypass the window manager too (Wine's, when it
// manages them itself). For bench/search_trial.sh.
#include "bench/xroot.h"

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string windowName(xcb_connection_t* x, xcb_window_t window) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(x, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(x, cookie, nullptr);
    if (reply == nullptr) {
        return {};
    }
    const std::string name(static_cast<const char*>(xcb_get_property_value(reply)),
                           static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
    return name;
}

// Waits for a top-level window whose name starts with `name` to be mapped;
// its id, or nothing after `patience`.
std::optional<xcb_window_t> waitForWindow(xcb_connection_t* x, xcb_window_t root,
                                          const std::string& name, bool any,
                                          std::chrono::seconds patience) {
    const Clock::time_point giveUp = Clock::now() + patience;
    while (Clock::now() < giveUp) {
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        if (event == nullptr) {
            if (xcb_connection_has_error(x)) {
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        std::optional<xcb_window_t> mapped;
        if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (map->event == root && (any || !map->override_redirect)) {
                mapped = map->window;
            }
        }
        std::free(event);
        if (mapped && windowName(x, *mapped).rfind(name, 0) == 0) {
            return mapped;
        }
    }
    return std::nullopt;
}

int run(char* const argv[]) {
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

int main(int argc, char** argv) {
    const bool any = bench::takeAny(argc, argv);
    if (argc < 4) {
        std::fputs("usage: searchwait [--any] PROGRESS MAIN PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    const std::string progressName = argv[1];
    const std::string mainName = argv[2];
    const std::optional<bench::RootWatch> watch = bench::watchRoot("searchwait");
    if (!watch) {
        return 1;
    }
    xcb_connection_t* x = watch->x;
    const xcb_window_t root = watch->root;

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[3], nullptr, nullptr, argv + 3, environ) != 0) {
        std::fputs("searchwait: cannot start the program\n", stderr);
        return 1;
    }
    double progressMs = -1;
    double mainMs = -1;
    if (const auto progress = waitForWindow(x, root, progressName, any, std::chrono::seconds(60))) {
        progressMs = msSince(start);
        // A person sees it, then presses Escape in it.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const std::string id = std::to_string(*progress);
        char xdotool[] = "xdotool";
        char focus[] = "windowfocus";
        char sync[] = "--sync";
        std::string idText = id;
        char* focusArgs[] = {xdotool, focus, sync, idText.data(), nullptr};
        run(focusArgs);
        char key[] = "key";
        char escape[] = "Escape";
        char* keyArgs[] = {xdotool, key, escape, nullptr};
        const Clock::time_point pressed = Clock::now();
        run(keyArgs);
        if (waitForWindow(x, root, mainName, any, std::chrono::seconds(60))) {
            mainMs = msSince(pressed);
        }
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    xcb_disconnect(x);
    std::printf("%.1f %.1f\n", progressMs, mainMs);
    return progressMs < 0 || mainMs < 0 ? 1 : 0;
}
