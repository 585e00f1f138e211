#include "platform/drives.h"
#include "platform/filesearch.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kelm {
namespace {

TEST(Wildcards, MatchAsTheHostDoesWithCaseIgnored) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"VTS_01_0.IFO", "vts*.ifo", true},
        {"vts_01_0.ifo", "vts*.ifo", true},
        {"Vts.Ifo", "vts*.ifo", true},
        {"VIDEO_TS.IFO", "vts*.ifo", false},
        {"VTS_01_0.BUP", "vts*.ifo", false},
        {"VTS_01_0.IFO.bak", "vts*.ifo", false},
        {"xvts_01.ifo", "vts*.ifo", false},
        {"de.lang", "*.lang", true},
        {"noext", "*.*", true},
        {"a.b", "?.?", true},
        {"ab.b", "?.?", false},
        {"", "*", true},
        {"abc", "a*b*c*", true},
        {"aXbYc", "a*b*d", false},
    };
    for (const auto& [name, pattern, match] : cases) {
        EXPECT_EQ(matchesPattern(name, pattern), match) << name << " ~ " << pattern;
    }
}

class Folder : public test::TempFolderTest {
protected:
    void touch(const std::string& name) { put(name, ""); }
};

TEST_F(Folder, EntriesInNameOrderWithoutHiddenOnes) {
    for (const char* name : {"b.txt", "VTS_02_0.IFO", "a.txt", ".hidden.ifo", "vts_01_0.ifo"}) {
        touch(name);
    }
    std::filesystem::create_directory(dir / "Sub");
    std::filesystem::create_directory(dir / ".git");
    std::vector<std::string> names;
    for (const FolderEntry& e : listFolder(dir.string())) {
        names.push_back(e.name + (e.isFolder ? "/" : ""));
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"a.txt", "b.txt", "Sub/", "vts_01_0.ifo", "VTS_02_0.IFO"}));

    std::vector<std::string> files;
    for (const FolderEntry& e : findEntries(dir.string(), "vts*.ifo", false)) {
        files.push_back(e.name);
    }
    EXPECT_EQ(files, (std::vector<std::string>{"vts_01_0.ifo", "VTS_02_0.IFO"}));
    EXPECT_EQ(findEntries(dir.string(), "*.*", false).size(), 4u); // folders only when asked
    EXPECT_EQ(findEntries(dir.string(), "*.*", true).size(), 5u);
    EXPECT_TRUE(listFolder((dir / "missing").string()).empty());
}

TEST_F(Folder, IdentityIsTheSameThroughALink) {
    std::filesystem::create_directory(dir / "real");
    std::filesystem::create_directory_symlink(dir / "real", dir / "link");
    EXPECT_EQ(folderIdentity((dir / "real").string()), folderIdentity((dir / "link").string()));
    EXPECT_NE(folderIdentity((dir / "real").string()), folderIdentity(dir.string()));
    EXPECT_EQ(folderIdentity((dir / "missing").string()), std::nullopt);
}

TEST(OpticalMounts, FromTheMountTable) {
    const char* table = "sysfs /sys sysfs rw 0 0\n"
                        "/dev/sda1 / ext4 rw 0 0\n"
                        "/dev/sr1 /media/cdrom1 iso9660 ro 0 0\n"
                        "/dev/sr0 /media/My\\040Film udf ro 0 0\n"
                        "/dev/loop3 /mnt/image iso9660 ro 0 0\n"
                        "server:/dvd /mnt/nfs nfs rw 0 0\n"
                        "broken line\n";
    EXPECT_EQ(parseOpticalMounts(table),
              (std::vector<std::string>{"/media/My Film", "/media/cdrom1", "/mnt/image"}));
    EXPECT_TRUE(parseOpticalMounts("").empty());
}

} // namespace
} // namespace kelm
