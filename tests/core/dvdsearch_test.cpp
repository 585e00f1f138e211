#include "core/dvd/dvdsearch.h"

#include "core/common/intconv.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kelm {
namespace {

// A tree of folders under a temporary root; `disc` folders hold a title file.
class SearchTree : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        root = dir;
    }

    void folder(const std::string& path) { std::filesystem::create_directories(root / path); }
    void disc(const std::string& path, const char* file = "VTS_01_0.IFO") {
        folder(path);
        std::ofstream(root / path / file).close();
    }
    std::string at(const std::string& path) const {
        return withSeparator((root / path).lexically_normal().string());
    }
    std::vector<std::string> scan(const std::string& limit) {
        loaded.clear();
        DvdSearch search([limit] { return limit; },
                         [this](const std::string& dir) { loaded.push_back(dir); });
        search.ScanForIfoDirs(root.string(), 0);
        return search.FoundDirs;
    }

    std::filesystem::path root;
    std::vector<std::string> loaded;
};

TEST_F(SearchTree, DepthLimits) {
    disc("");
    disc("a");
    disc("a/b");
    disc("a/b/c");
    disc("a/b/c/d");
    const std::string r = withSeparator(root.string());
    EXPECT_EQ(scan("0"), (std::vector<std::string>{r}));
    EXPECT_EQ(loaded, (std::vector<std::string>{r})); // a single find is loaded
    EXPECT_EQ(scan("1"), (std::vector<std::string>{r, at("a")}));
    EXPECT_TRUE(loaded.empty()); // several: nothing loaded
    EXPECT_EQ(scan("3"), (std::vector<std::string>{r, at("a"), at("a/b"), at("a/b/c")}));
    EXPECT_EQ(scan("-1").size(), 5u);  // never reached: the whole tree
    EXPECT_EQ(scan(" $3").size(), 4u); // the text is read like any field
}

TEST_F(SearchTree, ParentsBeforeChildrenInNameOrder) {
    disc("B/inner");
    disc("a");
    disc("B");
    disc("c", "vts_07_0.ifo");
    folder("d/empty");
    EXPECT_EQ(scan("2"), (std::vector<std::string>{at("a"), at("B"), at("B/inner"), at("c")}));
}

TEST_F(SearchTree, HiddenFoldersAndFilesAreNotSearched) {
    disc(".hidden");
    disc("visible", ".VTS_01_0.IFO");
    disc("..dots");
    disc("real", "Vts_01_0.Ifo");
    EXPECT_EQ(scan("1"), (std::vector<std::string>{at("real")}));
    EXPECT_EQ(loaded, (std::vector<std::string>{at("real")}));
}

TEST_F(SearchTree, LinkBackToTheRootDoesNotLoop) {
    disc("a");
    std::filesystem::create_directory_symlink(root, root / "a" / "loop");
    std::filesystem::create_directory_symlink(root / "a", root / "again");
    EXPECT_EQ(scan("-1"), (std::vector<std::string>{at("a")}));
}

TEST_F(SearchTree, LimitThatIsNotAnIntegerFailsAfterTheStartingFolder) {
    disc("");
    disc("a");
    DvdSearch search([] { return std::string("abc"); }, [](const std::string&) {});
    try {
        search.ScanForIfoDirs(root.string(), 0);
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
    }
    EXPECT_EQ(search.FoundDirs, (std::vector<std::string>{withSeparator(root.string())}));
}

TEST_F(SearchTree, MissingStartAndSeparators) {
    EXPECT_TRUE(scan("1").empty());
    DvdSearch search([] { return std::string("1"); }, [](const std::string&) {});
    search.ScanForIfoDirs((root / "missing").string(), 0);
    EXPECT_TRUE(search.FoundDirs.empty());
    EXPECT_EQ(withSeparator("D:"), std::string("D:") + kPathSeparator);
    EXPECT_EQ(withSeparator(std::string("C:") + kPathSeparator),
              std::string("C:") + kPathSeparator);
}

TEST_F(SearchTree, DirHasIfoAndTheFilesOfAFind) {
    disc("x", "VTS_02_0.IFO");
    std::ofstream(root / "x" / "vts_01_0.ifo").close();
    std::ofstream(root / "x" / "VIDEO_TS.IFO").close();
    DvdSearch search([] { return std::string("1"); }, [](const std::string&) {});
    search.DirHasIfo((root / "x").string());
    search.DirHasIfo(root.string());
    EXPECT_EQ(search.FoundDirs, (std::vector<std::string>{at("x")}));
    EXPECT_EQ(ifoFileNames(at("x")), (std::vector<std::string>{"vts_01_0.ifo", "VTS_02_0.IFO"}));
}

TEST_F(SearchTree, TitleFilesOfAFolderInNameOrderWithCaseIgnored) {
    for (const char* name : {"VTS_02_0.IFO", "vts_01_0.ifo", "VIDEO_TS.IFO", "VTS_01_0.BUP",
                             "VTS_03_1.VOB", "Vts_03_0.Ifo"}) {
        put(name, "");
    }
    EXPECT_EQ(ifoFileNames(root.string()),
              (std::vector<std::string>{"vts_01_0.ifo", "VTS_02_0.IFO", "Vts_03_0.Ifo"}));
}

} // namespace
} // namespace kelm
