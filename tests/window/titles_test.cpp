// SPDX-License-Identifier: GPL-3.0-or-later
// The title list: "Open IFO", LoadIfoFile, the order of `Times`, the picture
// size on the frame-size page, and the folder "Open IFO" opens in.
#include "tests/support/dvdimages.h"
#include "tests/support/ifofile.h"
#include "tests/support/otheruser.h"
#include "tests/window/fakehost.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace kelm::test {
namespace {

namespace fs = std::filesystem;
using namespace main_controls;

const fs::path kDvd = fs::path(KELM_TEST_DATA) / "dvd";
using Items = std::vector<std::string>;

class Titles : public WindowTest {
protected:
    Items items() { return view().items(Times); }
    std::string picture() { return text(msx) + " x " + text(msy); }
};

TEST_F(Titles, Fixtures) {
    struct Case {
        const char* file;
        Items items;
        const char* picture;
    };
    const Case cases[] = {
        {"dvd1/VIDEO_TS/VTS_01_0.IFO", {"0h 00m 05s", "0h 01m 05s", "0h 02m 05s"}, "720 x 576"},
        {"dvd1/VIDEO_TS/VTS_02_0.IFO", {"0h 00m 12s"}, "352 x 288"},
        {"dvd2/VIDEO_TS/VTS_01_0.IFO", {"0h 00m 07s"}, "720 x 480"},
        {"shadok1/VIDEO_TS/VTS_08_0.IFO", {"2h 03m 55s"}, "720 x 576"},
        {"shadok1/VIDEO_TS/VTS_09_0.IFO", {"0h 00m 04s"}, "720 x 576"},
    };
    for (const Case& c : cases) {
        host->dialogs.fileAnswers.push_back(kDvd / c.file);
        click(LdButton);
        EXPECT_EQ(host->dialogs.shownDialogs.back(),
                  "open: VTS IFO File (vts*.ifo) DVD image (*.iso)");
        EXPECT_EQ(items(), c.items) << c.file;
        EXPECT_EQ(view().itemIndex(Times), static_cast<int>(c.items.size()) - 1);
        EXPECT_EQ(text(Times), c.items.back());
        EXPECT_EQ(picture(), c.picture) << c.file;
        EXPECT_EQ(form().titleStore().TitleCount, static_cast<std::int32_t>(c.items.size()));
    }
    EXPECT_TRUE(host->dialogs.errors.empty());
}

TEST_F(Titles, ADvdImageLoadsLikeItsFolder) {
    if (testImageFolder().empty()) {
        GTEST_SKIP() << "the build made no test images here";
    }
    const fs::path image = host->root / pathFromBytes("Film\xe9.iso");
    fs::copy_file(testImage("dvd1.iso"), image);
    form().LoadIfoFile(kDvd / "dvd2/VIDEO_TS/VTS_01_0.IFO", true); // replaced by the image
    host->dialogs.fileAnswers.push_back(image);
    click(LdButton);
    EXPECT_EQ(items(), (Items{"0h 00m 05s", "0h 00m 12s", "0h 01m 05s", "0h 02m 05s"}));
    EXPECT_EQ(text(Times), "0h 02m 05s");
    EXPECT_EQ(picture(), "352 x 288"); // of the last title set

    // Not an image: the list empties, as for a title file that does not open.
    host->dialogs.fileAnswers.push_back(writeFile(host->root / "junk.iso", "junk"));
    click(LdButton);
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(picture(), "352 x 288");
    EXPECT_TRUE(host->dialogs.errors.empty());
}

TEST_F(Titles, ADamagedImageIsToldAndTheListKept) {
    if (testImageFolder().empty()) {
        GTEST_SKIP() << "the build made no test images here";
    }
    const fs::path image = host->root / pathFromBytes("Cut\xe9.iso");
    std::string bytes = readFile(testImage("dvd1.iso"));
    bytes.resize(bytes.size() / 2);
    writeFile(image, bytes);
    form().LoadIfoFile(kDvd / "dvd2/VIDEO_TS/VTS_01_0.IFO", true);
    host->dialogs.fileAnswers.push_back(image);
    click(LdButton);
    ASSERT_EQ(host->dialogs.errors.size(), 1u);
    EXPECT_EQ(host->dialogs.errors[0].rfind(
                  "Damaged DVD image " + displayUtf8(pathToBytes(image)) + ": ", 0),
              0u);
    EXPECT_EQ(items(), Items{"0h 00m 07s"});
    EXPECT_EQ(picture(), "720 x 480");
}

TEST_F(Titles, CancelChangesNothing) {
    form().LoadIfoFile(kDvd / "dvd1/VIDEO_TS/VTS_02_0.IFO", true);
    host->dialogs.fileAnswers.push_back(std::nullopt);
    click(LdButton);
    EXPECT_EQ(items(), Items{"0h 00m 12s"});
    EXPECT_EQ(picture(), "352 x 288");
}

TEST_F(Titles, MissingFileEmptiesTheListAndKeepsThePicture) {
    form().LoadIfoFile(kDvd / "dvd1/VIDEO_TS/VTS_01_0.IFO", true);
    host->dialogs.fileAnswers.push_back(host->exeDir / "VTS_99_0.IFO");
    click(LdButton);
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(text(Times), "");
    EXPECT_EQ(picture(), "720 x 576"); // no bytes to read: unchanged
    EXPECT_TRUE(host->dialogs.errors.empty());
}

TEST_F(Titles, WithoutClearTitlesGather) {
    form().LoadIfoFile(kDvd / "shadok1/VIDEO_TS/VTS_08_0.IFO", false);
    form().LoadIfoFile(kDvd / "dvd1/VIDEO_TS/VTS_02_0.IFO", false);
    form().LoadIfoFile(kDvd / "dvd1/VIDEO_TS/VTS_01_0.IFO", false);
    EXPECT_EQ(items(),
              (Items{"0h 00m 05s", "0h 00m 12s", "0h 01m 05s", "0h 02m 05s", "2h 03m 55s"}));
    EXPECT_EQ(text(Times), "2h 03m 55s");
    EXPECT_EQ(form().titleStore().TitleCount, 3); // the file loaded last only
    EXPECT_EQ(picture(), "720 x 576");

    // A file without titles adds nothing; the last item is selected again.
    type(Times, "typed");
    form().LoadIfoFile(host->exeDir / "VTS_99_0.IFO", false);
    EXPECT_EQ(items().size(), 5u);
    EXPECT_EQ(text(Times), "2h 03m 55s");

    form().LoadIfoFile(kDvd / "dvd1/VIDEO_TS/VTS_02_0.IFO", true); // Clear replaces
    EXPECT_EQ(items(), Items{"0h 00m 12s"});
}

TEST_F(Titles, ListOrderAndSelection) {
    const fs::path a =
        writeFile(host->root / "a.ifo", makeIfo({{0, 0, 5}, {1, 52, 10}, {0, 3, 0}}));
    form().LoadIfoFile(a, true);
    EXPECT_EQ(items(), (Items{"0h 00m 05s", "0h 03m 00s", "1h 52m 10s"}));
    EXPECT_EQ(text(Times), "1h 52m 10s");

    // Ten hours sorts first ("0" before "h") and is not selected; equal
    // times give two items.
    const fs::path b =
        writeFile(host->root / "b.ifo", makeIfo({{10, 0, 0}, {1, 30, 0}, {1, 30, 0}}));
    form().LoadIfoFile(b, true);
    EXPECT_EQ(items(), (Items{"10h 00m 00s", "1h 30m 00s", "1h 30m 00s"}));
    EXPECT_EQ(view().itemIndex(Times), 2);
    EXPECT_EQ(text(Times), "1h 30m 00s");

    // The selected title is the calculator's running time.
    type(audio, "128");
    click(button2);
    EXPECT_EQ(text(res), "909");
}

TEST_F(Titles, ManyTitlesLoadInOrder) {
    // Every time of day up to 9h 59m, once per 31 seconds, backwards.
    std::vector<std::array<int, 3>> many;
    for (int t = 9 * 3600 + 59 * 60 + 50; t >= 0; t -= 31) {
        many.push_back({t / 3600, t / 60 % 60, t % 60});
    }
    form().LoadIfoFile(writeFile(host->root / "many.ifo", makeIfo(many)), true);
    const Items listed = items();
    ASSERT_EQ(listed.size(), many.size());
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    EXPECT_EQ(text(Times), "9h 59m 50s");
}

// One title set of 65,535 titles linked under 240 names: found at start-up,
// the error box says it was refused and the start goes on with an empty
// list; opened as an image, it is told and the list kept.
TEST_F(Titles, ATitleSetUnderManyNamesIsRefused) {
    const fs::path linked = host->root / "saved" / "VIDEO_TS";
    if (const std::string why = makeLinkedTitleSets(linked); !why.empty()) {
        GTEST_SKIP() << why;
    }
    const std::string tail = " holds more than 65535 titles, more than any DVD; none were loaded.";
    startWith("StartDir=" + pathToBytes(host->root / "saved") + "\r\n");
    EXPECT_EQ(host->dialogs.errors, Items{displayName(withSeparator(pathToBytes(linked))) + tail});
    EXPECT_TRUE(items().empty());
#ifndef _WIN32
    if (!fs::exists(kGenisoimage)) {
        return;
    }
    const fs::path image = host->root / "many.iso";
    ASSERT_TRUE(makeImage(host->root / "saved", image, true));
    form().LoadIfoFile(kDvd / "dvd2/VIDEO_TS/VTS_01_0.IFO", true);
    host->dialogs.fileAnswers.push_back(image);
    click(LdButton);
    EXPECT_EQ(host->dialogs.errors.back(), displayName(pathToBytes(image)) + tail);
    EXPECT_EQ(items(), Items{"0h 00m 07s"});
#endif
}

// A title file that cannot be read is told in the error box after the list
// shows what the others hold: at start-up, and when "Open IFO" chose it
// (which empties the list, as for a file that does not open).
TEST_F(Titles, AFileThatCannotBeReadIsToldAfterTheOthersLoad) {
    const fs::path disc = host->root / "saved" / "VIDEO_TS";
    putDisc(disc, "dvd1");
    const fs::path shut = disc / "VTS_01_0.IFO";
    startWith("StartDir=" + pathToBytes(host->root / "saved") + "\r\n");
    // The list and the errors after the start, and after "Open IFO" of the file.
    const auto startAndOpen = [&] {
        FakeWindow window(host->context());
        std::string seen;
        const auto show = [&] {
            for (const std::string& item : window.view.items(Times)) {
                seen += item + "\n";
            }
            for (const std::string& error : host->dialogs.errors) {
                seen += error + "\n";
            }
            host->dialogs.errors.clear();
        };
        show();
        host->dialogs.fileAnswers.push_back(shut);
        window.view.click(LdButton);
        show();
        return seen;
    };
    window.reset();
#ifdef _WIN32
    const std::string reason = "another program holds it open";
    const HANDLE held = CreateFileW(shut.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const std::string seen = startAndOpen();
    CloseHandle(held);
#else
    const std::string reason = "permission denied";
    openTheWay(host->top, disc);
    openTheWay(host->top, host->exeDir);
    fs::permissions(shut, fs::perms::none);
    const std::string seen = asPlayer(startAndOpen);
#endif
    const std::string told =
        "Unable to read " + displayName(pathToBytes(shut)) + ": " + reason + ".\n";
    EXPECT_EQ(seen, "0h 00m 12s\n" + told + told);
}

TEST_F(Titles, OpenIfoLeavesHintAndFoundNoteAlone) {
    view().setToolTip(Times, "hint");
    view().setText(DVDFound, "note");
    form().LoadIfoFile(kDvd / "dvd2/VIDEO_TS/VTS_01_0.IFO", true);
    EXPECT_EQ(view().toolTip(Times), "hint");
    EXPECT_EQ(text(DVDFound), "note");
}

TEST_F(Titles, OpenIfoStartsWhereTheUserLastWas) {
    // First in the starting folder; then in the folder of the file opened last.
    const fs::path film = host->root / "films" / oddFolderName();
    putDisc(film, "dvd2");
    host->dialogs.fileAnswers.push_back(film / "VTS_01_0.IFO");
    click(LdButton);
    host->dialogs.fileAnswers.push_back(std::nullopt);
    click(LdButton);
    ASSERT_EQ(host->dialogs.openFolders.size(), 2u);
    EXPECT_EQ(pathToBytes(host->dialogs.openFolders[0]), form().StartFolder());
    EXPECT_EQ(host->dialogs.openFolders[1], film);
    EXPECT_EQ(items(), Items{"0h 00m 07s"});
}

TEST_F(Titles, OpenIfoStartsAtTheDvdFoundAtStart) {
    const std::string found = putDisc(host->root / "saved" / pathFromBytes("Film\xe9"), "dvd2");
    startWith("StartDir=" + pathToBytes(host->root / "saved") + "\r\n");
    host->dialogs.fileAnswers.push_back(std::nullopt);
    click(LdButton);
    EXPECT_EQ(pathToBytes(host->dialogs.openFolders.at(0)), found);
}

} // namespace
} // namespace kelm::test
