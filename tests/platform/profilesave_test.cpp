// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a profile file on disk: atomic, never through a planted link or
// FIFO, never over a file this user may not write, and safe with two
// programs saving at once.
#include "platform/encoding.h"
#include "platform/pathtext.h"
#include "platform/profilefile.h"
#include "tests/support/links.h"
#include "tests/support/process.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kelm {
namespace {

namespace fs = std::filesystem;

// Each test gets its own dir from TempFolderTest, and file is the settings path in it.
class ProfileSave : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        file = dir / "KelmCalc6.ini";
    }
    // The folder's files, but Windows' lock companion of the settings file.
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& entry : fs::directory_iterator(dir)) {
            out.insert(pathToBytes(entry.path().filename()));
        }
        out.erase("KelmCalc6.ini.lock");
        return out;
    }
    // A new document holding only S/k = value.
    static ProfileDocument docWith(const std::string& value) {
        ProfileDocument doc;
        doc.setValue("S", "k", value);
        return doc;
    }
    fs::path file;
};

// After a save and an update, the settings file must be the only file left in the folder.
TEST_F(ProfileSave, MissingFileIsCreatedAndNothingIsLeftBeside) {
    EXPECT_EQ(loadProfile(file).value("S", "k"), std::nullopt);
    saveProfile(file, docWith("v"));
    EXPECT_EQ(contents("KelmCalc6.ini"), "[S]\r\nk=v\r\n");
    updateProfile(file, [](ProfileDocument& doc) { doc.setValue("S", "k", "w"); });
    EXPECT_EQ(loadProfile(file).value("s", "K"), "w");
    EXPECT_EQ(names(), (std::set<std::string>{"KelmCalc6.ini"}));
}

// The file is read-only for its owner, so both saveProfile and updateProfile must throw and leave
// it unchanged. A folder at the path reads as empty and must survive the update that fails.
TEST_F(ProfileSave, ReadOnlyFileOrAFolderIsNotReplaced) {
    put("KelmCalc6.ini", "[S]\r\nk=old\r\n");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    try {
        saveProfile(file, docWith("new"));
        FAIL() << "no error";
    } catch (const ProfileWriteError& e) {
        // The message is for showing: the path decoded as text.
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + displayUtf8(pathToBytes(file)));
    }
    EXPECT_EQ(contents("KelmCalc6.ini"), "[S]\r\nk=old\r\n");
    EXPECT_THROW(updateProfile(file, [](ProfileDocument&) {}), ProfileWriteError);

    const fs::path folder = dir / "folder.ini";
    fs::create_directory(folder);
    EXPECT_EQ(loadProfile(folder).value("S", "k"), std::nullopt);
    EXPECT_THROW(updateProfile(folder, [](ProfileDocument&) {}), ProfileWriteError);
    EXPECT_TRUE(fs::is_directory(folder));
}

// Old files at ".tmp" names must not be used or removed by a save. Then a link at the ".tmp" name
// pointing to other.txt must not be written through: the settings file must stay a regular file
// and other.txt must keep its text. makeFileLink returns a reason when no link can be made, and
// the rest is then skipped.
TEST_F(ProfileSave, LeftoversAtTheOldTemporaryNameAreNeverUsed) {
    put("KelmCalc6.ini", "[S]\r\nk=old\r\n");
    put("other.txt", "someone else's file");
    put("KelmCalc6.ini.tmp.stale", "half a save");
    put("KelmCalc6.ini.tmp", "a killed save's temporary file");
    saveProfile(file, docWith("new"));
    EXPECT_EQ(contents("KelmCalc6.ini"), "[S]\r\nk=new\r\n");
    EXPECT_EQ(contents("KelmCalc6.ini.tmp.stale"), "half a save");
    EXPECT_EQ(contents("KelmCalc6.ini.tmp"), "a killed save's temporary file");

    fs::remove(dir / "KelmCalc6.ini.tmp");
    if (const std::string why = test::makeFileLink(dir / "other.txt", dir / "KelmCalc6.ini.tmp");
        !why.empty()) {
        GTEST_SKIP() << why;
    }
    saveProfile(file, docWith("newer"));
    EXPECT_EQ(contents("KelmCalc6.ini"), "[S]\r\nk=newer\r\n");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(contents("other.txt"), "someone else's file");
}

// Both children run profile_saver at once, each doing 150 locked read-change-write rounds. count
// must reach 300, so no round overwrote another's. The leading comment line must survive, which
// the rfind at 0 checks as a starts-with.
TEST_F(ProfileSave, TwoProgramsSavingAtOnceLoseNothing) {
    put("KelmCalc6.ini", "; kept\r\n[S]\r\ncount=0\r\n");
    constexpr int kRounds = 150;
    test::ChildProcess a(KELM_PROFILE_SAVER, {pathToBytes(file), "a", std::to_string(kRounds)});
    test::ChildProcess b(KELM_PROFILE_SAVER, {pathToBytes(file), "b", std::to_string(kRounds)});
    const test::ProcessResult ra = a.wait();
    const test::ProcessResult rb = b.wait();
    EXPECT_EQ(ra.status, 0) << ra.err;
    EXPECT_EQ(rb.status, 0) << rb.err;
    const ProfileDocument doc = loadProfile(file);
    EXPECT_EQ(doc.value("S", "count"), std::to_string(2 * kRounds)); // no save was lost
    EXPECT_EQ(doc.value("S", "a"), std::to_string(kRounds));
    EXPECT_EQ(doc.value("S", "b"), std::to_string(kRounds));
    EXPECT_EQ(contents("KelmCalc6.ini").rfind("; kept\r\n[S]\r\ncount=", 0), 0u);
    EXPECT_EQ(names(), (std::set<std::string>{"KelmCalc6.ini"}));
}

#ifndef _WIN32

// Loading from a FIFO must return an empty result without blocking, and updating must throw.
TEST_F(ProfileSave, FifoAtTheFileDoesNotHang) {
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    EXPECT_EQ(loadProfile(file).value("S", "k"), std::nullopt);
    EXPECT_THROW(updateProfile(file, [](ProfileDocument&) {}), ProfileWriteError);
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

// With SIGXFSZ ignored, a write past the 16-byte limit fails with an error instead of killing the
// child. The child returns 0 only when the save throws ProfileWriteError. The old file must stay
// whole, with no temporary file left.
TEST_F(ProfileSave, FailedWriteLeavesTheOldFileWhole) {
    put("KelmCalc6.ini", "[S]\r\nk=old\r\n");
    const int status = inChild([this] {
        // Any file larger than 16 bytes fails to write.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            saveProfile(file, docWith(std::string(100, 'x')));
        } catch (const ProfileWriteError&) {
            return 0;
        }
        return 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(contents("KelmCalc6.ini"), "[S]\r\nk=old\r\n");
    EXPECT_EQ(names(), (std::set<std::string>{"KelmCalc6.ini"}));
}

// Root writes the file and opens the folders, including top, to everyone. The child then switches
// to another group and user id (status 2 if that fails), and its update must throw and leave
// root's file unchanged.
TEST_F(ProfileSave, FileThisUserMayNotWriteIsNotReplaced) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to play another user";
    }
    // The owner may write it and the folder is open to all, but another user
    // may not write the file: it stays.
    put("KelmCalc6.ini", "[S]\r\nk=root's\r\n");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::permissions(dir, fs::perms::all);
    fs::permissions(top, fs::perms::all);
    const int status = inChild([this] {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            return 2;
        }
        try {
            updateProfile(file, [](ProfileDocument& doc) { doc.setValue("S", "k", "mine"); });
        } catch (const ProfileWriteError&) {
            return 0;
        }
        return 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(contents("KelmCalc6.ini"), "[S]\r\nk=root's\r\n");
}

#endif

} // namespace
} // namespace kelm
