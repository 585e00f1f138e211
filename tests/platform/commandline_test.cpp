// SPDX-License-Identifier: GPL-3.0-or-later
// Whether standard error is a terminal: a person's terminal is one, a file
// or a pipe (a script's, a log's) is none.
#include "platform/commandline.h"

#include <gtest/gtest.h>

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#endif

namespace kelm {
namespace {

#ifndef _WIN32
// Standard error on `fd` while `check` runs, then back where it was.
template <typename Check> void withErrorOn(int fd, Check check) {
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    ASSERT_GE(saved, 0);
    ASSERT_EQ(dup2(fd, STDERR_FILENO), STDERR_FILENO);
    check();
    dup2(saved, STDERR_FILENO);
    close(saved);
}

TEST(CommandLine, StandardErrorOnATerminalOrNot) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    withErrorOn(terminal, [] { EXPECT_TRUE(errorIsTerminal()); });
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    withErrorOn(pipeEnds[1], [] { EXPECT_FALSE(errorIsTerminal()); });
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    withErrorOn(fileno(file), [] { EXPECT_FALSE(errorIsTerminal()); });
    std::fclose(file);
    for (const int fd : {pipeEnds[0], pipeEnds[1], terminal, master}) {
        close(fd);
    }
}
#else
TEST(CommandLine, StandardErrorInAFileIsNoConsole) {
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const HANDLE saved = GetStdHandle(STD_ERROR_HANDLE);
    SetStdHandle(STD_ERROR_HANDLE, reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))));
    EXPECT_FALSE(errorIsTerminal());
    SetStdHandle(STD_ERROR_HANDLE, saved);
    std::fclose(file);
}
#endif

} // namespace
} // namespace kelm
