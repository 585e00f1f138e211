// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dvd/dvdsearch.h"

#include "core/common/intconv.h"
#include "platform/pathtext.h"
#include "tests/support/links.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace kelm {
namespace {

// A tree of folders under a temporary root; `disc` folders hold a title file.
class SearchTree : public test::TempFolderTest {
protected:
    // The base setup runs first because it makes the temporary folder `dir`, which `root` copies
    // and every helper here resolves against.
    void SetUp() override {
        TempFolderTest::SetUp();
        root = dir;
    }

    // create_directories makes any missing parents and does nothing for a folder that already
    // exists, so tests can name nested paths in any order.
    void folder(const std::string& path) { std::filesystem::create_directories(root / path); }
    // Opening and closing an ofstream leaves an empty file, and an empty title file is enough to
    // make a find.
    void disc(const std::string& path, const char* file = "VTS_01_0.IFO") {
        folder(path);
        std::ofstream(root / path / file).close();
    }
    std::string at(const std::string& path) const {
        // Folder finds come back normalized and with a closing separator, so expected paths are
        // built the same way; at("") gives the root itself.
        return withSeparator(pathToBytes((root / path).lexically_normal()));
    }
    std::vector<std::string> scan(const std::string& limit, const std::string& from = "") {
        // Each call builds a fresh search, so FoundDirs and the folders already met never carry
        // over between scans with different limits.
        DvdSearch search(limit);
        // Depth 0 is the starting folder, and the limit text decides how many levels below it are
        // listed.
        search.ScanForIfoDirs(pathToBytes(root / from), 0);
        return search.FoundDirs;
    }
    // A link (on Windows a junction) `name` to the folder `target`; empty when
    // it was made, else why not.
    std::string link(const std::string& target, const std::string& name) {
        // The target is normalized so that an empty target names the root itself, as link("",
        // "a/loop") needs.
        return test::makeFolderLink((root / target).lexically_normal(), root / name);
    }

    std::filesystem::path root;
};

TEST_F(SearchTree, DepthLimits) {
    // There is a title file at each depth from 0 to 4, so each limit shows exactly how far the
    // search went.
    disc("");
    disc("a");
    disc("a/b");
    disc("a/b/c");
    disc("a/b/c/d");
    const std::string r = withSeparator(pathToBytes(root));
    // Limit 0 keeps the search to the starting folder, so only the root is found.
    EXPECT_EQ(scan("0"), (std::vector<std::string>{r}));
    EXPECT_EQ(scan("1"), (std::vector<std::string>{r, at("a")}));
    // Limit 3 stops at a/b/c, at depth 3, and leaves out a/b/c/d at depth 4, giving 4 of the 5
    // finds.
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
    // Finds come in name order with case ignored (a, B, c), and each parent comes before its
    // children. The lower-case title file in c counts, while d/empty and the root hold no title
    // file and give nothing.
    EXPECT_EQ(scan("2"), (std::vector<std::string>{at("a"), at("B"), at("B/inner"), at("c")}));
}

TEST_F(SearchTree, HiddenFoldersAndFilesAreNotSearched) {
    // A leading dot hides a folder or a title file, so .hidden, visible (whose only title file is
    // dotted) and ..dots all give nothing.
    disc(".hidden");
    disc("visible", ".VTS_01_0.IFO");
    disc("..dots");
    disc("real", "Vts_01_0.Ifo");
#ifdef _WIN32
    // On Windows the hidden attribute is set as well, so the same expectation covers both ways of
    // hiding.
    SetFileAttributesW((root / ".hidden").c_str(), FILE_ATTRIBUTE_HIDDEN);
    SetFileAttributesW((root / "visible" / ".VTS_01_0.IFO").c_str(), FILE_ATTRIBUTE_HIDDEN);
#endif
    // Only real is found, and its mixed-case title file counts like an upper-case one.
    EXPECT_EQ(scan("1"), (std::vector<std::string>{at("real")}));
}

TEST_F(SearchTree, NamesThatAreNotUtf8AreFoundAsTheirBytes) {
    const std::string odd = pathToBytes(test::oddFolderName());
    disc(odd, "VTS_01_0.IFO");
    // The odd name comes back byte for byte in the find, and ifoFileNames reads the folder through
    // those same bytes.
    EXPECT_EQ(scan("1"), (std::vector<std::string>{at(odd)}));
    EXPECT_EQ(ifoFileNames(at(odd)), (std::vector<std::string>{"VTS_01_0.IFO"}));
}

TEST_F(SearchTree, OnlyRegularFilesMakeAFind) {
    folder("fifo");
    folder("dangling");
    disc("linked", "real.bin");
#ifndef _WIN32
    // A FIFO named like a title file is not a regular file; it exists only on POSIX.
    ASSERT_EQ(::mkfifo((root / "fifo" / "VTS_01_0.IFO").c_str(), 0644), 0);
#endif
    // A link to a missing target dangles; the result of making it is not checked.
    test::makeFileLink(root / "nowhere", root / "dangling" / "VTS_01_0.IFO");
    // A link to a regular file counts, and where links cannot be made the test is skipped with the
    // reason given.
    if (const std::string why =
            test::makeFileLink(root / "linked" / "real.bin", root / "linked" / "VTS_01_0.IFO");
        !why.empty()) {
        GTEST_SKIP() << why;
    }
    // Only linked is found, because fifo and dangling both give nothing.
    EXPECT_EQ(scan("1"), (std::vector<std::string>{at("linked")}));
}

TEST_F(SearchTree, LinkBackToTheRootDoesNotLoop) {
    disc("a");
    // a/loop leads back to the root, so a walk that did not note folders already met would descend
    // root, a, loop, a and so on.
    if (const std::string why = link("", "a/loop"); !why.empty()) {
        GTEST_SKIP() << why;
    }
    // again is a second path to a; the result of making it is not checked.
    link("a", "again");
    // a is found once, both without a limit and with limit 5.
    EXPECT_EQ(scan("-1"), (std::vector<std::string>{at("a")}));
    EXPECT_EQ(scan("5"), (std::vector<std::string>{at("a")}));
}

TEST_F(SearchTree, AFolderReachedNearerTheStartIsSearchedAgain) {
    // "a/x" is first met at depth 2, where its children are not listed; the
    // link "b" reaches it at depth 1, where they are.
    disc("a/x/child");
    if (const std::string why = link("a/x", "b"); !why.empty()) {
        GTEST_SKIP() << why;
    }
    // With limit 2, a/x is met through a at depth 2 and child, at depth 3, is not listed; through
    // b it sits at depth 1, so child at depth 2 is found as b/child.
    EXPECT_EQ(scan("2"), (std::vector<std::string>{at("b/child")}));
    // A find reached twice is found once, under the path met first.
    disc("a/x", "VTS_02_0.IFO");
    // With limit 3, a/x and child are both found through a first, and meeting them again through b
    // adds nothing.
    EXPECT_EQ(scan("3"), (std::vector<std::string>{at("a/x"), at("a/x/child")}));
}

TEST_F(SearchTree, LimitThatIsNotAnIntegerFailsAfterTheStartingFolder) {
    disc("");
    disc("a");
    DvdSearch search("abc");
    try {
        // The root's title file is found before the limit text is read, so the error comes only
        // when the search would descend.
        search.ScanForIfoDirs(pathToBytes(root), 0);
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
    }
    // The find made before the error stays in FoundDirs.
    EXPECT_EQ(search.FoundDirs, (std::vector<std::string>{withSeparator(pathToBytes(root))}));
}

TEST_F(SearchTree, MissingStartAndSeparators) {
    // An empty root gives no finds.
    EXPECT_TRUE(scan("1").empty());
    DvdSearch search("1");
    // A missing starting folder gives no finds and throws nothing.
    search.ScanForIfoDirs(pathToBytes(root / "missing"), 0);
    EXPECT_TRUE(search.FoundDirs.empty());
}

TEST_F(SearchTree, DirHasIfoAndTheFilesOfAFind) {
    disc("x", "VTS_02_0.IFO");
    std::ofstream(root / "x" / "vts_01_0.ifo").close();
    std::ofstream(root / "x" / "VIDEO_TS.IFO").close();
    DvdSearch search("1");
    // DirHasIfo adds a folder that holds a title file; the root holds none directly, so the second
    // call adds nothing.
    search.DirHasIfo(pathToBytes(root / "x"));
    search.DirHasIfo(pathToBytes(root));
    EXPECT_EQ(search.FoundDirs, (std::vector<std::string>{at("x")}));
    // VIDEO_TS.IFO is not listed, and the rest sort by name with case ignored, so vts_01 comes
    // before VTS_02.
    EXPECT_EQ(ifoFileNames(at("x")), (std::vector<std::string>{"vts_01_0.ifo", "VTS_02_0.IFO"}));
}

TEST_F(SearchTree, TitleFilesOfAFolderInNameOrderWithCaseIgnored) {
    for (const char* name : {"VTS_02_0.IFO", "vts_01_0.ifo", "VIDEO_TS.IFO", "VTS_01_0.BUP",
                             "VTS_03_1.VOB", "Vts_03_0.Ifo"}) {
        put(name, "");
    }
    // The .BUP, the .VOB and VIDEO_TS.IFO are left out; the remaining IFO files sort with case
    // ignored.
    EXPECT_EQ(ifoFileNames(pathToBytes(root)),
              (std::vector<std::string>{"vts_01_0.ifo", "VTS_02_0.IFO", "Vts_03_0.Ifo"}));
}

// An image is found like a folder: its path, no closing separator.
TEST_F(SearchTree, ImagesAreFoundWithTheirFolderAmongItsSubfolders) {
    put("b.iso", "");
    put("D.ISO", "");
    disc("c/VIDEO_TS");
    disc("e.iso"); // a folder so named: a folder
    put("f/g.Iso", "");
    put("f/h/i.iso", "");
    put("notes.txt", "");
    put("iso", "");
    disc("");
    const std::string r = withSeparator(pathToBytes(root));
    const std::string image = r; // the folder, then the name
    // Images in the starting folder are found even with limit 0, right after the folder's own
    // find, in name order with case ignored.
    EXPECT_EQ(scan("0"), (std::vector<std::string>{r, image + "b.iso", image + "D.ISO"}));
    // With limit 1, the folder e.iso is a folder find and g.Iso is found in f at depth 1;
    // notes.txt and the file named iso are not finds.
    EXPECT_EQ(scan("1"), (std::vector<std::string>{r, image + "b.iso", image + "D.ISO", at("e.iso"),
                                                   at("f") + "g.Iso"}));
    // With limit 2, folders and images share one name order, so c/VIDEO_TS falls between b.iso and
    // D.ISO, and i.iso is found in f/h at depth 2.
    EXPECT_EQ(scan("2"),
              (std::vector<std::string>{r, image + "b.iso", at("c/VIDEO_TS"), image + "D.ISO",
                                        at("e.iso"), at("f") + "g.Iso", at("f/h") + "i.iso"}));
    for (const std::string& find : scan("-1")) {
        // Over the whole tree, an image find ends without a separator and a folder find ends with
        // one.
        EXPECT_EQ(isImageFind(find), find.back() != kPathSeparator) << find;
    }
}

TEST_F(SearchTree, HiddenAndOddImagesAreLeftOut) {
    put(".hidden.iso", "");
    put("shown.iso", "");
    folder("fifo");
    folder("dangling");
#ifdef _WIN32
    put("system.iso", "");
    SetFileAttributesW((root / "system.iso").c_str(), FILE_ATTRIBUTE_HIDDEN);
#else
    ASSERT_EQ(::mkfifo((root / "fifo" / "x.iso").c_str(), 0644), 0);
#endif
    // The dotted name, the dangling link, and either the FIFO (POSIX) or the hidden image
    // (Windows) are all left out.
    test::makeFileLink(root / "nowhere.iso", root / "dangling" / "y.iso");
    const std::string shown = pathToBytes(root / "shown.iso");
    // An image find is its plain path, so shown.iso is expected with no closing separator.
    EXPECT_EQ(scan("1"), (std::vector<std::string>{shown}));
}

TEST_F(SearchTree, AnImageReachedTwiceIsFoundOnce) {
    put("a/x/film.iso", "");
    if (const std::string why = link("a/x", "b"); !why.empty()) {
        GTEST_SKIP() << why;
    }
    // Met first at depth 2 under "a/x", again at depth 1 under "b".
    EXPECT_EQ(scan("2"), (std::vector<std::string>{at("a/x") + "film.iso"}));
    if (const std::string why = link("", "a/loop"); !why.empty()) {
        GTEST_SKIP() << why;
    }
    // With the loop back to the root and no limit, the image is still found once.
    EXPECT_EQ(scan("-1"), (std::vector<std::string>{at("a/x") + "film.iso"}));
}

TEST_F(SearchTree, ProgressCountsAndNamesEachFolderSearched) {
    disc("a");
    disc("b/inner");
    folder("c/deep/deeper");
    // The result of making the link is ignored; b/again leads to a, which has already been
    // searched.
    link("a", "b/again"); // reached again deeper through a link: not searched again
    SearchProgress progress;
    std::vector<std::string> told;
    // The callback runs once for each folder as it is searched, and the count already includes
    // that folder.
    progress.onFolder = [&told](SearchProgress& p) {
        told.push_back(p.folder());
        EXPECT_EQ(p.foldersSearched(), told.size());
    };
    // Limit 2 lists c/deep but not c/deep/deeper, which sits at depth 3.
    DvdSearch search("2", &progress);
    search.ScanForIfoDirs(pathToBytes(root), 0);
    const std::string r = withSeparator(pathToBytes(root));
    EXPECT_EQ(told, (std::vector<std::string>{r, at("a"), at("b"), at("b/inner"), at("c"),
                                              at("c/deep")}));
    EXPECT_EQ(progress.foldersSearched(), told.size());
    // After the search, progress keeps the last folder it named.
    EXPECT_EQ(progress.folder(), at("c/deep"));
    // A search that ran to its end is not stopped.
    EXPECT_FALSE(search.stopped());
}

TEST_F(SearchTree, AStopEndsTheSearchWithWhatItFoundSoFar) {
    // Search order: root, a, a/x, b, c, d; stopped while told of the Nth.
    disc("a");
    disc("a/x");
    disc("b");
    disc("c");
    put("d.iso", "");
    const struct {
        // Folders are counted from 1, as foldersSearched counts them.
        std::uint64_t at; // the folder being searched when the stop comes
        std::vector<std::string> found;
    } cases[] = {
        {1, {}},                            // the starting folder: nothing listed
        {3, {at("a")}},                     // in a/x
        {5, {at("a"), at("a/x"), at("b")}}, // in c: nor the image after it
    };
    for (const auto& c : cases) {
        SearchProgress progress;
        progress.onFolder = [&c](SearchProgress& p) {
            // A stop made inside the callback ends the search before that folder adds its own
            // find, which is why the case at 3 lacks a/x.
            if (p.foldersSearched() == c.at) {
                p.stop();
            }
        };
        DvdSearch search("-1", &progress);
        search.ScanForIfoDirs(pathToBytes(root), 0);
        EXPECT_EQ(search.FoundDirs, c.found) << c.at;
        EXPECT_TRUE(search.stopped());
        EXPECT_EQ(progress.foldersSearched(), c.at) << "nothing searched after the stop";
    }
}

TEST_F(SearchTree, AStopFromAnotherThreadEndsALongSearch) {
    // Held in its third folder until the stop comes: more is never searched.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            folder("t" + std::to_string(i) + "/u" + std::to_string(j));
        }
    }
    // Only t0 holds a title file, and it is the second folder searched.
    disc("t0");
    SearchProgress progress;
    // The flag is atomic because the searcher thread sets it while this thread polls it.
    std::atomic<bool> reached{false};
    progress.onFolder = [&reached](SearchProgress& p) {
        // The third folder searched is t0/u0, after the root and t0.
        if (p.foldersSearched() == 3) {
            reached = true;
            while (!p.stopped()) {
                std::this_thread::yield(); // held until the watcher stops it
            }
        }
    };
    DvdSearch search("-1", &progress);
    // The search runs on its own thread, so this thread is free to stop it.
    std::thread searcher([&] { search.ScanForIfoDirs(pathToBytes(root), 0); });
    while (!reached) {
        std::this_thread::yield();
    }
    EXPECT_EQ(progress.folder(), at("t0/u0"));
    // The stop releases the callback's wait, and the search then returns without listing more.
    progress.stop();
    searcher.join();
    EXPECT_EQ(search.FoundDirs, (std::vector<std::string>{at("t0")}));
    // No folder was searched after the stop.
    EXPECT_EQ(progress.foldersSearched(), 3u);
}

TEST_F(SearchTree, FindsAndTheFoldersToBrowseFrom) {
    put("saved/Film.ISO", "");
    disc("disc.iso");
    const std::string image = pathToBytes(root / "saved" / "Film.ISO");
    // A file named .ISO in any case is an image find, and folderOfFind gives its folder with a
    // closing separator.
    EXPECT_TRUE(isImageFind(image));
    EXPECT_EQ(folderOfFind(image), at("saved"));
    EXPECT_FALSE(isImageFind(at("disc.iso")));
    EXPECT_FALSE(isImageFind(pathToBytes(root / "disc.iso"))); // a folder, even so written
    // For a folder find, folderOfFind returns the find unchanged.
    EXPECT_EQ(folderOfFind(at("disc.iso")), at("disc.iso"));
    EXPECT_FALSE(isImageFind(pathToBytes(root / "saved" / "notes.txt")));
    // An empty string is not an image find.
    EXPECT_FALSE(isImageFind(""));
}

TEST_F(SearchTree, ADiscsOwnFolderStandsForItsVideoTsFolder) {
    disc("one/VIDEO_TS");
    disc("two/video_ts");
    disc("both");
    disc("both/VIDEO_TS", "VTS_02_0.IFO");
    folder("none/AUDIO_TS");
    put("file/VIDEO_TS", "");
    // A folder without title files of its own stands for its VIDEO_TS subfolder, which is matched
    // with case ignored.
    EXPECT_EQ(titleFolderOf(at("one")), at("one/VIDEO_TS"));
    EXPECT_EQ(titleFolderOf(at("two")), at("two/video_ts"));
    EXPECT_EQ(titleFolderOf(at("both")), at("both")); // its own title files first
    EXPECT_EQ(titleFolderOf(at("one/VIDEO_TS")), at("one/VIDEO_TS"));
    // AUDIO_TS, a file named VIDEO_TS and a missing folder all leave the folder as given.
    EXPECT_EQ(titleFolderOf(at("none")), at("none"));
    EXPECT_EQ(titleFolderOf(at("file")), at("file"));
    EXPECT_EQ(titleFolderOf(at("missing")), at("missing"));
}

} // namespace
} // namespace kelm
