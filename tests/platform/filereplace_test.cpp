// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a settings file on disk: atomic, never through a planted link or
// FIFO, never over a file this user may not write, and safe with two
// programs saving at once.
#include "platform/encoding.h"
#include "platform/filereplace.h"
#include "platform/pathtext.h"
#include "platform/profilefile.h"
#include "platform/readfailure.h"
#include "tests/support/links.h"
#include "tests/support/otheruser.h"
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
#ifndef _WIN32
using test::becomeNobody;
using test::inChild;
#endif

class FileReplace : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        file = dir / "KelmCalc6.ini";
    }
    // The folder's files: the lock leaves nothing beside the settings file.
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& entry : fs::directory_iterator(dir)) {
            out.insert(pathToBytes(entry.path().filename()));
        }
        return out;
    }
    static std::string withValue(const std::string& value) { return "[S]\r\nk=" + value + "\r\n"; }
    fs::path file;
};

TEST_F(FileReplace, MissingFileIsCreatedAndNothingIsLeftBeside) {
    EXPECT_EQ(loadProfile(file).value("S", "k"), std::nullopt);
    replaceFileBytes(file, withValue("v"));
    EXPECT_EQ(contents("KelmCalc6.ini"), "[S]\r\nk=v\r\n");
    updateProfile(file, [](ProfileDocument& doc) { doc.setValue("S", "k", "w"); });
    EXPECT_EQ(loadProfile(file).value("s", "K"), "w");
    EXPECT_EQ(names(), (std::set<std::string>{"KelmCalc6.ini"}));
}

TEST_F(FileReplace, ReadOnlyFileOrAFolderIsNotReplaced) {
    put("KelmCalc6.ini", "[S]\r\nk=old\r\n");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    try {
        replaceFileBytes(file, withValue("new"));
        FAIL() << "no error";
    } catch (const FileWriteError& e) {
        // The message is for showing: the path decoded as text.
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + displayUtf8(pathToBytes(file)));
    }
    EXPECT_EQ(contents("KelmCalc6.ini"), "[S]\r\nk=old\r\n");
    EXPECT_THROW(updateFileBytes(file, [](std::string bytes) { return bytes; }), FileWriteError);

    const fs::path folder = dir / "folder.ini";
    fs::create_directory(folder);
    EXPECT_EQ(readFileBytes(folder), "");
    EXPECT_THROW(updateFileBytes(folder, [](std::string bytes) { return bytes; }), FileWriteError);
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(FileReplace, LeftoversAtTheOldTemporaryNameAreNeverUsed) {
    put("KelmCalc6.ini", "[S]\r\nk=old\r\n");
    put("other.txt", "someone else's file");
    put("KelmCalc6.ini.tmp.stale", "half a save");
    put("KelmCalc6.ini.tmp", "a killed save's temporary file");
    replaceFileBytes(file, withValue("new"));
    EXPECT_EQ(contents("KelmCalc6.ini"), "[S]\r\nk=new\r\n");
    EXPECT_EQ(contents("KelmCalc6.ini.tmp.stale"), "half a save");
    EXPECT_EQ(contents("KelmCalc6.ini.tmp"), "a killed save's temporary file");

    fs::remove(dir / "KelmCalc6.ini.tmp");
    if (const std::string why = test::makeFileLink(dir / "other.txt", dir / "KelmCalc6.ini.tmp");
        !why.empty()) {
        GTEST_SKIP() << why;
    }
    replaceFileBytes(file, withValue("newer"));
    EXPECT_EQ(contents("KelmCalc6.ini"), "[S]\r\nk=newer\r\n");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(contents("other.txt"), "someone else's file");
}

TEST_F(FileReplace, TwoProgramsSavingAtOnceLoseNothing) {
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

TEST_F(FileReplace, FifoAtTheFileDoesNotHang) {
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    EXPECT_EQ(readFileBytes(file), "");
    EXPECT_THROW(updateFileBytes(file, [](std::string bytes) { return bytes; }), FileWriteError);
}

TEST_F(FileReplace, FailedWriteLeavesTheOldFileWhole) {
    put("KelmCalc6.ini", "[S]\r\nk=old\r\n");
    const int status = inChild([this] {
        // Any file larger than 16 bytes fails to write.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            replaceFileBytes(file, withValue(std::string(100, 'x')));
        } catch (const FileWriteError&) {
            return 0;
        }
        return 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(contents("KelmCalc6.ini"), "[S]\r\nk=old\r\n");
    EXPECT_EQ(names(), (std::set<std::string>{"KelmCalc6.ini"}));
}

TEST_F(FileReplace, FileThisUserMayNotWriteIsNotReplaced) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to play another user";
    }
    // The owner may write it and the folder is open to all, but another user
    // may only read the file: it stays.
    put("KelmCalc6.ini", "[S]\r\nk=root's\r\n");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    fs::permissions(dir, fs::perms::all);
    fs::permissions(top, fs::perms::all);
    const int status = inChild([this] {
        if (!becomeNobody()) {
            return 2;
        }
        try {
            updateProfile(file, [](ProfileDocument& doc) { doc.setValue("S", "k", "mine"); });
        } catch (const FileWriteError&) {
            return 0;
        }
        return 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(contents("KelmCalc6.ini"), "[S]\r\nk=root's\r\n");
}

// A file this user may write but not read is never replaced by a save that
// could not read it: that would lose what it holds. The failure says why.
TEST_F(FileReplace, FileThisUserMayNotReadIsNotReplaced) {
    struct Case {
        const char* what;
        fs::perms mode;
        bool others; // root's file, so that its "others" bits count
    };
    const Case cases[] = {
        {"one's own, write-only", fs::perms::owner_write, false},
        {"another's, writable by all",
         fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_write, true},
    };
    const std::string kOld = "; mine\r\n[S]\r\nk=old\r\n[Other]\r\nx=1\r\n";
    fs::permissions(dir, fs::perms::all);
    test::openTheWay(top, dir);
    for (const Case& c : cases) {
        if (c.others && !test::runningAsRoot()) {
            continue; // needs root to play another user
        }
        put("KelmCalc6.ini", kOld);
        if (!c.others) {
            test::giveToPlayer(file);
        }
        fs::permissions(file, c.mode);
        const std::string seen = test::asPlayer([this]() -> std::string {
            try {
                updateProfile(file, [](ProfileDocument& doc) { doc.setValue("S", "k", "new"); });
                return "replaced";
            } catch (const FileReadError& e) {
                return e.what();
            }
        });
        EXPECT_EQ(seen, "Unable to read " + displayName(pathToBytes(file)) + ": permission denied")
            << c.what;
        fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
        EXPECT_EQ(contents("KelmCalc6.ini"), kOld) << c.what;
        EXPECT_EQ(names(), (std::set<std::string>{"KelmCalc6.ini"})) << c.what;
        fs::remove(file);
    }
}

// Settings kept as a link into another folder, as dotfile managers keep them:
// the file at the end of the links is replaced in its own folder and every
// link stays. Folder and file permissions are the same for everyone, so the
// saver (this user, or another one when the test runs as root) meets them.
struct LinkCase {
    const char* name;
    const char* link;  // home/KelmCalc6.ini's text; "@" is the full path of repo/KelmCalc6.ini
    const char* hop;   // when set, mid/hop.ini is a link with this text too
    bool targetExists; // repo/KelmCalc6.ini (else the link dangles)
    fs::perms fileMode;
    bool targetFolderWritable;
    bool linkFolderWritable;
    bool othersFile; // the target is root's, 0644 (needs root)
    bool written;
};

void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsLink : public test::TempFolderTest, public testing::WithParamInterface<LinkCase> {};

constexpr auto kOpen = fs::perms::all;
constexpr auto kShut = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
constexpr auto kReadWrite = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::group_write | fs::perms::others_read |
                            fs::perms::others_write;
constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

TEST_P(SettingsLink, IsWrittenThroughAndStays) {
    const LinkCase& c = GetParam();
    const bool root = ::geteuid() == 0;
    if (c.othersFile && !root) {
        GTEST_SKIP() << "needs root to play another user";
    }
    const fs::path home = dir / "home", repo = dir / "repo", mid = dir / "mid";
    for (const fs::path& folder : {home, repo, mid}) {
        fs::create_directory(folder);
    }
    const fs::path link = home / "KelmCalc6.ini", target = repo / "KelmCalc6.ini";
    const std::string kOld = "[S]\nk=old\n", kNew = "[S]\nk=new\n";
    const auto linkText = [&](const char* text) {
        return std::string(text) == "@" ? target : fs::path(text);
    };
    if (c.hop != nullptr) {
        fs::create_symlink(linkText(c.hop), mid / "hop.ini");
    }
    ASSERT_EQ(test::makeFileLink(linkText(c.link), link), "");
    if (c.targetExists) {
        put("repo/KelmCalc6.ini", kOld);
        fs::permissions(target, c.othersFile ? fs::perms(0644) : c.fileMode);
    }
    fs::permissions(repo, c.targetFolderWritable ? kOpen : kShut);
    fs::permissions(home, c.linkFolderWritable ? kOpen : kShut);
    fs::permissions(top, kShut);
    fs::permissions(dir, kShut);

    const int status = inChild([&] {
        if (root && !becomeNobody()) {
            return 10;
        }
        try {
            updateFileBytes(link, [&](std::string old) {
                // What was read is the target's.
                return old == (c.targetExists ? kOld : "") ? kNew : "wrong bytes read";
            });
        } catch (const FileWriteError& e) {
            return std::string(e.what()) == "Unable to write to " + displayName(pathToBytes(link))
                       ? 1
                       : 11;
        }
        return 0;
    });
    EXPECT_EQ(status, c.written ? 0 : 1);

    // The links are as they were.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), linkText(c.link));
    if (c.hop != nullptr) {
        EXPECT_EQ(fs::read_symlink(mid / "hop.ini"), linkText(c.hop));
    }
    // The target holds what was saved, with its mode; or is as it was.
    if (c.written) {
        EXPECT_EQ(contents("repo/KelmCalc6.ini"), kNew);
        EXPECT_EQ(readFileBytes(link), kNew);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
        if (c.targetExists) {
            EXPECT_EQ(fs::status(target).permissions(), c.fileMode);
        }
    } else if (c.targetExists) {
        EXPECT_EQ(contents("repo/KelmCalc6.ini"), kOld);
    } else {
        EXPECT_FALSE(fs::exists(fs::symlink_status(target)));
    }
    // No temporary file is left anywhere.
    for (const fs::path& folder : {home, repo, mid}) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = pathToBytes(entry.path().filename());
            EXPECT_TRUE(name == "KelmCalc6.ini" || name == "hop.ini") << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsLink,
    testing::Values(
        // With write access to the target (and none to the link's folder).
        LinkCase{"AbsoluteLink", "@", nullptr, true, kReadWrite, true, false, false, true},
        LinkCase{"RelativeLink", "../repo/KelmCalc6.ini", nullptr, true, kReadWrite, true, true,
                 false, true},
        LinkCase{"LinkToALink", "../mid/hop.ini", "@", true, kReadWrite, true, false, false, true},
        LinkCase{"DanglingLinkMakesItsFile", "../repo/KelmCalc6.ini", nullptr, false, kReadWrite,
                 true, true, false, true},
        // Without write access to the target: nothing changes.
        LinkCase{"ReadOnlyTarget", "../repo/KelmCalc6.ini", nullptr, true, kReadOnly, true, true,
                 false, false},
        LinkCase{"AnotherUsersTarget", "@", nullptr, true, kReadWrite, true, true, true, false},
        LinkCase{"TargetInAReadOnlyFolder", "@", nullptr, true, kReadWrite, false, true, false,
                 false},
        LinkCase{"DanglingIntoAReadOnlyFolder", "@", nullptr, false, kReadWrite, false, true, false,
                 false},
        LinkCase{"LinkLoop", "../mid/hop.ini", "../home/KelmCalc6.ini", true, kReadWrite, true,
                 true, false, false}),
    [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

TEST_F(FileReplace, ModeOwnerAndGroupAreKept) {
    // A plain file, and one behind a link.
    fs::create_directory(dir / "repo");
    put("plain.ini", "[S]\nk=old\n");
    put("repo/target.ini", "[S]\nk=old\n");
    ASSERT_EQ(test::makeFileLink("repo/target.ini", dir / "link.ini"), "");
    std::optional<uid_t> owner;
    std::optional<gid_t> group;
    if (::geteuid() == 0) {
        owner = 65534;
        group = 65534;
    } else {
        // A group of ours that new files do not get.
        gid_t groups[256];
        const int count = ::getgroups(256, groups);
        for (int i = 0; i < count; ++i) {
            if (groups[i] != ::getegid()) {
                group = groups[i];
            }
        }
    }
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    for (const char* name : {"plain.ini", "repo/target.ini"}) {
        const fs::path file = dir / name;
        ASSERT_EQ(::chown(file.c_str(), owner.value_or(static_cast<uid_t>(-1)),
                          group.value_or(static_cast<gid_t>(-1))),
                  0);
        fs::permissions(file, mode);
    }
    for (const char* saved : {"plain.ini", "link.ini"}) {
        replaceFileBytes(dir / saved, "[S]\nk=new\n");
    }
    for (const char* name : {"plain.ini", "repo/target.ini"}) {
        const fs::path file = dir / name;
        EXPECT_EQ(contents(name), "[S]\nk=new\n") << name;
        EXPECT_EQ(fs::status(file).permissions(), mode) << name;
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        if (owner) {
            EXPECT_EQ(info.st_uid, *owner) << name;
        }
        if (group) {
            EXPECT_EQ(info.st_gid, *group) << name;
        }
    }
    EXPECT_TRUE(fs::is_symlink(dir / "link.ini"));
}

#endif

#ifdef _WIN32
// A settings file another program holds open without sharing cannot be read:
// it is not replaced, and the failure says why.
TEST_F(FileReplace, FileAnotherProgramHoldsIsNotReplaced) {
    const std::string kOld = "; mine\r\n[S]\r\nk=old\r\n";
    put("KelmCalc6.ini", kOld);
    const HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    try {
        updateProfile(file, [](ProfileDocument& doc) { doc.setValue("S", "k", "new"); });
        ADD_FAILURE() << "replaced";
    } catch (const FileReadError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to read " + displayName(pathToBytes(file)) +
                                             ": another program holds it open");
    }
    CloseHandle(held);
    EXPECT_EQ(contents("KelmCalc6.ini"), kOld);
}
#endif

} // namespace
} // namespace kelm
