// SPDX-License-Identifier: GPL-3.0-or-later
// Finding DVDs at start-up: drives, the starting folder, the directory
// chooser at the first activation, names that are not UTF-8, long paths in
// the found-DVD note, and the starting-folder browser.
#include "tests/support/dvdimages.h"
#include "tests/window/fakehost.h"
#include "window/dvd/tbrowseforfolder.h"
#include "window/shown.h"

namespace kelm::test {
namespace {

namespace fs = std::filesystem;
using namespace main_controls;
using namespace chooser_controls;

using Items = std::vector<std::string>;

class Discovery : public WindowTest {
protected:
    fs::path media() const { return host->root / "media"; }
    std::string at(const std::string& relative) const {
        // The host's separators throughout, as the search writes them.
        return pathToBytes((media() / pathFromBytes(relative)).make_preferred());
    }
    std::string startDir(const std::string& relative) const {
        return "StartDir=" + at(relative) + "\r\n";
    }
    Items items() { return view().items(Times); }
    std::string tip(ControlId c) { return view().toolTip(c); }
};

TEST_F(Discovery, DrivesListedWithTheFirstChecked) {
    host->drives.drives = {at("d"), at("e")};
    startWith("AutoDir=0\r\n");
    EXPECT_EQ(view().items(SelDrives), (Items{displayUtf8(at("d")), displayUtf8(at("e"))}));
    EXPECT_TRUE(view().itemChecked(SelDrives, 0));
    EXPECT_TRUE(view().itemChecked(SelDrives, 1)); // the settings' default
}

TEST_F(Discovery, FirstDriveWithADiscWins) {
    putDisc(media() / "d/VIDEO_TS", "dvd2");
    putDisc(media() / "e/VIDEO_TS", "shadok1");
    host->drives.drives = {at("none"), at("d"), at("e")};
    startWith("AutoDir=0\r\n");
    EXPECT_EQ(items(), Items{"0h 00m 07s"});
    EXPECT_EQ(tip(Times), displayUtf8(at("d"))); // the drive name
    EXPECT_EQ(text(msx), "720");
    EXPECT_EQ(text(msy), "480");

    view().activate();
    const std::string folder = displayUtf8(withSeparator(at("d/VIDEO_TS")));
    EXPECT_EQ(tip(Times), folder); // the single find replaces the drive
    EXPECT_EQ(tip(DVDFound), folder);
    const TextStyle& style = view().state(DVDFound).style;
    EXPECT_EQ(style.background, colours::kYellow);
    EXPECT_EQ(style.textColour, colours::kBlack);
    EXPECT_TRUE(style.bold);
    EXPECT_TRUE(host->dialogs.shownDialogs.empty());
}

TEST_F(Discovery, FoundNoteAndHintShowLongPathsShortenedInTheMiddle) {
    const std::string deep = "saved/a rather long folder name/another long one/"
                             "and the film itself (2001)";
    const std::string folder = putDisc((media() / pathFromBytes(deep)).make_preferred(), "dvd2");
    startWith(startDir("saved") + "DirLevel=-1\r\n");
    view().activate();
    const std::string note = text(DVDFound);
    EXPECT_EQ(tip(DVDFound), displayUtf8(folder)); // the whole path
    EXPECT_NE(note.find(kEllipsis), std::string::npos);
    EXPECT_EQ(note.substr(note.size() - 7), "(2001)" + std::string(1, kPathSeparator));
    // Clear of "Open IFO".
    EXPECT_LT(kMainForm[DVDFound].rect.x + view().textWidth(DVDFound, note),
              kMainForm[LdButton].rect.x);
    EXPECT_EQ(tip(Times), displayUtf8(folder));
    close(); // the saved folder is the whole one
    EXPECT_NE(readFile(host->settingsPath()).find(startDir("saved")), std::string::npos);
}

TEST_F(Discovery, UncheckedDrivesAndAutoDvdOff) {
    putDisc(media() / "d/VIDEO_TS", "dvd2");
    host->drives.drives = {at("d"), at("e")};
    startWith("AutoDir=0\r\nDVDSel0=0\r\n");
    EXPECT_TRUE(items().empty());

    startWith("AutoDir=0\r\nAutoDVD=0\r\nDVDSel0=1\r\nDVDSel1=0\r\n");
    EXPECT_TRUE(items().empty());
    EXPECT_FALSE(view().visible(SelDrives));
    EXPECT_FALSE(view().visible(SelDirBtn));
    click(AutoDir);
    EXPECT_TRUE(view().visible(SelDirBtn));
    close();
    EXPECT_NE(readFile(host->settingsPath()).find("DVDSel0=1\r\nDVDSel1=0\r\n"),
              std::string::npos); // check marks kept and saved
}

TEST_F(Discovery, ChooserOpensWithOkFocusedAndNoRowChosen) {
    putDisc(media() / "saved/a", "dvd2");
    putDisc(media() / "saved/b", "dvd1");
    startWith(startDir("saved"));
    std::optional<ControlId> focused;
    int row = 0;
    host->dialogs.answers.push_back([&](FakeView& chooser) {
        focused = chooser.focus();
        row = chooser.itemIndex(Directories);
        return mrOk; // OK on nothing loads nothing
    });
    view().activate();
    EXPECT_EQ(focused, OKBtn);
    EXPECT_EQ(row, -1);
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(text(DVDFound), "");
}

TEST_F(Discovery, ChooserAnswered) {
    struct Case {
        const char* name;
        int row; // -1: none
        int result;
        bool doubleClick;
        int loaded; // -1: nothing
    };
    const Case cases[] = {
        {"second row, OK", 1, mrOk, false, 1},
        {"first row, OK", 0, mrOk, false, 0},
        {"second row, double click", 1, mrNone, true, 1},
        {"second row, Cancel", 1, mrCancel, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();
        host = std::make_unique<FakeHost>();
        // The folders' names are not UTF-8: found, listed and loaded as their bytes.
        const std::string a = putDisc(media() / "saved" / pathFromBytes("Film\xe9 a"), "dvd2");
        const std::string b = putDisc(media() / "saved" / pathFromBytes("Film\xe9 b"), "dvd1");
        startWith(startDir("saved") + "DirLevel=1\r\n");
        EXPECT_TRUE(items().empty());
        EXPECT_EQ(form().FoundDirs(), (Items{a, b}));

        Items listed;
        host->dialogs.answers.push_back([&listed, c](FakeView& chooser) {
            listed = chooser.items(Directories);
            if (c.doubleClick) {
                chooser.doubleClick(Directories, c.row);
                return chooser.modalResult;
            }
            chooser.pick(Directories, c.row);
            return c.result;
        });
        view().activate();
        EXPECT_EQ(host->dialogs.shownDialogs,
                  std::vector<std::string>{"Please select a directory..."});
        EXPECT_EQ(listed, (Items{displayUtf8(a), displayUtf8(b)}));
        if (c.loaded < 0) {
            EXPECT_TRUE(items().empty());
            EXPECT_EQ(tip(Times), "");
            EXPECT_EQ(text(DVDFound), "");
        } else {
            const std::string dir = c.loaded == 0 ? a : b;
            const Items titles =
                c.loaded == 0 ? Items{"0h 00m 07s"}
                              : Items{"0h 00m 05s", "0h 00m 12s", "0h 01m 05s", "0h 02m 05s"};
            EXPECT_EQ(items(), titles);
            EXPECT_EQ(tip(Times), displayUtf8(dir));
            EXPECT_EQ(tip(DVDFound), displayUtf8(dir));
        }
        view().activate(); // later activations offer nothing
        EXPECT_EQ(host->dialogs.shownDialogs.size(), 1u);
    }
}

TEST_F(Discovery, NamesWithControlCharactersShowOnOneLineAndLoad) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows names hold no control characters";
#endif
    const std::string a = putDisc(media() / "saved" / pathFromBytes("Film 1 \xe9\nPart 1"), "dvd2");
    putDisc(media() / "saved" / pathFromBytes("Film 2\tPart 2\x1b[2J"), "dvd1");
    startWith(startDir("saved") + "DirLevel=1\r\n");
    Items listed;
    host->dialogs.answers.push_back([&listed](FakeView& chooser) {
        listed = chooser.items(Directories);
        chooser.pick(Directories, 0);
        return mrOk;
    });
    view().activate();
    ASSERT_EQ(listed.size(), 2u);
    const std::string separator(1, kPathSeparator);
    EXPECT_TRUE(listed[0].ends_with("Film 1 \xc3\xa9\\nPart 1" + separator)) << listed[0];
    EXPECT_TRUE(listed[1].ends_with("Film 2\\tPart 2\\x1b[2J" + separator)) << listed[1];
    // Loaded by its bytes; shown escaped wherever it is named.
    EXPECT_EQ(items(), Items{"0h 00m 07s"});
    EXPECT_EQ(tip(DVDFound), shownName(a));
    EXPECT_EQ(tip(DVDFound).find('\n'), std::string::npos);
    EXPECT_EQ(text(DVDFound).find('\n'), std::string::npos);
}

TEST_F(Discovery, AFolderAndATitleFileNamedInLatin1AreLoaded) {
    // Found at start; every title file loaded, the one named in Latin-1 too.
    const fs::path film = media() / "saved" / pathFromBytes("Film\xe9");
    putDisc(film, "dvd1");
    fs::rename(film / "VTS_02_0.IFO", film / pathFromBytes("VTS_\xe9"
                                                           "2_0.IFO"));
    startWith(startDir("saved"));
    EXPECT_EQ(items(), (Items{"0h 00m 05s", "0h 00m 12s", "0h 01m 05s", "0h 02m 05s"}));
    view().activate();
    EXPECT_EQ(tip(DVDFound), displayUtf8(withSeparator(pathToBytes(film))));
}

TEST_F(Discovery, DriveFindsLostWhenTheFolderSearchRuns) {
    putDisc(media() / "d/one", "dvd2");
    putDisc(media() / "d/two", "dvd1");
    fs::create_directories(media() / "saved");
    host->drives.drives = {at("d")};
    startWith(startDir("saved"));
    EXPECT_TRUE(form().FoundDirs().empty());
    view().activate();
    EXPECT_TRUE(host->dialogs.shownDialogs.empty());
    EXPECT_EQ(text(DVDFound), "");
}

TEST_F(Discovery, LimitZeroExaminesTheStartingFolderAlone) {
    putDisc(media() / "saved", "dvd2");
    putDisc(media() / "saved/deeper", "dvd1");
    startWith(startDir("saved") + "DirLevel=0\r\n");
    EXPECT_EQ(items(), Items{"0h 00m 07s"});
}

TEST_F(Discovery, LimitThatIsNotAnIntegerEndsTheStartUp) {
    putDisc(media() / "saved", "dvd2");
    writeFile(host->exeDir / "de.lang", "[Language]\r\nLabel2=Wie viele CDs?\r\n");
    startWith(startDir("saved") + "DirLevel=abc\r\nLanguage=de.lang\r\n");
    EXPECT_EQ(host->dialogs.errors,
              std::vector<std::string>{"'abc' is not a valid integer value."});
    EXPECT_EQ(text(Label2), "How many CD?");  // the language steps skipped
    EXPECT_EQ(form().FoundDirs().size(), 1u); // the starting folder was examined
    EXPECT_TRUE(items().empty());
    view().activate();
    EXPECT_EQ(tip(DVDFound), displayUtf8(withSeparator(at("saved"))));
    close();
    EXPECT_NE(readFile(host->settingsPath()).find("DirLevel=abc\r\n"), std::string::npos);
}

TEST_F(Discovery, ASavedImageFoundAtStartLoadsAndOpenIfoStartsBesideIt) {
    if (testImageFolder().empty()) {
        GTEST_SKIP() << "the build made no test images here";
    }
    const fs::path image = media() / "saved" / pathFromBytes("Film\xe9.iso");
    fs::create_directories(image.parent_path());
    fs::copy_file(testImage("dvd2.iso"), image);
    startWith(startDir("saved"));
    EXPECT_EQ(items(), Items{"0h 00m 07s"});
    view().activate();
    EXPECT_EQ(tip(DVDFound), displayUtf8(pathToBytes(image)));
    host->dialogs.fileAnswers.push_back(std::nullopt);
    click(LdButton);
    EXPECT_EQ(pathToBytes(host->dialogs.openFolders.at(0)), withSeparator(at("saved")));
}

TEST_F(Discovery, ADamagedImageFoundAtStartIsToldAndTheStartGoesOn) {
    if (testImageFolder().empty()) {
        GTEST_SKIP() << "the build made no test images here";
    }
    const fs::path image = media() / "saved" / "Cut.iso";
    std::string bytes = readFile(testImage("dvd2.iso"));
    bytes.resize(bytes.size() / 2);
    writeFile(image, bytes);
    writeFile(host->exeDir / "de.lang", "[Language]\r\nLabel2=Wie viele CDs?\r\n");
    startWith(startDir("saved") + "Language=de.lang\r\n");
    ASSERT_EQ(host->dialogs.errors.size(), 1u);
    EXPECT_EQ(host->dialogs.errors[0].rfind(
                  "Damaged DVD image " + displayUtf8(pathToBytes(image)) + ": ", 0),
              0u);
    EXPECT_EQ(text(Label2), "Wie viele CDs?"); // the language steps ran
    EXPECT_TRUE(items().empty());
}

TEST_F(Discovery, BothSearchesOffChangeNothing) {
    putDisc(media() / "d", "dvd2");
    host->drives.drives = {at("d")};
    startWith("AutoDVD=0\r\nAutoDir=0\r\n" + startDir(""));
    EXPECT_TRUE(items().empty());
    view().activate();
    EXPECT_EQ(text(DVDFound), "");
}

// --- the starting-folder browser ---

TEST_F(Discovery, StartingFolderChosen) {
    const std::string before = form().StartFolder();
    host->dialogs.folderAnswers.push_back(std::nullopt); // cancelled
    click(SelDirBtn);
    EXPECT_EQ(form().StartFolder(), before);
    EXPECT_EQ(text(Label32).rfind("Current selected:", 0), 0u);

    const fs::path movies = media() / pathFromBytes("movies\xe9");
    host->dialogs.folderAnswers.push_back(ChosenFolder{movies, "movies"});
    click(SelDirBtn);
    EXPECT_EQ(form().StartFolder(), pathToBytes(movies));
    EXPECT_EQ(text(Label32).rfind("Currently selected:", 0), 0u);
    EXPECT_EQ(tip(Label32), displayUtf8(pathToBytes(movies)));
    const FolderBrowseRequest& request = host->dialogs.folderRequests.back();
    EXPECT_EQ(request.title, "Select Folder");
    EXPECT_EQ(pathToBytes(request.initialSelection), before);
    EXPECT_EQ(request.statusText, "Plase select folder");
    // No status line, no edit box; a typed name is checked.
    EXPECT_FALSE(request.statusLine);
    EXPECT_FALSE(request.editBox);
    EXPECT_TRUE(request.validateTyped);
    EXPECT_FALSE(request.rootPlace);
    EXPECT_TRUE(request.customRoot.empty());
    close();
    EXPECT_NE(readFile(host->settingsPath()).find("StartDir=" + pathToBytes(movies) + "\r\n"),
              std::string::npos);
}

TEST_F(Discovery, ALongStartingFolderGoesToALineOfItsOwn) {
    const std::string deep = pathToBytes(media()) + "/a folder with a long name/and another one";
    startWith("StartDir=" + deep + "\r\n");
    const std::string shown = text(Label32);
    EXPECT_EQ(shown.rfind("Current selected:\n", 0), 0u);
    EXPECT_NE(shown.find(kEllipsis), std::string::npos);
    EXPECT_EQ(shown.substr(shown.size() - 11), "another one");
    EXPECT_EQ(tip(Label32), displayUtf8(deep));
}

TEST_F(Discovery, BrowserFlagsRoundTrip) {
    TBrowseForFolder browser(host->dialogs);
    EXPECT_TRUE(browser.Flags().empty());
    EXPECT_EQ(browser.FolderName, fs::path("C:\\"));
    browser.setFlagWord(0x8000); // a bit no member maps
    browser.setFlags({bf_EditBox, bf_statustext});
    host->dialogs.folderAnswers.push_back(std::nullopt);
    EXPECT_FALSE(browser.Execute());
    EXPECT_EQ(browser.Flags(), (TBrowseFlags{bf_EditBox, bf_statustext}));
    using namespace browse_bits;
    EXPECT_EQ(browser.flagWord(), 0x8000u | EditBox | StatusText | Validate);
    const FolderBrowseRequest& asked = host->dialogs.folderRequests.back();
    EXPECT_TRUE(asked.editBox && asked.statusLine && asked.validateTyped);
    EXPECT_FALSE(asked.onlyFileSystem || asked.computers || asked.printers);
    browser.setFlags({bf_ReturnOnlyFSDIRS});
    EXPECT_EQ(browser.Flags(), TBrowseFlags{bf_ReturnOnlyFSDIRS});
    EXPECT_EQ(browser.flagWord(), 0x8000u | ReturnOnlyFsDirs | Validate);
    EXPECT_EQ(browser.FolderName, fs::path("C:\\")); // cancel keeps it
}

TEST_F(Discovery, BrowserRootsAndCallback) {
    TBrowseForFolder browser(host->dialogs);
    browser.FolderName.clear();
    browser.StatusText.clear();
    browser.Root = bl_CUSTOM; // without a CustomRoot: the whole namespace
    const fs::path chosen = media() / pathFromBytes("Caf\xe9");
    host->dialogs.folderAnswers.push_back(ChosenFolder{chosen, displayUtf8("Caf\xe9")});
    EXPECT_TRUE(browser.Execute());
    const FolderBrowseRequest first = host->dialogs.folderRequests.back();
    EXPECT_FALSE(first.rootPlace);
    EXPECT_TRUE(first.customRoot.empty());
    EXPECT_TRUE(first.initialSelection.empty()); // no selection message
    EXPECT_TRUE(first.statusText.empty());       // no status message
    EXPECT_EQ(browser.FolderName, chosen);
    EXPECT_EQ(browser.DisplayName(), displayUtf8("Caf\xe9"));

    browser.Root = bl_DRIVES;
    host->dialogs.folderAnswers.push_back(std::nullopt);
    browser.Execute();
    EXPECT_EQ(host->dialogs.folderRequests.back().rootPlace, RootPlace::Drives);
    browser.Root = bl_PRINTHOOD;
    host->dialogs.folderAnswers.push_back(std::nullopt);
    browser.Execute();
    EXPECT_EQ(host->dialogs.folderRequests.back().rootPlace, RootPlace::PrintHood);
    browser.Root = bl_STANDART;
    host->dialogs.folderAnswers.push_back(std::nullopt);
    browser.Execute();
    EXPECT_FALSE(host->dialogs.folderRequests.back().rootPlace);

    FolderBrowseRequest dialog;
    const TBrowseForFolder::CallbackData data{};
    EXPECT_EQ(TBrowseForFolder::BrowseCallback(dialog, browse_messages::ValidateFailed, data), 1);
    EXPECT_EQ(TBrowseForFolder::BrowseCallback(dialog, browse_messages::SelectionChanged, data), 0);
}

} // namespace
} // namespace kelm::test
