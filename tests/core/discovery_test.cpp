// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up discovery over temporary trees and drive lists: which search
// runs, which single find is loaded, when the user is asked.
#include "core/dvd/discovery.h"

#include "core/common/intconv.h"
#include "platform/dvdimage.h"
#include "platform/pathtext.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kelm {
namespace {

// Each test builds its discs in the temporary folder dir and runs discovery on paths made by at,
// so expected paths have the form discovery returns.
class Discovery : public test::TempFolderTest {
protected:
    // A disc: a title file in `path` below the test folder.
    void disc(const std::string& path) {
        // An empty title file is enough: every test replaces the load step with a callback, so its
        // content is never read.
        std::filesystem::create_directories(dir / path);
        std::ofstream(dir / path / "VTS_01_0.IFO").close();
    }
    std::string at(const std::string& path) const {
        // Paths go through bytes with the platform's separators, the same form discovery reports,
        // so comparisons are plain string equality.
        return pathToBytes((dir / pathFromBytes(path)).make_preferred());
    }
    // Found folders are reported with a trailing separator; disc images are not, which is why the
    // image tests compare against at.
    std::string found(const std::string& path) const { return withSeparator(at(path)); }

    // Each load adds one title per file; returns the list's size.
    DiscoveryOutcome run(const DiscoveryInput& input) {
        // Cleared so each run's loads are its own; the callback returns the count so far, never
        // zero, which counts as a load that gave titles.
        loads.clear();
        return discoverDvds(input, [this](const std::string& d) {
            loads.push_back(d);
            return loads.size();
        });
    }
    std::vector<std::string> loads;
};

TEST_F(Discovery, FirstTickedDriveWithASingleFindWins) {
    disc("d/VIDEO_TS");
    disc("e/VIDEO_TS");
    disc("saved/x");
    // Fields in order: drives with their ticks, search drives, search the folder, start folder,
    // depth limit; 'none' and 'f' do not exist and 'd' is not ticked, so 'e' is the first drive
    // with a find and the saved folder is never loaded.
    DiscoveryInput in{{{at("none"), true}, {at("d"), false}, {at("e"), true}, {at("f"), true}},
                      true,
                      true,
                      at("saved"),
                      "1"};
    const DiscoveryOutcome out = run(in);
    EXPECT_EQ(loads, (std::vector<std::string>{found("e/VIDEO_TS")})); // d is not ticked
    EXPECT_EQ(out.drive, at("e"));
    EXPECT_EQ(out.loadedDir, found("e/VIDEO_TS"));
    EXPECT_EQ(out.foundDirs, (std::vector<std::string>{found("e/VIDEO_TS")}));
    EXPECT_FALSE(out.asksToChoose());
    EXPECT_EQ(out.shownFolder(), found("e/VIDEO_TS"));
    EXPECT_FALSE(out.error);
}

TEST_F(Discovery, TableOfStartUps) {
    disc("one/VIDEO_TS");
    disc("two/a");
    disc("two/b");
    disc("saved/film");
    disc("saved2/x");
    disc("saved2/y");
    struct Case {
        const char* name;
        std::vector<std::string> drives;
        bool searchDrives, searchFolder;
        std::string start, depth;
        std::vector<std::string> found, loads;
        bool asks;
        std::string shown;
    };
    // The cases show these rules: a drive's find is loaded only when it is the only one; otherwise
    // a folder search replaces the drive's finds with its own, even with none; without a folder
    // search the user is asked about two or more finds; the depth limit counts levels below the
    // start and holds for drives too.
    const Case cases[] = {
        {"drive finds two, folder one: the folder's find is loaded",
         {"two"},
         true,
         true,
         "saved",
         "1",
         {"saved/film"},
         {"saved/film"},
         false,
         "saved/film"},
        {"drive finds two, no folder search: asked",
         {"two"},
         true,
         false,
         "saved",
         "1",
         {"two/a", "two/b"},
         {},
         true,
         ""},
        {"drive finds two, folder none: the drive's finds are gone",
         {"two"},
         true,
         true,
         "empty",
         "1",
         {},
         {},
         false,
         ""},
        {"drives off", {"one"}, false, true, "saved2", "1", {"saved2/x", "saved2/y"}, {}, true, ""},
        {"both off", {"one"}, false, false, "saved", "1", {}, {}, false, ""},
        {"no start folder", {}, true, true, "", "1", {}, {}, false, ""},
        {"limit 0 examines the start alone",
         {},
         true,
         true,
         "saved/film",
         "0",
         {"saved/film"},
         {"saved/film"},
         false,
         "saved/film"},
        {"limit too small", {"one"}, true, false, "", "0", {}, {}, false, ""},
    };
    for (const Case& c : cases) {
        DiscoveryInput in;
        for (const std::string& d : c.drives) {
            in.drives.push_back({at(d), true});
        }
        in.searchDrives = c.searchDrives;
        in.searchFolder = c.searchFolder;
        // An empty start stays empty rather than becoming the test folder itself.
        in.startFolder = c.start.empty() ? "" : at(c.start);
        in.depthLimit = c.depth;
        // Needed by the case whose folder search finds nothing; create_directories does nothing
        // when the folder already exists.
        std::filesystem::create_directories(dir / "empty");
        const DiscoveryOutcome out = run(in);
        std::vector<std::string> found;
        for (const std::string& f : c.found) {
            found.push_back(this->found(f));
        }
        std::vector<std::string> loaded;
        for (const std::string& f : c.loads) {
            loaded.push_back(this->found(f));
        }
        EXPECT_EQ(out.foundDirs, found) << c.name;
        EXPECT_EQ(loads, loaded) << c.name;
        EXPECT_EQ(out.asksToChoose(), c.asks) << c.name;
        EXPECT_EQ(out.shownFolder(), c.shown.empty() ? "" : this->found(c.shown)) << c.name;
        // No case loads from a drive, so no drive is ever recorded.
        EXPECT_FALSE(out.drive) << c.name;
    }
}

TEST_F(Discovery, ADriveWhoseFindGivesNoTitlesLetsTheNextOneTry) {
    disc("d/VIDEO_TS");
    disc("e/VIDEO_TS");
    std::vector<std::string> asked;
    // No start folder, so only the two drives are searched.
    const DiscoveryOutcome out = discoverDvds(
        {{{at("d"), true}, {at("e"), true}}, true, true, "", "1"}, [&asked](const std::string& d) {
            asked.push_back(d);
            // Zero titles from the first drive's find counts as a failed load, so the next ticked
            // drive is tried and becomes the result.
            return asked.size() == 1 ? std::size_t{0} : std::size_t{3};
        });
    EXPECT_EQ(asked, (std::vector<std::string>{found("d/VIDEO_TS"), found("e/VIDEO_TS")}));
    EXPECT_EQ(out.drive, at("e"));
}

TEST_F(Discovery, AStopEndsItWithWhatTheSearchFoundSoFar) {
    disc("two/a");
    disc("two/b");
    disc("two/c");
    disc("saved/film");
    const struct {
        const char* name;
        std::string stopAt; // the folder being searched when the stop comes
        std::vector<std::string> found, loads;
    } cases[] = {
        {"in the drive's root: none, and no folder search", "two", {}, {}},
        {"after one find: it is loaded", "two/b", {"two/a"}, {"two/a"}},
        {"after two finds: the user will be asked", "two/c", {"two/a", "two/b"}, {}},
        {"in the folder search: the drive's finds are gone", "saved", {}, {}},
    };
    for (const auto& c : cases) {
        SearchProgress progress;
        std::vector<std::string> searched;
        // Called on entering each folder; stop() from inside ends the whole discovery at that
        // folder.
        progress.onFolder = [&](SearchProgress& p) {
            searched.push_back(p.folder());
            if (p.folder() == found(c.stopAt)) {
                p.stop();
            }
        };
        loads.clear();
        const DiscoveryOutcome out = discoverDvds(
            {{{at("two"), true}}, true, true, at("saved"), "1"},
            [this](const std::string& d) {
                loads.push_back(d);
                // Returning zero means only the stop can end the search early.
                return std::size_t{0}; // no titles: a finished drive search would go on
            },
            &progress);
        std::vector<std::string> expected;
        for (const std::string& f : c.found) {
            expected.push_back(found(f));
        }
        std::vector<std::string> loaded;
        for (const std::string& f : c.loads) {
            loaded.push_back(found(f));
        }
        EXPECT_TRUE(out.stopped) << c.name;
        EXPECT_EQ(out.foundDirs, expected) << c.name;
        EXPECT_EQ(loads, loaded) << c.name;
        EXPECT_EQ(out.asksToChoose(), expected.size() > 1) << c.name;
        // The stop folder is the last one reported: nothing is visited after it.
        EXPECT_EQ(searched.back(), found(c.stopAt)) << c.name << ": searched on after the stop";
    }

    // Not stopped: the same discovery searches on to the starting folder.
    loads.clear();
    SearchProgress progress;
    const DiscoveryOutcome out = discoverDvds(
        {{{at("two"), true}}, true, true, at("saved"), "1"},
        [](const std::string&) { return std::size_t{0}; }, &progress);
    EXPECT_FALSE(out.stopped);
    // Three finds in the drive are too many to load, so discovery goes on to the folder search,
    // which finds the single film.
    EXPECT_EQ(out.foundDirs, (std::vector<std::string>{found("saved/film")}));
    EXPECT_EQ(progress.foldersSearched(), 6u); // two, its three, saved, film
}

TEST_F(Discovery, ALimitThatIsNotAnIntegerEndsItAfterTheFirstFolder) {
    disc("saved");
    disc("saved/inner");
    // Only the start folder and the limit are set; the limit fails to parse only after the start
    // folder has been examined.
    const DiscoveryOutcome out = run({.startFolder = at("saved"), .depthLimit = "abc"});
    // The conversion error is handed back in the outcome, not thrown.
    ASSERT_TRUE(out.error);
    try {
        std::rethrow_exception(out.error);
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
    }
    // The start folder holds a title file itself and is reported, but saved/inner is never reached
    // and nothing is loaded.
    EXPECT_EQ(out.foundDirs, (std::vector<std::string>{found("saved")}));
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(out.shownFolder(), found("saved"));
}

TEST_F(Discovery, ASavedImageIsFoundAndLoadedLikeAFolder) {
    disc("drive/VIDEO_TS");
    std::filesystem::create_directories(dir / "saved");
    std::ofstream(dir / "saved" / "Film.iso").close();
    // The drive 'none' does not exist and 'drive' is not listed, so the image in saved is the only
    // find and is loaded.
    const std::string image = at("saved/Film.iso");
    const DiscoveryOutcome out =
        run({.drives = {{at("none"), true}}, .startFolder = at("saved"), .depthLimit = "1"});
    EXPECT_EQ(out.foundDirs, (std::vector<std::string>{image}));
    EXPECT_EQ(loads, (std::vector<std::string>{image}));
    EXPECT_EQ(out.loadedDir, image);
    EXPECT_EQ(out.shownFolder(), image);
    // The extension matches whatever its case; with two images directly in the start folder, even
    // a limit of 0 finds both and the user is asked.
    std::ofstream(dir / "saved" / "Other.ISO").close();
    EXPECT_TRUE(run({.startFolder = at("saved"), .depthLimit = "0"}).asksToChoose());
}

TEST_F(Discovery, ADamagedImageIsToldAndTheSearchGoesOn) {
    std::filesystem::create_directories(dir / "drive");
    std::ofstream(dir / "drive" / "Broken.iso").close();
    disc("saved/film");
    std::vector<std::string> asked;
    const std::string broken = at("drive/Broken.iso");
    const DiscoveryOutcome out = discoverDvds(
        {.drives = {{at("drive"), true}}, .startFolder = at("saved"), .depthLimit = "1"},
        [&](const std::string& d) {
            asked.push_back(d);
            if (d == broken) {
                // A load that throws DvdImageError is recorded, not passed on, and discovery goes
                // on as if the drive had given nothing.
                throw DvdImageError(d, "the root folder lies beyond the end of the image");
            }
            return std::size_t{2};
        });
    // The broken image is the drive's only find and is tried first; the folder search then loads
    // saved/film.
    EXPECT_EQ(asked, (std::vector<std::string>{broken, found("saved/film")}));
    EXPECT_FALSE(out.drive);
    EXPECT_EQ(out.loadedDir, found("saved/film"));
    // The image's failure goes to loadError, kept apart from error, which stays empty.
    EXPECT_FALSE(out.error);
    ASSERT_TRUE(out.loadError);
    try {
        std::rethrow_exception(out.loadError);
    } catch (const DvdImageError& e) {
        EXPECT_EQ(e.image(), broken);
    }
}

} // namespace
} // namespace kelm
