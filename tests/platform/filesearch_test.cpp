// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/drives.h"
#include "platform/filesearch.h"
#include "platform/pathtext.h"
#include "tests/support/links.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace kelm {
namespace {

namespace fs = std::filesystem;

class Folder : public test::TempFolderTest {
protected:
    // Fixture that reads a folder back through listFolder in a form each test can compare as one
    // sorted list of strings.
    std::vector<std::string> listed(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const FolderEntry& e : listFolder(folder)) {
            // Each name gets a suffix by kind: "/" for a folder, none for a file, "?" for neither,
            // so a FIFO named fifo.ifo shows as "fifo.ifo?".
            names.push_back(e.name + (e.isFolder ? "/" : e.isFile ? "" : "?"));
        }
        // Sorting makes the comparison independent of the order in which listFolder returns
        // entries.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Only Windows gets the hidden attribute; elsewhere the expected lists still lack .hidden.ifo
    // and .git, so a leading dot alone hides them there.
    void hide([[maybe_unused]] const fs::path& path) {
#ifdef _WIN32
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN);
#endif
    }
};

TEST_F(Folder, EntriesWithoutHiddenOnesAndNamesAsBytes) {
    for (const char* name : {"b.txt", "VTS_02_0.IFO", ".hidden.ifo"}) {
        put(name, "");
    }
    fs::create_directory(dir / "Sub");
    fs::create_directory(dir / ".git");
    hide(dir / ".hidden.ifo");
    hide(dir / ".git");
    const fs::path odd = dir / test::oddFolderName();
    fs::create_directory(odd);
    // The odd folder name must come back as exactly the bytes pathToBytes gives for it.
    EXPECT_EQ(listed(dir), (std::vector<std::string>{pathToBytes(test::oddFolderName()) + "/",
                                                     "Sub/", "VTS_02_0.IFO", "b.txt"}));
    EXPECT_TRUE(listFolder(dir / "missing").empty());
}

#ifndef _WIN32
// Links are judged by what they point to: link.ifo counts as a file and up as a folder, while a
// dangling link and a FIFO are neither.
TEST_F(Folder, OnlyRegularFilesCountAsFiles) {
    put("real.ifo", "x");
    ASSERT_EQ(::mkfifo((dir / "fifo.ifo").c_str(), 0644), 0);
    fs::create_symlink(dir / "real.ifo", dir / "link.ifo");
    fs::create_symlink(dir / "gone.ifo", dir / "dangling.ifo");
    fs::create_directory_symlink(dir / "..", dir / "up");
    EXPECT_EQ(listed(dir), (std::vector<std::string>{"dangling.ifo?", "fifo.ifo?", "link.ifo",
                                                     "real.ifo", "up/"}));
}
#endif

TEST_F(Folder, IdentityIsTheSameThroughALink) {
    fs::create_directory(dir / "real");
    if (const std::string why = test::makeFolderLink(dir / "real", dir / "link"); !why.empty()) {
        GTEST_SKIP() << why;
    }
    // Reaching a folder through a link gives the same identity as reaching it directly.
    EXPECT_EQ(folderIdentity(dir / "real"), folderIdentity(dir / "link"));
    EXPECT_NE(folderIdentity(dir / "real"), folderIdentity(dir));
    EXPECT_EQ(folderIdentity(dir / "missing"), std::nullopt);
}

#ifdef _WIN32
TEST_F(Folder, IdentityIgnoresLetterCase) {
    // The final path would differ; the volume and file index do not.
    fs::create_directory(dir / "Real");
    EXPECT_EQ(folderIdentity(dir / "Real"), folderIdentity(dir / "REAL"));
    EXPECT_NE(folderIdentity(dir / "Real"), std::nullopt);
}
#endif

TEST(OpticalMounts, FromTheMountTable) {
    const char* table = "sysfs /sys sysfs rw 0 0\n"
                        "/dev/sda1 / ext4 rw 0 0\n"
                        "/dev/sr1 /media/cdrom1 iso9660 ro 0 0\n"
                        "/dev/sr0 /media/My\\040Film udf ro 0 0\n"
                        "/dev/loop3 /mnt/image iso9660 ro 0 0\n"
                        "server:/dvd /mnt/nfs nfs rw 0 0\n"
                        "broken line\n";
    // Only iso9660 and udf mounts are kept, loop images included; "\040" becomes a space, and a
    // malformed line is skipped. The expected order is byte order, not table order.
    EXPECT_EQ(parseOpticalMounts(table),
              (std::vector<std::string>{"/media/My Film", "/media/cdrom1", "/mnt/image"}));
    EXPECT_TRUE(parseOpticalMounts("").empty());
}

} // namespace
} // namespace kelm
