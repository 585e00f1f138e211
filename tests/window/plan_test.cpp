// SPDX-License-Identifier: GPL-3.0-or-later
// The plan of the whole film as a person meets it on the fake view: a title
// loaded, the Plan dialog opened from the first page, its tracks pre-filled
// from what the disc says the title enables; a track unticked, another
// medium, container and number of parts chosen, keys typed one at a time:
// the bitrate, the line under it and the picture of each medium follow
// every change, and agree with the plan the core makes of the same choices
// (as `kelmcalc-cli plan` makes it). Use puts the bitrate where the
// calculator's result goes, where it stays until an input changes; the
// choices are kept in the settings file.
#include "core/calc/filefit.h"
#include "core/calc/plan.h"
#include "core/dvd/titlepick.h"
#include "tests/support/testdvds.h"
#include "tests/window/fakehost.h"

#include <numeric>

namespace kelm::test {
namespace {

namespace fs = std::filesystem;
using namespace main_controls;
using namespace plan_controls;
using Items = std::vector<std::string>;

const fs::path kDvd = fs::path(KELM_TEST_DATA) / "dvd";
// shadok1's long title: 2h 03m 55s of LPCM 2.0 at 48 kHz, 16 bits, in 52
// chapters; the only title of its 8th title set.
const fs::path kLongTitle = kDvd / "shadok1/VIDEO_TS/VTS_08_0.IFO";

// The items of the dialog's lists, by what they say.
constexpr int kDvdPlusR = 5;
constexpr int kSizeInMb = 9;
constexpr int kMatroska = 2;
constexpr int kOgg = 4;

// What the core plans for the same choices, as the command line takes them.
struct Choices {
    std::int64_t milliseconds = 0;
    const char* target = "cd700";
    std::int32_t parts = 1;
    Container container = Container::Avi;
    std::vector<const char*> audio;
    std::vector<std::int64_t> subtitleBytes;
    const char* reserve = "";
};

Plan planOf(const Choices& c) {
    PlanInputs in;
    in.milliseconds = c.milliseconds;
    in.target = parseTarget(c.target).target.value();
    in.parts = c.parts;
    in.container = c.container;
    for (const char* text : c.audio) {
        in.audio.push_back(parseAudioTrack(text).track.value());
    }
    for (const std::int64_t bytes : c.subtitleBytes) {
        in.subtitles.push_back({bytes});
    }
    if (*c.reserve != '\0') {
        in.reserve = parseReserve(c.reserve).reserve.value();
    }
    return makePlan(in);
}

class PlanDialog : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        host->registry.existing = {kXvidKey, kDivxKey};
    }
    FakeView& plan() { return window->planView; }
    // Opens the dialog; `user` acts in it and ends it (or says how it ended).
    void openPlan(std::function<int(FakeView&)> user) {
        host->dialogs.answers.push_back(std::move(user));
        click(PlanBtn);
    }
    static std::string shown(FakeView& d) { return d.text(VideoKbps); }
    static std::string kbps(const Plan& p) { return std::to_string(p.videoKbps); }
    // The picture holds a bar for each part of `expected`, each on its
    // medium's scale, its video and audio as planned, the rest as its free
    // room says.
    static void expectFill(FakeView& d, const Plan& expected) {
        const std::vector<FillBar> bars = d.fill(Fill);
        ASSERT_EQ(bars.size(), expected.parts.size());
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const MediumFill& f = expected.parts[i].fill;
            EXPECT_EQ(bars[i].capacity, f.capacity);
            ASSERT_EQ(bars[i].parts.size(), 7u);
            EXPECT_EQ(bars[i].parts[0].bytes, f.video) << "video of part " << i + 1;
            EXPECT_EQ(bars[i].parts[1].bytes, f.audio) << "audio of part " << i + 1;
            EXPECT_EQ(bars[i].parts[6].bytes, f.free) << "free room of part " << i + 1;
            const std::int64_t sum =
                std::accumulate(bars[i].parts.begin(), bars[i].parts.end(), std::int64_t{0},
                                [](std::int64_t s, const FillPart& p) { return s + p.bytes; });
            EXPECT_EQ(sum, f.capacity) << "the parts of part " << i + 1 << " fill its medium";
        }
    }
};

TEST_F(PlanDialog, ATitlesPlanFollowsEveryChangeAndUseDeliversIt) {
    form().LoadIfoFile(kLongTitle, true);
    ASSERT_EQ(text(Times), "2h 03m 55s");
    Choices film;
    film.milliseconds = *titleMilliseconds("2h 03m 55s");
    film.audio = {"lpcm:2:48000:16"};
    std::string used;
    openPlan([&](FakeView& d) {
        // The title's one track, kept as the disc carries it: two hours of
        // LPCM alone are more than a CD-R holds.
        EXPECT_EQ(d.items(AudioTracks), (Items{"1. LPCM 2.0: as on the disc, 1536 kbit/s"}));
        EXPECT_TRUE(d.items(SubtitleTracks).empty());
        EXPECT_EQ(d.text(ChapterNote), "of 52 chapters");
        EXPECT_EQ(shown(d), "");
        EXPECT_TRUE(
            d.text(PlanNote).starts_with("Nothing fits: at 0 kbit/s of video part 1 needs "))
            << d.text(PlanNote);
        EXPECT_FALSE(d.enabled(UseBtn));
        EXPECT_FALSE(d.enabled(AudioKbps)); // LPCM's bitrate is its format's

        // Untick it: the film's video alone on the CD-R.
        d.click(AudioKeep);
        film.audio.clear();
        EXPECT_EQ(d.items(AudioTracks), (Items{"1. LPCM 2.0: left out"}));
        Plan expected = planOf(film);
        EXPECT_EQ(shown(d), kbps(expected));
        expectFill(d, expected);
        EXPECT_TRUE(d.enabled(UseBtn));

        // A DVD+R: an AVI 1.0 stops at 1 GiB, the rest of the disc stays free.
        d.pick(TargetList, kDvdPlusR);
        film.target = "dvd+r";
        expected = planOf(film);
        EXPECT_EQ(shown(d), kbps(expected));
        EXPECT_GT(expected.parts[0].fill.free, std::int64_t{3'000'000'000});
        expectFill(d, expected);

        // Matroska has no such limit; then two parts, a DVD+R each.
        d.pick(ContainerList, kMatroska);
        film.container = Container::Matroska;
        expected = planOf(film);
        EXPECT_EQ(shown(d), kbps(expected));
        expectFill(d, expected);
        d.pick(Parts, 1);
        film.parts = 2;
        expected = planOf(film);
        EXPECT_EQ(shown(d), kbps(expected));
        expectFill(d, expected);
        EXPECT_EQ(d.text(PlanNote).substr(0, 16), "2 files of up to");
        // The picture's tooltip gives each part of each medium in MB.
        const std::string tip = d.toolTip(Fill);
        EXPECT_TRUE(tip.starts_with("Part 1: video ")) << tip;
        EXPECT_NE(tip.find("\nPart 2: video "), std::string::npos) << tip;
        EXPECT_TRUE(tip.ends_with(" of " + megabytesText(expected.capacityBytes) + " MB")) << tip;
        used = shown(d);
        d.click(UseBtn);
        return mrNone;
    });
    EXPECT_EQ(host->dialogs.shownDialogs, Items{"Plan of the whole film"});
    // Where the result goes: res, the clipboard, the codec values.
    EXPECT_EQ(text(res), used);
    EXPECT_EQ(host->clipboard.text, used);
    EXPECT_TRUE(view().visible(Label17));
    EXPECT_EQ(form().LastInsertedBitrate(), std::stoi(used));
    ASSERT_EQ(host->registry.writes.size(), 3u);
    EXPECT_EQ(host->registry.writes[0].value, static_cast<std::uint32_t>(std::stoi(used) * 1000));
    EXPECT_TRUE(view().toolTip(res).starts_with("The plan's bitrate: 2 files of up to "))
        << view().toolTip(res);
    EXPECT_FALSE(view().visible(FitNote));

    // The timer leaves it while the inputs stay as they were...
    view().tick();
    view().tick();
    EXPECT_EQ(text(res), used);
    EXPECT_EQ(host->clipboard.text, used);
    // ...and calculates again once one changes.
    type(audio, "128");
    view().tick();
    EXPECT_NE(text(res), used);
    EXPECT_EQ(host->clipboard.text, text(res));
    EXPECT_TRUE(host->dialogs.errors.empty());
}

TEST_F(PlanDialog, EveryKeyTypedIsPlannedAndAProblemSaysWhatIsWrong) {
    type(Times, "1h 45m 30s");
    type(audio, "128");
    openPlan([&](FakeView& d) {
        // A typed time: the calculator's own track, MP3 at its bitrate, as
        // `kelmcalc-cli plan --time '1h 45m 30s' --target cd700
        // --container avi --audio mp3:128` plans it.
        EXPECT_EQ(d.items(AudioTracks), (Items{"1. audio: MP3 (constant bitrate), 128 kbit/s"}));
        EXPECT_EQ(shown(d), "789");
        EXPECT_FALSE(d.enabled(Chapters)); // a typed time has none
        EXPECT_FALSE(d.enabled(Size));

        // A size in MB, typed a key at a time: each key a new plan.
        d.pick(TargetList, kSizeInMb);
        EXPECT_TRUE(d.enabled(Size));
        EXPECT_EQ(d.text(SizeUnit), "MB");
        d.type(Size, "");
        EXPECT_EQ(d.text(PlanNote), "Size: '' is not a number of MB.");
        EXPECT_FALSE(d.enabled(UseBtn));
        EXPECT_FALSE(d.enabled(CopyBtn));
        Choices c;
        c.milliseconds = 6'330'000;
        c.audio = {"mp3:128"};
        std::vector<std::string> seen;
        for (const char* size : {"8", "80", "800"}) {
            d.typeKeys(Size, std::string(1, size[std::string_view(size).size() - 1]));
            EXPECT_EQ(d.text(Size), size);
            c.target = size == std::string_view("8")    ? "8MB"
                       : size == std::string_view("80") ? "80MB"
                                                        : "800MB";
            const Plan expected = planOf(c);
            if (expected.noBitrate) {
                EXPECT_EQ(shown(d), "") << size;
                EXPECT_TRUE(d.text(PlanNote).starts_with("Nothing fits")) << size;
            } else {
                EXPECT_EQ(shown(d), kbps(expected)) << size;
            }
            seen.push_back(shown(d));
        }
        EXPECT_EQ(seen.front(), "");
        EXPECT_NE(seen[1], seen[2]);
        d.typeKeys(Size, "x");
        EXPECT_EQ(d.text(PlanNote), "Size: '800x' is not a number of MB.");
        EXPECT_EQ(shown(d), "");
        EXPECT_TRUE(d.fill(Fill).empty());
        d.backspace(Size);
        EXPECT_EQ(shown(d), seen[2]);

        // The reserve, a percentage typed key by key.
        d.typeKeys(ReserveText, "5%");
        c.reserve = "5%";
        EXPECT_EQ(shown(d), kbps(planOf(c)));
        d.typeKeys(ReserveText, "0");
        EXPECT_EQ(d.text(PlanNote), "Reserve: '5%0' is neither megabytes (10, 10MB) nor a "
                                    "percentage (2%).");

        // The track's bitrate, typed; then a codec Ogg does not carry.
        d.type(ReserveText, "");
        c.reserve = "";
        d.type(AudioKbps, "12");
        EXPECT_EQ(d.text(PlanNote), "Audio 1: MP3 at a constant bitrate is one of 32, 40, 48, "
                                    "56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320 kbit/s.");
        d.typeKeys(AudioKbps, "8");
        EXPECT_EQ(d.items(AudioTracks), (Items{"1. audio: MP3 (constant bitrate), 128 kbit/s"}));
        d.pick(ContainerList, kOgg);
        EXPECT_EQ(d.text(PlanNote), "Audio 1: Ogg does not carry MP3 (constant bitrate).");
        d.pick(CodecList, 4); // Vorbis, at the bitrate an encoded track starts at
        EXPECT_EQ(d.items(AudioTracks), (Items{"1. audio: Vorbis, 128 kbit/s"}));
        c.container = Container::Ogg;
        c.audio = {"vorbis:128"};
        EXPECT_EQ(shown(d), kbps(planOf(c)));
        // As on the disc: a typed time has no disc track to keep.
        d.pick(CodecList, 0);
        EXPECT_EQ(d.text(PlanNote), "Audio 1: no container carries it as the disc does; choose "
                                    "a codec to encode it with.");
        d.pressEscape();
        return mrNone;
    });
    // Closed without Use: the calculator's result stands.
    EXPECT_EQ(text(res), "");
    EXPECT_EQ(host->clipboard.text, "(untouched)");
}

TEST_F(PlanDialog, ATitlesEnabledStreamsAreItsTracks) {
    if (testDvdFolder().empty()) {
        GTEST_SKIP() << "the build authored no test DVDs";
    }
    host->dialogs.fileAnswers.push_back(testDvdFolder() / "pal.iso");
    click(LdButton);
    view().pick(Times, 1); // 0h 00m 03s: three chapters, AC3 and MPEG audio, two subtitles
    openPlan([&](FakeView& d) {
        EXPECT_EQ(d.items(AudioTracks), (Items{"1. en AC3 2.0: as on the disc, 224 kbit/s",
                                               "2. de MPEG 2.0: as on the disc, 224 kbit/s"}));
        EXPECT_EQ(d.items(SubtitleTracks), (Items{"1. fr: 40 KB", "2. it: 40 KB"}));
        EXPECT_EQ(d.text(ChapterNote), "of 3 chapters");
        Choices c;
        c.milliseconds = *titleMilliseconds("0h 00m 03s");
        c.audio = {"ac3:224", "mp2:224"};
        c.subtitleBytes = {40'000, 40'000};
        EXPECT_EQ(shown(d), kbps(planOf(c)));
        // Untick the second audio track and the first subtitles.
        d.pick(AudioTracks, 1);
        d.pressTab(); // to its tick
        EXPECT_EQ(d.focus(), AudioKeep);
        d.pressSpace();
        d.pick(SubtitleTracks, 0);
        d.click(SubtitleKeep);
        EXPECT_FALSE(d.enabled(SubtitleKB));
        d.pick(SubtitleTracks, 1);
        d.type(SubtitleKB, "2500");
        EXPECT_EQ(d.items(SubtitleTracks), (Items{"1. fr: left out", "2. it: 2500 KB"}));
        c.audio = {"ac3:224"};
        c.subtitleBytes = {2'500'000};
        EXPECT_EQ(shown(d), kbps(planOf(c)));
        // The AC3 track's real bitrate, typed over the one assumed.
        d.pick(AudioTracks, 0);
        d.type(AudioKbps, "448");
        c.audio = {"ac3:448"};
        EXPECT_EQ(shown(d), kbps(planOf(c)));
        d.pressEscape();
        return mrNone;
    });
    // Opened again on the same title: the tracks as they were left.
    openPlan([](FakeView& d) {
        EXPECT_EQ(d.items(AudioTracks),
                  (Items{"1. en AC3 2.0: as on the disc, 448 kbit/s", "2. de MPEG 2.0: left out"}));
        d.pressEscape();
        return mrNone;
    });
    // Another title: its own tracks.
    view().pick(Times, 0);
    openPlan([](FakeView& d) {
        EXPECT_EQ(d.items(AudioTracks), (Items{"1. en AC3 5.1: as on the disc, 448 kbit/s",
                                               "2. fr LPCM 2.0: as on the disc, 1536 kbit/s"}));
        d.pressEscape();
        return mrNone;
    });
}

TEST_F(PlanDialog, ChaptersOfTheTitle) {
    form().LoadIfoFile(kLongTitle, true);
    openPlan([](FakeView& d) {
        d.click(AudioKeep); // the LPCM track left out
        EXPECT_TRUE(d.enabled(Chapters));
        d.typeKeys(Chapters, "1-3");
        // 166.32 + 128.88 + 135.2 s, as `--chapters 1-3` counts them.
        Choices c;
        c.milliseconds = 430'400;
        EXPECT_EQ(shown(d), kbps(planOf(c)));
        d.typeKeys(Chapters, "00");
        EXPECT_EQ(d.text(PlanNote),
                  "Chapters: '1-300' names chapters the title does not have (it has 52).");
        d.type(Chapters, "3-1");
        EXPECT_EQ(d.text(PlanNote), "Chapters: '3-1' is not a range of chapters A-B (from 1).");
        d.type(Chapters, "2");
        c.milliseconds = 128'880;
        EXPECT_EQ(shown(d), kbps(planOf(c)));
        d.pressEscape();
        return mrNone;
    });
}

TEST_F(PlanDialog, CopyAndCopySheetKeepTheClipboardWhileItIsOpen) {
    type(Times, "1h 45m 30s");
    type(audio, "128");
    view().tick(); // the calculator's result on the clipboard
    ASSERT_EQ(host->clipboard.text, "756");
    openPlan([&](FakeView& d) {
        d.setFocus(CopyBtn);
        d.pressSpace();
        EXPECT_EQ(host->clipboard.text, "789");
        view().tick(); // the timer goes on, the clipboard stays
        EXPECT_EQ(host->clipboard.text, "789");
        d.click(CopySheetBtn);
        const std::string& sheet = host->clipboard.text;
        EXPECT_NE(sheet.find("\nfits: yes\n"), std::string::npos) << sheet;
        EXPECT_NE(sheet.find("\nfile size: 736136450 bytes\n"), std::string::npos) << sheet;
        EXPECT_NE(sheet.find("-c:v libxvid -b:v 789k"), std::string::npos);
        view().tick();
        EXPECT_NE(host->clipboard.text.find("\nfits: yes\n"), std::string::npos);
        d.click(CloseBtn);
        return mrNone;
    });
    EXPECT_EQ(window->planView.modalResult, mrCancel);
    EXPECT_EQ(text(res), "756"); // Close uses nothing
    view().tick();
    EXPECT_EQ(host->clipboard.text, "756");
}

TEST_F(PlanDialog, EnterUsesThePlanAndCalculateGivesTheFormulasBack) {
    type(Times, "1h 45m 30s");
    type(audio, "128");
    openPlan([](FakeView& d) {
        // Tab from the first list round to Use: every control that takes
        // the focus, in the table's order, disabled ones left out.
        std::vector<std::string> stops;
        for (int i = 0; i < 13; ++i) {
            stops.emplace_back(kPlanForm[*d.focus()].name);
            d.pressTab();
        }
        EXPECT_EQ(stops,
                  (Items{"TargetList", "Parts", "ContainerList", "ReserveText", "AudioTracks",
                         "AudioKeep", "CodecList", "AudioKbps", "SubtitleTracks", "CopyBtn",
                         "CopySheetBtn", "UseBtn", "CloseBtn"}));
        d.setFocus(Parts);
        d.pressEnter(); // in a field: Use, the default button
        return mrNone;
    });
    EXPECT_EQ(text(res), "789");
    view().tick();
    EXPECT_EQ(text(res), "789");
    click(button2); // asked for: the formula's
    EXPECT_EQ(text(res), "756");

    // A clipboard that refuses: "0", as the calculator's own delivery shows.
    host->clipboard.fail = true;
    openPlan([](FakeView& d) {
        d.pressEnter();
        return mrNone;
    });
    EXPECT_EQ(text(res), "0");
    EXPECT_TRUE(host->dialogs.errors.empty());
}

// A plan never opened costs the start nothing and loses none of its saved
// choices, one no list has included.
TEST_F(PlanDialog, ChoicesOfAPlanNeverOpenedAreSavedAsRead) {
    const std::string plan = "PlanTarget=40\r\nPlanSize=4480\r\nPlanParts=3\r\n"
                             "PlanContainer=2\r\nPlanReserve=1%\r\n";
    startWith(plan);
    close();
    EXPECT_NE(readFile(host->settingsPath()).find(plan), std::string::npos)
        << readFile(host->settingsPath());
}

TEST_F(PlanDialog, TheChoicesAreKeptInTheSettings) {
    type(Times, "1h 45m 30s");
    openPlan([](FakeView& d) {
        d.pick(TargetList, kSizeInMb + 1); // MiB
        d.type(Size, "4480");
        d.pick(ContainerList, kMatroska);
        d.type(Parts, "3");
        d.type(ReserveText, "1%");
        d.pressEscape();
        return mrNone;
    });
    close();
    const std::string saved = readFile(host->settingsPath());
    EXPECT_NE(saved.find("\r\nDirLevel=1\r\nPlanTarget=10\r\nPlanSize=4480\r\nPlanParts=3\r\n"
                         "PlanContainer=2\r\nPlanReserve=1%\r\n"),
              std::string::npos)
        << saved;
    restart();
    type(Times, "1h 45m 30s");
    openPlan([](FakeView& d) {
        EXPECT_EQ(d.itemIndex(TargetList), kSizeInMb + 1);
        EXPECT_EQ(d.text(Size), "4480");
        EXPECT_EQ(d.text(Parts), "3");
        EXPECT_EQ(d.itemIndex(ContainerList), kMatroska);
        EXPECT_EQ(d.text(ReserveText), "1%");
        EXPECT_TRUE(d.enabled(Size));
        EXPECT_EQ(d.text(SizeUnit), "MiB");
        Choices c;
        c.milliseconds = 6'330'000;
        c.target = "4480MiB";
        c.parts = 3;
        c.container = Container::Matroska;
        c.audio = {"mp3:96"};
        c.reserve = "1%";
        EXPECT_EQ(shown(d), kbps(planOf(c)));
        d.pressEscape();
        return mrNone;
    });
    // Values no list has: nothing chosen, and a plan that says so.
    startWith("PlanTarget=40\r\nPlanContainer=x\r\nPlanParts=0\r\n");
    type(Times, "1h 45m 30s");
    openPlan([](FakeView& d) {
        EXPECT_EQ(d.itemIndex(TargetList), -1);
        EXPECT_EQ(d.itemIndex(ContainerList), 0); // not a number: as at first
        EXPECT_EQ(d.text(PlanNote), "No target chosen.");
        d.pick(TargetList, 1);
        EXPECT_EQ(d.text(PlanNote), "Parts: '0' is not 1 to 99.");
        d.pressEscape();
        return mrNone;
    });
}

TEST_F(PlanDialog, NoRunningTimeNoPlan) {
    openPlan([](FakeView& d) {
        EXPECT_EQ(shown(d), "");
        EXPECT_EQ(d.text(PlanNote),
                  "No running time: type one in Kelm's Calc, or open a title file.");
        EXPECT_FALSE(d.enabled(UseBtn));
        d.pressEnter(); // Use is disabled: nothing, the dialog stays
        EXPECT_EQ(d.modalResult, mrNone);
        d.click(CopySheetBtn);
        d.pressEscape();
        return mrNone;
    });
    EXPECT_EQ(host->clipboard.text,
              "No running time: type one in Kelm's Calc, or open a title file.\n");
    EXPECT_EQ(text(res), "");
}

} // namespace
} // namespace kelm::test
