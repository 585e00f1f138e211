// SPDX-License-Identifier: GPL-3.0-or-later
// kelmcalc-cli plan as scripts and people call it: the bitrate line, the
// sheet's lines for scripts, JSON, titles of the test discs, and the
// messages and exit statuses of what does not make a plan.
#include "platform/pathtext.h"
#include "tests/support/outputlines.h"
#include "tests/support/process.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace kelm {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

test::ProcessResult cli(Args args) {
    args.insert(args.begin(), "plan");
    return test::runProcess(KELM_CLI_PATH, args);
}

const std::string kDvd = std::string(KELM_TEST_DATA) + "/dvd/";

using test::linesOf;
using test::lineWith;

const Args kFilm{"--time",      "1h 45m 30s", "--target", "cd700",
                 "--container", "avi",        "--audio",  "mp3:128"};

TEST(CliPlan, TheBitrateAloneThenTheSheet) {
    const auto plain = cli(kFilm);
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.out, "789\n");
    Args withSheet = kFilm;
    withSheet.push_back("--sheet");
    const auto sheet = cli(withSheet);
    ASSERT_EQ(sheet.status, 0) << sheet.err;
    EXPECT_TRUE(sheet.out.starts_with("789\n"));
    EXPECT_EQ(lineWith(sheet.out, "frames: "), "frames: 158250");
    EXPECT_EQ(lineWith(sheet.out, "container: "), "container: 10560200 bytes");
    EXPECT_EQ(lineWith(sheet.out, "file size: "), "file size: 736136450 bytes");
    EXPECT_EQ(lineWith(sheet.out, "capacity: "), "capacity: 737280000 bytes (a medium)");
    EXPECT_EQ(lineWith(sheet.out, "fits: "), "fits: yes");
    EXPECT_NE(sheet.out.find("-c:v libxvid -b:v 789k"), std::string::npos);
    EXPECT_NE(sheet.out.find("XviD 1.x desired_size: 613373 KB"), std::string::npos);
}

TEST(CliPlan, PartsGiveALineEachAndAGivenBitrateIsJudged) {
    Args args{"--time", "2:05:10", "--target", "dvd+r",  "--parts",    "2",  "--container",
              "mkv",    "--audio", "ac3:448",  "aac:96", "--subtitle", "40", "--sheet"};
    const auto found = cli(args);
    ASSERT_EQ(found.status, 0) << found.err;
    EXPECT_TRUE(lineWith(found.out, "file size: ").empty());
    EXPECT_FALSE(lineWith(found.out, "part 1: ").empty());
    EXPECT_FALSE(lineWith(found.out, "part 2: ").empty());
    const std::string bitrate = linesOf(found.out).front();

    // One kbit/s more, judged: the first line is that bitrate and it no
    // longer fits.
    args.insert(args.end(), {"--video", std::to_string(std::stoi(bitrate) + 1)});
    const auto judged = cli(args);
    ASSERT_EQ(judged.status, 0) << judged.err;
    EXPECT_EQ(linesOf(judged.out).front(), std::to_string(std::stoi(bitrate) + 1));
    EXPECT_EQ(lineWith(judged.out, "fits: "), "fits: no");
}

TEST(CliPlan, JsonForScripts) {
    Args args = kFilm;
    args.insert(args.end(), {"--parts", "2", "--reserve", "1%", "--json"});
    const auto run = cli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json plan = nlohmann::json::parse(run.out);
    args.pop_back();
    EXPECT_EQ(std::to_string(plan.at("videoKbps").get<int>()) + "\n", cli(args).out);
    EXPECT_TRUE(plan.at("fits").get<bool>());
    ASSERT_EQ(plan.at("parts").size(), 2u);
    for (const nlohmann::json& part : plan.at("parts")) {
        const std::int64_t sum =
            part.at("videoBytes").get<std::int64_t>() + part.at("audioBytes").get<std::int64_t>() +
            part.at("subtitleBytes").get<std::int64_t>() +
            part.at("containerBytes").get<std::int64_t>() +
            part.at("fileSystemBytes").get<std::int64_t>() +
            part.at("reserveBytes").get<std::int64_t>() + part.at("freeBytes").get<std::int64_t>();
        EXPECT_EQ(sum, part.at("capacityBytes").get<std::int64_t>());
    }
    EXPECT_EQ(plan.at("ffmpeg").size(), 4u);
    EXPECT_EQ(plan.at("xvidDesiredSizeKb").size(), 2u);
    EXPECT_FALSE(plan.contains("sheet"));
}

TEST(CliPlan, ATitleOfADiscGivesItsTimeAndFrameRate) {
    // dvd2's one title: 7 s at 29.97 frames a second.
    const auto run = cli({"--title", kDvd + "dvd2", "--target", "cd700", "--container", "mp4",
                          "--audio", "aac:128", "--sheet"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("running time: title 1 of "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("(0h 00m 07s), its whole seconds and 1 s for the frames"),
              std::string::npos);
    EXPECT_NE(run.out.find("frame rate: 30000/1001 = 29.97 fps (NTSC), from the title file"),
              std::string::npos);
    EXPECT_EQ(lineWith(run.out, "frames: "), "frames: 240"); // 8 s × 29.97, a started frame whole

    // dvd1 lists four titles; the second is the 12 s one.
    const auto second = cli({"--title", kDvd + "dvd1/VIDEO_TS:2", "--target", "cd700",
                             "--container", "avi", "--sheet"});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.out.find("title 2 of "), std::string::npos);
    EXPECT_NE(second.out.find("(0h 00m 12s)"), std::string::npos);
    EXPECT_EQ(lineWith(second.out, "frames: "), "frames: 325");
}

TEST(CliPlan, WhatMakesNoPlan) {
    const struct {
        Args args;
        int status;
        const char* says;
    } cases[] = {
        {{"--target", "cd700", "--container", "avi"}, 2, "--time or --title is required"},
        {{"--time", "1:00:00", "--title", kDvd + "dvd1", "--target", "cd700", "--container", "avi"},
         2,
         "excludes"},
        {{"--time", "1:00:00", "--container", "avi"}, 2, "--target is required"},
        {{"--time", "1:00:00", "--target", "cd700", "--container", "wmv"}, 2, "--container"},
        {{"--time", "1:00:00", "--target", "cd700", "--container", "avi", "--interleave", "2s"},
         2,
         "--interleave"},
        {{"--time", "1:00:00", "--chapters", "1-3", "--target", "cd700", "--container", "avi"},
         2,
         "--chapters requires --title"},
        {{"--time", "abc", "--target", "cd700", "--container", "avi"},
         1,
         "--time: 'abc' gives no running time"},
        {{"--time", "1:00:00", "--target", "700", "--container", "avi"},
         1,
         "--target: '700' is neither a preset nor a size with its unit"},
        {{"--time", "1:00:00", "--target", "cd700", "--container", "avi", "--audio", "mp3:129"},
         1,
         "--audio: 'mp3:129' MP3 at a constant bitrate is one of 32, 40"},
        {{"--time", "1:00:00", "--target", "cd700", "--container", "avi", "--audio", "wma:128"},
         1,
         "--audio: 'wma:128' is not CODEC:KBITS"},
        {{"--time", "1:00:00", "--target", "cd700", "--container", "ogg", "--audio", "mp3:128"},
         1,
         "audio track 1: Ogg does not carry MP3"},
        {{"--time", "1:00:00", "--target", "cd700", "--container", "avi", "--parts", "0"},
         1,
         "--parts: '0' is not 1 to 99"},
        {{"--time", "1:00:00", "--target", "cd700", "--container", "avi", "--parts", "two"},
         1,
         "--parts: 'two' is not a valid integer value"},
        {{"--time", "1:00:00", "--target", "cd700", "--container", "avi", "--reserve", "101%"},
         1,
         "--reserve: '101%' is more than 100 %"},
        {{"--time", "1:00:00", "--target", "cd700", "--container", "avi", "--subtitle", "40k"},
         1,
         "--subtitle: '40k' is not a size in KB"},
        {{"--time", "1:00:00", "--target", "cd700", "--container", "avi", "--video", "-5"},
         1,
         "--video: '-5' is below 0"},
        {{"--time", "1:00:00", "--target", "1MB", "--container", "avi", "--audio", "ac3:448"},
         1,
         "nothing fits: at 0 kbit/s of video part 1 needs"},
        {{"--title", kDvd + "missing", "--target", "cd700", "--container", "avi"},
         1,
         "does not exist"},
        {{"--title", kDvd + "dvd1:5", "--target", "cd700", "--container", "avi"},
         1,
         "names no title: the path has 4"},
        {{"--title", kDvd + "dvd1", "--chapters", "1-3", "--target", "cd700", "--container", "avi"},
         1,
         "--chapters: '1-3' names chapters the title does not have (it has 1)"},
        {{"--title", kDvd + "dvd1", "--chapters", "3-1", "--target", "cd700", "--container", "avi"},
         1,
         "--chapters: '3-1' is not a range of chapters"},
        // A typed value is quoted with its controls escaped.
        {{"--time", "1:00:00", "--target", "7\x1b[2J", "--container", "avi"}, 1, "'7\\x1b[2J'"},
    };
    for (const auto& c : cases) {
        const auto run = cli(c.args);
        EXPECT_EQ(run.status, c.status) << c.says << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

TEST(CliPlan, ChaptersOfATitleFromItsTitleSet) {
    // shadok1's 2h 03m 55s title (the last listed): chapters 1 to 3 play
    // 166.32 + 128.88 + 135.2 s, 430.4 s of 25 frames each.
    const auto run = cli({"--title", kDvd + "shadok1", "--chapters", "1-3", "--target", "cd700",
                          "--container", "avi", "--audio", "lpcm:2:48000:16", "--sheet"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(lineWith(run.out, "frames: "), "frames: 10760");
    EXPECT_NE(run.out.find("chapters 1-3 of title 9 of "), std::string::npos) << run.out;
    // The same chapters as one: the whole of chapter 2.
    const auto one = cli({"--title", kDvd + "shadok1:9", "--chapters", "2", "--target", "cd700",
                          "--container", "avi", "--sheet"});
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(lineWith(one.out, "frames: "), "frames: 3222");
}

class CliPlanFiles : public test::TempFolderTest {};

TEST_F(CliPlanFiles, ATitleInAFolderWithAnOddNameIsReadAndShownEscaped) {
    // A folder name that is not UTF-8 (Windows-1252 "Café", or accented and
    // Cyrillic letters on Windows), holding a disc's title files.
    fs::create_directories(dir / "VIDEO_TS");
    for (const auto& e : fs::directory_iterator(kDvd + "dvd1/VIDEO_TS")) {
        fs::copy_file(e.path(), dir / "VIDEO_TS" / e.path().filename());
    }
    const std::string disc = pathToBytes(dir.make_preferred());
    const auto run =
        cli({"--title", disc + ":3", "--target", "cd700", "--container", "avi", "--sheet"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("(0h 01m 05s)"), std::string::npos);
#ifndef _WIN32
    // Its byte that is not UTF-8 is shown as an escape.
    EXPECT_NE(run.out.find("Caf\\xe9 Film"), std::string::npos) << run.out;
#endif
    for (const std::string& line : linesOf(run.out)) {
        EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char c) {
            return c >= 0 && c < 0x20;
        })) << line;
    }
}

} // namespace
} // namespace kelm
