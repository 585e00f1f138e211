// SPDX-License-Identifier: GPL-3.0-or-later
// `mapwait [--any] PROGRAM [ARGS...]`: starts PROGRAM, waits for its first
// top-level window to be mapped on the X display, and prints the
// milliseconds from the start to the mapping and the program's resident
// memory (kB) half a second later, once it is shown; then stops it. For the
// start-up benchmarks. `--any` counts windows that bypass the window manager
// too (Wine's windows when it manages them itself).
#include "bench/xroot.h"

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

long residentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    const bool any = bench::takeAny(argc, argv);
    if (argc < 2) {
        std::fputs("usage: mapwait [--any] PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    const std::optional<bench::RootWatch> watch = bench::watchRoot("mapwait");
    if (!watch) {
        return 1;
    }
    xcb_connection_t* x = watch->x;
    const xcb_window_t root = watch->root;

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::fputs("mapwait: cannot start the program\n", stderr);
        return 1;
    }
    double ms = -1;
    while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
        const bool mapped =
            (event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
            reinterpret_cast<xcb_map_notify_event_t*>(event)->event == root &&
            (any || !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect);
        std::free(event);
        if (mapped) {
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
            break;
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long rss = residentKb(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    xcb_disconnect(x);
    std::printf("%.1f %ld\n", ms, rss);
    return ms < 0 ? 1 : 0;
}
