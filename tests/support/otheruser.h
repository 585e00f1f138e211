// SPDX-License-Identifier: GPL-3.0-or-later
// Another user, for the tests that need file permissions to bind: the tests
// run as root here, whom permissions do not bind, so the steps that must
// meet them run in a child process that becomes nobody when this one is
// root (as any other user, it runs as it is). POSIX only; on Windows a file
// another program holds open without sharing stands for a file that cannot
// be read.
#pragma once

#ifndef _WIN32

#include "tests/support/process.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelm::test {

inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

inline bool runningAsRoot() {
    return ::geteuid() == 0;
}

// Becomes nobody for good: for a child process only.
inline bool becomeNobody() {
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNoGroup) == 0 && ::setuid(kNobody) == 0;
}

// Runs `body` in a child process and returns its exit status.
template <typename Body> int inChild(Body body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Makes `path` the player's (nobody's when this process is root), so that its
// mode says what the player may do with it.
inline void giveToPlayer(const std::filesystem::path& path) {
    if (runningAsRoot()) {
        [[maybe_unused]] const int rc = ::chown(path.c_str(), kNobody, kNoGroup);
    }
}

// Lets anyone pass through and list each folder from `top` down to `folder`.
inline void openTheWay(const std::filesystem::path& top, const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const auto open = fs::perms::others_read | fs::perms::others_exec | fs::perms::group_read |
                      fs::perms::group_exec;
    for (fs::path at = folder;; at = at.parent_path()) {
        fs::permissions(at, open, fs::perm_options::add);
        if (at == top || at == at.parent_path()) {
            break;
        }
    }
}

// Runs `body` (returning a text) in a child process as the player: nobody
// when this process is root. Returns the text, or what went wrong.
template <typename Body> std::string asPlayer(Body body) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return "no pipe";
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeEnds[0]);
        std::string out;
        if (runningAsRoot() && !becomeNobody()) {
            out = "could not become nobody";
        } else {
            try {
                out = body();
            } catch (const std::exception& e) {
                out = std::string("exception: ") + e.what();
            }
        }
        for (std::size_t done = 0; done < out.size();) {
            const ssize_t n = ::write(pipeEnds[1], out.data() + done, out.size() - done);
            if (n <= 0) {
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the child process failed: " + out;
    }
    return out;
}

// Runs `program` as the player (through util-linux's setpriv when this
// process is root); nullopt when root and setpriv is missing.
inline std::optional<ProcessResult> runAsPlayer(const std::string& program,
                                                const std::vector<std::string>& args) {
    if (!runningAsRoot()) {
        return runProcess(program, args);
    }
    const std::string setpriv = "/usr/bin/setpriv";
    if (!std::filesystem::exists(setpriv)) {
        return std::nullopt;
    }
    std::vector<std::string> all{"--reuid=" + std::to_string(kNobody),
                                 "--regid=" + std::to_string(kNoGroup), "--clear-groups", program};
    all.insert(all.end(), args.begin(), args.end());
    return runProcess(setpriv, all);
}

} // namespace kelm::test

#endif
