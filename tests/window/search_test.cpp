// SPDX-License-Identifier: GPL-3.0-or-later
// A long start-up search shows its progress, and the user stops it: held at
// a known folder, the search shows the folders searched and the one being
// searched; Cancel, Escape, Enter or the close box stop it at once, and the
// window goes on with what it found so far (none, one or several finds); a
// search that ends closes its progress by itself; one that ends in time
// shows nothing.
#include "tests/support/heldsearch.h"
#include "tests/window/fakehost.h"
#include "window/shown.h"

#include <thread>

namespace kelm::test {
namespace {

namespace fs = std::filesystem;
using namespace main_controls;
using namespace search_controls;

using Items = std::vector<std::string>;

class Search : public WindowTest {
protected:
    fs::path saved() const { return host->root / "saved"; }
    std::string folder(const std::string& name) const {
        return withSeparator(pathToBytes(name.empty() ? saved() : saved() / name));
    }
    // Three discs under the starting folder, searched in the order a, b, c,
    // and an empty folder d after them.
    void threeDiscs() {
        putDisc(saved() / "a", "dvd2");
        putDisc(saved() / "b", "dvd1");
        putDisc(saved() / "c", "dvd2");
        fs::create_directories(saved() / "d");
    }
    // Starts the window with the search held at `heldAt`, its progress shown
    // at once; `making` is the window while it is being made.
    void startHeld(HeldSearch& held) {
        window.reset();
        writeFile(host->settingsPath(),
                  "[Settings]\r\nStartDir=" + folder("") + "\r\nDirLevel=1\r\n");
        AppContext context = host->context();
        context.discover = held.discover();
        context.searchDlgDelay = std::chrono::milliseconds(0);
        window = std::make_unique<FakeWindow>(context, [this](FakeWindow& w) { making = &w; });
    }
    // Ticks the progress until the dialog ends (the search ended).
    static void tickUntilEnded(FakeView& dialog) {
        while (dialog.modalResult == mrNone) {
            dialog.tick();
            if (dialog.modalResult == mrNone) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }
    Items items() { return view().items(Times); }

    FakeWindow* making = nullptr;
};

TEST_F(Search, ProgressShowsTheFoldersSearchedAndTheOneBeingSearched) {
    threeDiscs();
    HeldSearch held(folder("b"));
    struct Seen {
        std::string count, folder, folderTip;
        int interval = 0;
        std::optional<ControlId> focus;
        int clipboardSets = -1;
    } seen;
    host->dialogs.answers.push_back([&](FakeView& dialog) {
        EXPECT_TRUE(held.waitUntilHeld());
        dialog.tick();
        seen = {dialog.text(FolderCount),
                dialog.text(SearchedFolder),
                "",
                dialog.timerInterval,
                dialog.focus(),
                0};
        // The window is still being made: its own timer calculates nothing
        // yet, whatever the running time.
        making->view.type(Times, "1h 45m 30s");
        making->view.tick();
        seen.clipboardSets = host->clipboard.sets;
        held.release();
        tickUntilEnded(dialog);
        return mrNone;
    });
    startHeld(held);

    EXPECT_EQ(host->dialogs.shownDialogs, Items{"Searching for DVDs..."});
    EXPECT_EQ(seen.count, "Folders searched: 3"); // saved, a, b
    EXPECT_EQ(seen.folder, elideMiddle(window->searchView, SearchedFolder, shownName(folder("b")),
                                       kSearchForm[SearchedFolder].rect.width));
    EXPECT_TRUE(seen.folder.ends_with(std::string("b") + kPathSeparator)) << seen.folder;
    EXPECT_GE(seen.interval, 100) << "read at most ten times a second";
    EXPECT_EQ(seen.focus, CancelBtn);
    EXPECT_EQ(seen.clipboardSets, 0);
    EXPECT_EQ(window->searchView.timerInterval, 0) << "its timer stops with it";
    EXPECT_EQ(window->searchView.modalResult, mrOk);

    // The whole search: three finds, the chooser at the first activation.
    EXPECT_EQ(form().FoundDirs(), (Items{folder("a"), folder("b"), folder("c")}));
    EXPECT_TRUE(items().empty());
    host->dialogs.answers.push_back([](FakeView&) { return mrCancel; });
    view().activate();
    EXPECT_EQ(host->dialogs.shownDialogs.back(), "Please select a directory...");
    // Now made, the window calculates on its timer.
    view().tick();
    EXPECT_GT(host->clipboard.sets, 0);
}

TEST_F(Search, AStoppedSearchGoesOnWithWhatItFoundSoFar) {
    struct Case {
        const char* name;
        const char* heldAt;
        std::function<void(FakeView&)> stop;
        Items found;
    };
    const auto escape = [](FakeView& d) { d.pressEscape(); };
    const auto cancel = [](FakeView& d) { d.click(CancelBtn); };
    const auto enter = [](FakeView& d) { d.pressEnter(); };
    const auto closeBox = [](FakeView& d) { d.closeBox(); };
    const Case cases[] = {
        {"Escape in the starting folder: none", "", escape, {}},
        {"Cancel in the second folder: one, loaded", "b", cancel, {"a"}},
        {"Enter in the third folder: several, the user is asked", "c", enter, {"a", "b"}},
        {"the close box after the last: all three", "d", closeBox, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();
        host = std::make_unique<FakeHost>();
        threeDiscs();
        HeldSearch held(folder(c.heldAt));
        host->dialogs.answers.push_back([&held, &c](FakeView& dialog) {
            EXPECT_TRUE(held.waitUntilHeld());
            c.stop(dialog);
            return mrNone;
        });
        startHeld(held);
        EXPECT_EQ(window->searchView.modalResult, mrCancel);
        EXPECT_TRUE(held.afterStop().empty()) << "searched on after the stop";

        Items found;
        for (const std::string& f : c.found) {
            found.push_back(folder(f));
        }
        EXPECT_EQ(form().FoundDirs(), found);
        Items listed;
        if (found.size() > 1) {
            host->dialogs.answers.push_back([&listed](FakeView& chooser) {
                listed = chooser.items(chooser_controls::Directories);
                return mrCancel;
            });
        }
        view().activate();
        EXPECT_EQ(host->dialogs.shownDialogs.size(), found.size() > 1 ? 2u : 1u);
        if (found.size() > 1) {
            Items shown;
            for (const std::string& f : found) {
                shown.push_back(shownName(f));
            }
            EXPECT_EQ(listed, shown); // the chooser offers what was found so far
        }
        if (found.size() == 1) {
            EXPECT_EQ(items(), Items{"0h 00m 07s"}); // dvd2's
            EXPECT_EQ(view().toolTip(DVDFound), shownName(found.front()));
        } else {
            EXPECT_TRUE(items().empty());
            EXPECT_EQ(text(DVDFound), "");
        }
    }
}

TEST_F(Search, ALoadAskedForWhileTheProgressShowsIsDoneByItsTick) {
    // A drive whose single find gives no titles, then the starting folder:
    // the drive's load comes while the progress shows, and a tick does it
    // on the window's thread (the fake view fails a call from another).
    putDisc(host->root / "drive" / "VIDEO_TS", "dvd2");
    fs::remove(host->root / "drive" / "VIDEO_TS" / "VTS_01_0.IFO");
    writeFile(host->root / "drive" / "VIDEO_TS" / "VTS_01_0.IFO", "not a title set");
    putDisc(saved() / "film", "dvd1");
    host->drives.drives = {pathToBytes(host->root / "drive")};
    HeldSearch held(folder("film"));
    std::vector<std::string> loads;
    host->dialogs.answers.push_back([&](FakeView& dialog) {
        while (!held.isHeld()) { // the drive's load is done on a tick to get there
            dialog.tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(loads.size(), 1u);
        held.release();
        tickUntilEnded(dialog);
        return mrNone;
    });
    window.reset();
    writeFile(host->settingsPath(), "[Settings]\r\nStartDir=" + folder("") + "\r\nDirLevel=1\r\n");
    AppContext context = host->context();
    const DiscoverDvds discover = held.discover();
    context.discover = [&](const DiscoveryInput& input, const FolderLoader& load,
                           SearchProgress* progress) {
        return discover(
            input,
            [&](const std::string& dir) {
                loads.push_back(dir);
                return load(dir);
            },
            progress);
    };
    context.searchDlgDelay = std::chrono::milliseconds(0);
    window = std::make_unique<FakeWindow>(context);

    EXPECT_EQ(loads, (Items{withSeparator(pathToBytes(host->root / "drive" / "VIDEO_TS")),
                            folder("film")}));
    EXPECT_EQ(form().FoundDirs(), Items{folder("film")});
    EXPECT_EQ(items(), (Items{"0h 00m 05s", "0h 00m 12s", "0h 01m 05s", "0h 02m 05s"}));
}

TEST_F(Search, ASearchThatEndsInTimeShowsNothing) {
    threeDiscs();
    window.reset();
    writeFile(host->settingsPath(), "[Settings]\r\nStartDir=" + folder("") + "\r\nDirLevel=1\r\n");
    AppContext context = host->context();
    context.searchDlgDelay = std::chrono::minutes(1); // it ends long before
    window = std::make_unique<FakeWindow>(context);
    EXPECT_TRUE(host->dialogs.shownDialogs.empty());
    EXPECT_EQ(form().FoundDirs(), (Items{folder("a"), folder("b"), folder("c")}));
    EXPECT_EQ(window->searchView.timerInterval, 0);
}

} // namespace
} // namespace kelm::test
