// SPDX-License-Identifier: GPL-3.0-or-later
// Times whole processes against each other: each command is started once a
// round, in turn, for ROUNDS rounds, so that a busy moment of the machine
// falls on all of them alike; prints each command's median wall time in
// milliseconds, from the start of the process to its end. Its output goes to
// /dev/null; a command that fails stops the benchmark.
//   alternate ROUNDS COMMAND ARGS... [-- COMMAND ARGS...]...
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The milliseconds one run of `command` took.
double run(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& arg : command) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const double start = now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "alternate: cannot start %s\n", argv[0]);
        std::exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double end = now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "alternate: %s failed\n", argv[0]);
        std::exit(1);
    }
    return end - start;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: alternate ROUNDS COMMAND ARGS... [-- COMMAND ARGS...]...\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    std::vector<std::vector<std::string>> commands(1);
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--") {
            commands.emplace_back();
        } else {
            commands.back().emplace_back(argv[i]);
        }
    }
    std::vector<std::vector<double>> times(commands.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t c = 0; c < commands.size(); ++c) {
            times[c].push_back(run(commands[c]));
        }
    }
    for (std::size_t c = 0; c < commands.size(); ++c) {
        std::vector<double>& t = times[c];
        std::sort(t.begin(), t.end());
        const double median = t.size() % 2 == 1 ? t[t.size() / 2]
                                                : (t[t.size() / 2 - 1] + t[t.size() / 2]) / 2;
        std::string name;
        for (const std::string& arg : commands[c]) {
            name += (name.empty() ? "" : " ") + arg.substr(arg.find_last_of('/') + 1);
        }
        std::printf("%.3f %s\n", median, name.c_str());
    }
    return 0;
}
