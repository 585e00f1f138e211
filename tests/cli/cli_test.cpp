// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built kelmcalc-cli with argument vectors (no shell) and checks its
// output, messages and exit status.
#include "cli/escape.h"
#include "platform/pathtext.h"
#include "tests/data/bitratecases.h"
#include "tests/data/framecases.h"
#include "tests/support/dvdimages.h"
#include "tests/support/ifofile.h"
#include "tests/support/otheruser.h"
#include "tests/support/outputlines.h"
#include "tests/support/process.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace kelm {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

test::ProcessResult cli(const Args& args) {
    return test::runProcess(KELM_CLI_PATH, args);
}

const std::string kDvd = std::string(KELM_TEST_DATA) + "/dvd/";

Args exampleArgs(const test::BitrateCase& c) {
    const char* formats[] = {"1:1", "4:3", "16:9"};
    Args args{"bitrate", "--time", c.time, "--cds", c.cds, "--size", c.size, "--audio", c.audio};
    if (c.dezara) {
        args.insert(args.end(), {"--method", "dezara", "--format", formats[c.format], "--movement",
                                 std::to_string(c.movement + 1), "--brightness",
                                 std::to_string(c.brightness + 1)});
    }
    return args;
}

TEST(CliBitrate, WorkedExamples) {
    for (const test::BitrateCase& c : test::kBitrateCases) {
        const auto run = cli(exampleArgs(c));
        EXPECT_EQ(run.status, 0) << c.name << run.err;
        EXPECT_EQ(run.out, std::to_string(c.result) + "\n") << c.name;
    }
}

using test::linesOf;
using test::lineWith;

TEST(CliBitrate, SheetFollowsTheResultLineOfEveryExample) {
    for (const test::BitrateCase& c : test::kBitrateCases) {
        Args args = exampleArgs(c);
        args.push_back("--sheet");
        const auto run = cli(args);
        EXPECT_EQ(run.status, 0) << c.name << run.err;
        ASSERT_TRUE(run.out.starts_with(std::to_string(c.result) + "\n")) << c.name;
        EXPECT_EQ(lineWith(run.out, "result: "), "result: " + std::to_string(c.result) + " kbit/s")
            << c.name;
        EXPECT_FALSE(lineWith(run.out, "file size: ").empty()) << c.name;
        EXPECT_FALSE(lineWith(run.out, "capacity: ").empty()) << c.name;
        const std::string fits = lineWith(run.out, "fits: ");
        EXPECT_TRUE(fits == "fits: yes" || fits == "fits: no") << c.name << ": " << fits;
    }
}

TEST(CliBitrate, SheetLinesForScripts) {
    struct Case {
        Args args;
        std::string fileSize;
        std::string capacity;
        std::string fits;
    };
    const Args cbr{"bitrate", "--time", "1h 45m 30s", "--audio", "128", "--sheet"};
    const Args dezara{"bitrate",    "--method", "dezara", "--time",
                      "1h 45m 01s", "--audio",  "128",    "--sheet"};
    const auto with = [](Args args, std::initializer_list<std::string> more) {
        args.insert(args.end(), more);
        return args;
    };
    const Case cases[] = {
        {cbr, "file size: 703414920 bytes", "capacity: 737280000 bytes (1 x 737280000)",
         "fits: yes"},
        {with(cbr, {"--frame-rate", "29.97"}), "file size: 704169984 bytes",
         "capacity: 737280000 bytes (1 x 737280000)", "fits: yes"},
        {with(cbr, {"--frame-rate=25", "--cds", "2", "--size", "650"}),
         "file size: 1303182420 bytes", "capacity: 1363968000 bytes (2 x 681984000)", "fits: yes"},
        {dezara, "file size: 780530074 bytes", "capacity: 737280000 bytes (1 x 737280000)",
         "fits: no"},
        // A size that is no CD-R's holds what the formula counts, and the
        // container's chunks do not fit in it.
        {{"bitrate", "--time", "4h 20m 25s", "--size", "666", "--audio", "128", "--sheet"},
         "file size: 673812500 bytes",
         "capacity: 666000000 bytes (1 x 666000000)",
         "fits: no"},
    };
    for (const Case& c : cases) {
        const auto run = cli(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(lineWith(run.out, "file size: "), c.fileSize) << run.out;
        EXPECT_EQ(lineWith(run.out, "capacity: "), c.capacity) << run.out;
        EXPECT_EQ(lineWith(run.out, "fits: "), c.fits) << run.out;
    }
}

TEST(CliBitrate, SheetSaysWhereTheFrameRateCameFrom) {
    struct Case {
        Args more;
        std::string line;
    };
    const Case cases[] = {
        {{}, "frame rate: 25 fps (PAL), assumed: the running time did not come from a title file"},
        {{"--frame-rate", "25"}, "frame rate: 25 fps (PAL), as given"},
        {{"--frame-rate", "29.97"}, "frame rate: 30000/1001 = 29.97 fps (NTSC), as given"},
    };
    for (const Case& c : cases) {
        Args args{"bitrate", "--time", "1:00:00", "--sheet"};
        args.insert(args.end(), c.more.begin(), c.more.end());
        const auto run = cli(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(lineWith(run.out, "frame rate: "), c.line) << run.out;
    }
    // Without --sheet the rate changes nothing.
    const auto plain = cli({"bitrate", "--time", "1:00:00", "--frame-rate", "29.97"});
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.out, "1459\n");
}

struct CliCase {
    Args args;
    int status;
    std::string out;
    std::string errHas; // a part of the message, when one is expected
};

void PrintTo(const CliCase& c, std::ostream* os) {
    for (const std::string& a : c.args) {
        *os << "[" << a << "] ";
    }
}

class CliCases : public testing::TestWithParam<CliCase> {};

TEST_P(CliCases, StatusOutputAndMessage) {
    const CliCase& c = GetParam();
    const auto run = cli(c.args);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.out, c.out);
    EXPECT_NE(run.err.find(c.errHas), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Bitrate, CliCases,
    testing::Values(
        // defaults are the window's first-start values: 1 CD of 700 MB, audio 96
        CliCase{{"bitrate", "--time", "1h 45m 30s"}, 0, "788\n", ""},
        CliCase{
            {"bitrate", "--time", "2h 05m 10s", "--cds", "$2", "--audio", "192"}, 0, "1299\n", ""},
        CliCase{
            {"bitrate", "--time", "2h 05m 10s", "--cds", " 2", "--audio", "192"}, 0, "1299\n", ""},
        // bad field values and no running time: nothing on standard output
        CliCase{{"bitrate", "--time", "1:00", "--cds", "2.5"},
                1,
                "",
                "--cds: '2.5' is not a valid integer value"},
        CliCase{{"bitrate", "--time", "1:00", "--size", ""}, 1, "", "--size: ''"},
        CliCase{{"bitrate", "--method", "dezara", "--time", "1:00", "--width", "wide"},
                1,
                "",
                "--width"},
        CliCase{{"bitrate", "--time", "abc"}, 1, "", "--time"},
        CliCase{{"bitrate", "--time", ""}, 1, "", "--time"},
        CliCase{{"bitrate", "--time", "99999999999"}, 1, "", "--time"},
        CliCase{{"bitrate", "--time", "1193046:28:16"}, 1, "", "no result in range"},
        // An empty value after "=" is the empty text, and takes nothing after it.
        CliCase{{"bitrate", "--time", "1:00", "--cds="}, 1, "", "--cds: '' is not a valid"},
        CliCase{{"bitrate", "--time", "1:00", "--cds", ""}, 1, "", "--cds: '' is not a valid"},
        CliCase{{"bitrate", "--time", "1:00", "--cds=", "--size=700"},
                1,
                "",
                "--cds: '' is not a valid"},
        CliCase{{"bitrate", "--time=", "--cds=2"}, 1, "", "--time: '' gives no running time"},
        CliCase{{"bitrate", "--time=1:00", "--cds=2"}, 0, "3015\n", ""},
        // the sheet: nothing on standard output when there is no sheet
        CliCase{{"bitrate", "--time", "1:00", "--cds", "2.5", "--sheet"},
                1,
                "",
                "--cds: '2.5' is not a valid integer value"},
        CliCase{{"bitrate", "--time", "abc", "--sheet"}, 1, "", "--time"},
        CliCase{{"bitrate", "--time", "1:00:00", "--cds", "2147483647", "--size", "2147483647",
                 "--sheet"},
                1,
                "",
                "beyond 64-bit byte counts"},
        CliCase{{"bitrate", "--time", "1", "--frame-rate", "30"}, 2, "", "--frame-rate"},
        CliCase{{"bitrate", "--time", "1", "--frame-rate", "29.970"}, 2, "", "--frame-rate"},
        CliCase{{"bitrate", "--time", "1", "--frame-rate="}, 2, "", "--frame-rate"},
        // usage
        CliCase{{}, 2, "", "usage:"}, CliCase{{"bitrate"}, 2, "", "usage:"},
        CliCase{{"bitrate", "--time", "1", "--method", "vbr"}, 2, "", ""},
        CliCase{{"bitrate", "--time", "1", "--movement", "6"}, 2, "", ""},
        CliCase{{"bitrate", "--time", "1", "--bogus"}, 2, "", ""},
        // "/time" is never an option, on any host
        CliCase{{"bitrate", "/time", "1:00:00"}, 2, "", ""}, CliCase{{"frobnicate"}, 2, "", ""},
        // An unknown option is named before a missing or a bad value.
        CliCase{{"bitrate", "--cds", "2"}, 2, "", "--time is required"},
        CliCase{{"bitrate", "-t", "1:30"}, 2, "", "not expected: -t 1:30\n"},
        CliCase{{"bitrate", "--tme=1:30"}, 2, "", "not expected: --tme=1:30\n"},
        CliCase{{"bitrate", "--method", "vbr", "--bogus"}, 2, "", "not expected: --bogus\n"},
        CliCase{{"-x", "bitrate"}, 2, "", "not expected: -x\n"},
        CliCase{{"frame", "--film-width", "720", "--hieght", "576"},
                2,
                "",
                "not expected: --hieght 576\n"},
        CliCase{{"titles", "-r"}, 2, "", "not expected: -r\n"},
        CliCase{{"scan", "--deep"}, 2, "", "not expected: --deep\n"}));

TEST(CliFrame, SharedCases) {
    for (const test::FrameCase& c : test::kFrameCases) {
        const Args args{"frame", "--film-width", c.msx, "--film-height", c.msy, "--display-width",
                        c.osx,   "--percent",    c.pg};
        const auto plain = cli(args);
        Args withRule = args;
        withRule.push_back("--rule");
        const auto rule = cli(withRule);
        if (c.res2 == nullptr) {
            EXPECT_EQ(plain.status, 1) << c.msx << " " << c.pg;
            EXPECT_EQ(plain.out, "");
            EXPECT_EQ(rule.status, 1);
            continue;
        }
        EXPECT_EQ(plain.status, 0);
        EXPECT_EQ(plain.out, std::string(c.res2) + "\n");
        EXPECT_EQ(rule.out, std::string(c.res2) + "\n" + c.res3 + "\n");
    }
}

TEST(CliFrame, DefaultsAndUsage) {
    EXPECT_EQ(cli({"frame", "--film-width", "720", "--film-height", "576"}).out, "600 x 432\n");
    EXPECT_EQ(cli({"frame", "--film-width", "720"}).status, 2);
    const auto bad = cli({"frame", "--film-width=", "--film-height", "576"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("--film-width"), std::string::npos) << bad.err;
}

TEST(CliTitles, FilesAndFolders) {
    const std::pair<std::string, std::string> cases[] = {
        {"dvd1/VIDEO_TS/VTS_01_0.IFO",
         "0h 00m 05s\n0h 01m 05s\n0h 02m 05s\nselected: 0h 02m 05s\npicture: 720 x 576\n"},
        {"dvd1/VIDEO_TS/VTS_02_0.IFO", "0h 00m 12s\nselected: 0h 00m 12s\npicture: 352 x 288\n"},
        {"dvd2/VIDEO_TS/VTS_01_0.IFO", "0h 00m 07s\nselected: 0h 00m 07s\npicture: 720 x 480\n"},
        {"shadok1/VIDEO_TS/VTS_08_0.IFO", "2h 03m 55s\nselected: 2h 03m 55s\npicture: 720 x 576\n"},
        // A folder: every title file, gathered; the picture of the last file.
        {"dvd1/VIDEO_TS", "0h 00m 05s\n0h 00m 12s\n0h 01m 05s\n0h 02m 05s\n"
                          "selected: 0h 02m 05s\npicture: 352 x 288\n"},
        {"shadok1/VIDEO_TS", "0h 00m 01s\n0h 00m 01s\n0h 00m 01s\n0h 00m 01s\n0h 00m 04s\n"
                             "0h 00m 06s\n0h 00m 07s\n0h 00m 08s\n2h 03m 55s\n"
                             "selected: 2h 03m 55s\npicture: 720 x 576\n"},
    };
    for (const auto& [path, expected] : cases) {
        const auto run = cli({"titles", kDvd + path});
        EXPECT_EQ(run.status, 0) << path << run.err;
        EXPECT_EQ(run.out, expected) << path;
    }
    EXPECT_EQ(cli({"titles", kDvd + "missing.IFO"}).status, 1);
    EXPECT_EQ(cli({"titles", kDvd + "dvd1/VIDEO_TS/VIDEO_TS.IFO"}).status, 1);
    EXPECT_EQ(cli({"titles"}).status, 2);
}

class CliFiles : public test::TempFolderTest {
protected:
    // A copy of a fixture disc's title files in `folder` below the test folder.
    std::string putDisc(const fs::path& folder, const char* disc) {
        fs::create_directories(dir / folder);
        for (const auto& e : fs::directory_iterator(kDvd + disc + "/VIDEO_TS")) {
            fs::copy_file(e.path(), dir / folder / e.path().filename());
        }
        return withSeparator(pathToBytes((dir / folder).make_preferred()));
    }
    std::string at(const fs::path& p) const { return pathToBytes((dir / p).make_preferred()); }
};

TEST_F(CliFiles, NamesTravelAsTheirBytes) {
    const fs::path odd = test::oddFolderName();
    const std::string found = putDisc(odd / "VIDEO_TS", "dvd1");
#ifndef _WIN32
    // A title file whose name is not UTF-8 counts like any other.
    fs::rename(dir / odd / "VIDEO_TS" / "VTS_02_0.IFO", dir / odd / "VIDEO_TS" /
                                                            "VTS_\xe9"
                                                            "2_0.IFO");
#endif
    const auto titles = cli({"titles", at(odd / "VIDEO_TS")});
    EXPECT_EQ(titles.status, 0) << titles.err;
    EXPECT_EQ(titles.out, "0h 00m 05s\n0h 00m 12s\n0h 01m 05s\n0h 02m 05s\n"
                          "selected: 0h 02m 05s\npicture: 352 x 288\n");
    const auto raw = cli({"scan", at(""), "--depth", "2", "--null"});
    EXPECT_EQ(raw.out, found + std::string(1, '\0'));
}

TEST_F(CliFiles, TitlesOfADvdImageAreThoseOfItsFolder) {
    if (test::testImageFolder().empty()) {
        GTEST_SKIP() << "the build made no test images (genisoimage was not installed)";
    }
    for (const std::string disc : {"dvd1", "shadok1"}) {
        const auto fromFolder = cli({"titles", kDvd + disc + "/VIDEO_TS"});
        // With UDF, named in upper case; ISO 9660 alone.
        for (const auto& [made, name] : {std::pair{disc + ".iso", disc + ".ISO"},
                                         std::pair{disc + "-iso9660.iso", disc + "-iso9660.iso"}}) {
            fs::copy_file(test::testImage(made), dir / name);
            const auto fromImage = cli({"titles", at(name)});
            EXPECT_EQ(fromImage.status, 0) << fromImage.err;
            EXPECT_EQ(fromImage.out, fromFolder.out) << name;
        }
    }
    put("junk.iso", "not an image");
    const auto junk = cli({"titles", at("junk.iso")});
    EXPECT_EQ(junk.status, 1);
    EXPECT_NE(junk.err.find("no titles in"), std::string::npos) << junk.err;
}

// dvd1's image cut short in its last title file.
std::string cutImage() {
    std::string bytes = test::fileBytes(test::testImage("dvd1.iso"));
    bytes.resize(bytes.find(test::fileBytes(kDvd + "dvd1/VIDEO_TS/VTS_02_0.IFO")) + 2048);
    return bytes;
}

TEST_F(CliFiles, ADamagedImageIsNamedWithWhatIsWrong) {
    if (test::testImageFolder().empty()) {
        GTEST_SKIP() << "the build made no test images (genisoimage was not installed)";
    }
#ifdef _WIN32
    const char* name = "Cut short.iso";
#else
    const char* name = "Cut\nshort.iso";
#endif
    put(name, cutImage());
    const std::string image = at(name);
    const auto run = cli({"titles", image});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "kelmcalc-cli: PATH: '" + cli::escapedName(image) +
                           "' is a damaged DVD image: the file VTS_02_0.IFO lies beyond the end "
                           "of the image\n");
}

TEST_F(CliFiles, TitlesOfADiscsOwnFolderAreThoseOfItsVideoTsFolder) {
    EXPECT_EQ(cli({"titles", kDvd + "dvd1"}).out, cli({"titles", kDvd + "dvd1/VIDEO_TS"}).out);
    putDisc("disc/video_ts", "dvd2");
    const auto lower = cli({"titles", at("disc")});
    EXPECT_EQ(lower.status, 0) << lower.err;
    EXPECT_EQ(lower.out, "0h 00m 07s\nselected: 0h 00m 07s\npicture: 720 x 480\n");
    fs::create_directories(dir / "nothing/AUDIO_TS");
    EXPECT_EQ(cli({"titles", at("nothing")}).status, 1);
}

TEST_F(CliFiles, ScanAndDiscoverFindSavedImages) {
    if (test::testImageFolder().empty()) {
        GTEST_SKIP() << "the build made no test images (genisoimage was not installed)";
    }
    using cli::escapedName;
    fs::create_directories(dir / "saved");
    fs::copy_file(test::testImage("dvd1.iso"), dir / "saved" / "a.iso");
    const std::string folder = putDisc("saved/b/VIDEO_TS", "dvd2");
    put("saved/c.ISO", cutImage());
    put("saved/.hidden.iso", "");
    const std::string a = at("saved/a.iso");
    const std::string c = at("saved/c.ISO");
    const auto scan = cli({"scan", at("saved"), "--depth", "2"});
    EXPECT_EQ(scan.status, 0);
    EXPECT_EQ(scan.out, escapedName(a) + "\n" + escapedName(folder) + "\n" + escapedName(c) + "\n");
    EXPECT_EQ(cli({"scan", at("saved"), "--depth", "0", "-0"}).out,
              a + std::string(1, '\0') + c + std::string(1, '\0'));

    const auto all = cli({"discover", "--no-drives", "--start", at("saved"), "--depth", "2"});
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.out, "found: " + escapedName(a) + "\nfound: " + escapedName(folder) +
                           "\nfound: " + escapedName(c) + "\nask: yes\n");
    // A single image is loaded; a damaged one is told, after what was done.
    fs::remove_all(dir / "saved" / "b");
    fs::rename(dir / "saved" / "c.ISO", dir / "c.ISO");
    const auto one = cli({"discover", "--no-drives", "--start", at("saved")});
    EXPECT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out, "found: " + escapedName(a) + "\nload: " + escapedName(a) +
                           "\nselected: 0h 02m 05s\nask: no\n");
    const std::string moved = at("c.ISO");
    const auto damaged =
        cli({"discover", "--drive", at(""), "--start", at("saved"), "--depth", "0"});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_EQ(damaged.out, "found: " + escapedName(a) + "\nload: " + escapedName(a) +
                               "\nselected: 0h 02m 05s\nask: no\n");
    EXPECT_EQ(damaged.err, "kelmcalc-cli: '" + escapedName(moved) +
                               "' is a damaged DVD image: the file VTS_02_0.IFO lies beyond the "
                               "end of the image\n");
}

// One title set of 65,535 titles linked under 240 names, as a folder and as
// images: refused with a message, nothing listed, whatever reads it.
TEST_F(CliFiles, ATitleSetUnderManyNamesIsRefusedWithAMessage) {
    if (const std::string why = test::makeLinkedTitleSets(dir / "linked/VIDEO_TS"); !why.empty()) {
        GTEST_SKIP() << why;
    }
    const std::string tail = " holds more than 65535 titles, more than any DVD; none were loaded\n";
    std::vector<std::string> sources{withSeparator(at("linked/VIDEO_TS"))};
#ifndef _WIN32
    if (fs::exists(test::kGenisoimage)) {
        fs::create_directories(dir / "saved");
        for (const bool udf : {true, false}) {
            const fs::path image = udf ? dir / "udf.iso" : dir / "saved/iso9660.iso";
            ASSERT_TRUE(test::makeImage(dir / "linked", image, udf));
            sources.push_back(pathToBytes(image));
        }
        // Found at start-up, the single find is loaded and refused.
        const auto run = cli({"discover", "--no-drives", "--start", at("saved"), "--depth", "0"});
        const std::string image = cli::escapedName(sources.back());
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "found: " + image + "\nload: " + image + "\nask: no\n");
        EXPECT_EQ(run.err, "kelmcalc-cli: '" + image + "'" + tail);
    }
#endif
    for (const std::string& source : sources) {
        const auto run = cli({"titles", source});
        EXPECT_EQ(run.status, 1) << source;
        EXPECT_EQ(run.out, "") << source;
        EXPECT_EQ(run.err, "kelmcalc-cli: PATH: '" + cli::escapedName(source) + "'" + tail);
    }
}

// A title file that cannot be read is named after what the others hold is
// listed, and the status is 1; alone, it is named and nothing is listed.
TEST_F(CliFiles, AFileThatCannotBeReadIsNamedAfterWhatWasRead) {
    const std::string disc = putDisc("disc", "dvd1");
    const fs::path shut = dir / "disc" / "VTS_01_0.IFO";
    const auto run = [&](const Args& args) {
#ifdef _WIN32
        // Another program holds it open without sharing.
        const HANDLE held = CreateFileW(shut.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        const auto result = cli(args);
        CloseHandle(held);
        return std::optional(result);
#else
        test::openTheWay(top, dir / "disc");
        fs::permissions(shut, fs::perms::none);
        return test::runAsPlayer(KELM_CLI_PATH, args);
#endif
    };
#ifdef _WIN32
    const std::string reason = "another program holds it open";
#else
    const std::string reason = "permission denied";
#endif
    const std::string named = "kelmcalc-cli: PATH: '" + cli::escapedName(at("disc/VTS_01_0.IFO")) +
                              "' cannot be read: " + reason + "\n";
    const auto folder = run({"titles", disc});
    if (!folder) {
        GTEST_SKIP() << "no way to play another user (setpriv is missing)";
    }
    EXPECT_EQ(folder->status, 1);
    EXPECT_EQ(folder->out, "0h 00m 12s\nselected: 0h 00m 12s\npicture: 352 x 288\n");
    EXPECT_EQ(folder->err, named);
    const auto file = run({"titles", at("disc/VTS_01_0.IFO")});
    EXPECT_EQ(file->status, 1);
    EXPECT_EQ(file->out, "");
    EXPECT_EQ(file->err, named);
}

#if !defined(_WIN32) && !defined(__SANITIZE_ADDRESS__)
// Memory that runs out is said, with status 1: the command starts within
// 10 MB of address space, and 65,535 titles need more.
TEST_F(CliFiles, MemoryRunningOutIsSaid) {
    const std::string prlimit = "/usr/bin/prlimit";
    if (!fs::exists(prlimit)) {
        GTEST_SKIP() << "util-linux's prlimit is missing";
    }
    std::vector<std::array<int, 3>> many(65535, {1, 30, 0});
    put("VTS_01_0.IFO", test::makeIfo(many));
    const auto run = test::runProcess(prlimit, {"--as=" + std::to_string(10 * 1024 * 1024),
                                                KELM_CLI_PATH, "titles", at("VTS_01_0.IFO")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "kelmcalc-cli: out of memory\n");
}
#endif

#ifndef _WIN32
// A FIFO, a device, links in a loop or a folder without permission say so,
// never "no titles" or "does not exist"; scan and discover stop at a folder
// they cannot list.
TEST_F(CliFiles, PathsThatAreNoTitleFilesSaySo) {
    ASSERT_EQ(::mkfifo((dir / "fifo.iso").c_str(), 0644), 0);
    fs::create_symlink("loop2", dir / "loop1");
    fs::create_symlink("loop1", dir / "loop2");
    fs::create_directories(dir / "shut");
    const std::string fifo = cli::escapedName(at("fifo.iso"));
    const std::string loop = cli::escapedName(at("loop1"));
    const std::string shut = cli::escapedName(at("shut"));
    const std::string inShut = cli::escapedName(at("shut/VTS_01_0.IFO"));
    const std::pair<Args, std::string> cases[] = {
        {{"titles", at("fifo.iso")},
         "PATH: '" + fifo + "' is a FIFO, not a title file, a folder or a DVD image"},
        {{"titles", "/dev/null"},
         "PATH: '/dev/null' is a device, not a title file, a folder or a DVD image"},
        {{"titles", at("loop1")},
         "PATH: '" + loop + "' cannot be reached: its symbolic links run in a loop"},
        {{"scan", at("loop1")},
         "DIR: '" + loop + "' cannot be reached: its symbolic links run in a loop"},
        {{"scan", at("shut")}, "DIR: '" + shut + "' cannot be listed: permission denied"},
        {{"titles", at("shut")}, "PATH: '" + shut + "' cannot be listed: permission denied"},
        {{"titles", at("shut/VTS_01_0.IFO")},
         "PATH: '" + inShut + "' cannot be reached: permission denied"},
        {{"discover", "--no-drives", "--start", at("shut")},
         "--start: '" + shut + "' cannot be listed: permission denied"},
    };
    test::openTheWay(top, dir);
    fs::permissions(dir / "shut", fs::perms::none);
    for (const auto& [args, message] : cases) {
        const auto run = test::runAsPlayer(KELM_CLI_PATH, args);
        if (!run) {
            GTEST_SKIP() << "no way to play another user (setpriv is missing)";
        }
        EXPECT_EQ(run->status, 1) << message;
        EXPECT_EQ(run->out, "") << message;
        EXPECT_EQ(run->err, "kelmcalc-cli: " + message + "\n");
    }
}
#endif

#ifndef _WIN32
TEST_F(CliFiles, ScanPrintsEveryFolderOnOneLine) {
    const std::string evil = putDisc("evil\n..", "dvd2");
    const std::string esc = putDisc("esc\x1b[31mred", "dvd2");
    const std::string latin = putDisc("Caf\xe9", "dvd2");
    const std::string slash = putDisc("back\\slash", "dvd2");
    // The test's own folder is not UTF-8 either, and is escaped the same way.
    const std::string base = cli::escapedName(withSeparator(at("")));
    const auto run = cli({"scan", at(""), "--depth", "1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, base + "back\\\\slash/\n" + base + "Caf\\xe9/\n" + base +
                           "esc\\x1b[31mred/\n" + base + "evil\\n../\n");
    const auto raw = cli({"scan", at(""), "-0"});
    EXPECT_EQ(raw.out, slash + '\0' + latin + '\0' + esc + '\0' + evil + '\0');
}
#endif

TEST(CliScan, FoldersInSearchOrder) {
    const auto one = cli({"scan", kDvd});
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(one.out, ""); // the discs' folders are two levels down
    const auto two = cli({"scan", kDvd, "--depth", "2"});
    // The folder as given, then the host's separator after every name.
    const std::string sep(1, kPathSeparator);
    const auto found = [&sep](const char* disc) {
        return kDvd + disc + sep + "VIDEO_TS" + sep + "\n";
    };
    EXPECT_EQ(two.out, found("dvd1") + found("dvd2") + found("shadok1"));
    EXPECT_EQ(cli({"scan", kDvd, "--depth", "-1"}).out, two.out);
    const auto bad = cli({"scan", kDvd + "dvd1/VIDEO_TS", "--depth", "abc"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err, "kelmcalc-cli: --depth: 'abc' is not a valid integer value\n");
    EXPECT_EQ(cli({"scan"}).status, 2);
    const auto empty = cli({"scan", ""});
    EXPECT_EQ(empty.status, 1); // not the root folder
    EXPECT_EQ(empty.out, "");
    // A mistyped folder is an error, not "nothing found".
    const auto missing = cli({"scan", kDvd + "dvd9"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "kelmcalc-cli: DIR: '" + kDvd + "dvd9' does not exist\n");
    const auto file = cli({"scan", kDvd + "dvd1/VIDEO_TS/VTS_01_0.IFO", "-0"});
    EXPECT_EQ(file.status, 1);
    EXPECT_EQ(file.out, "");
    EXPECT_EQ(file.err,
              "kelmcalc-cli: DIR: '" + kDvd + "dvd1/VIDEO_TS/VTS_01_0.IFO' is not a folder\n");
}

TEST_F(CliFiles, DiscoverAsTheWindowWouldAtStartUp) {
    using cli::escapedName;
    const std::string d = escapedName(putDisc("d/VIDEO_TS", "dvd2"));
    const std::string two1 = escapedName(putDisc("two/a", "dvd1"));
    const std::string two2 = escapedName(putDisc("two/b", "dvd2"));
    const std::string film = escapedName(putDisc("saved/film", "dvd1"));
    fs::create_directories(dir / "empty");
    struct Case {
        Args args;
        std::string out;
    };
    const Case cases[] = {
        {{"--drive", at("empty"), "--drive", at("d"), "--no-dir"},
         "found: " + d + "\nload: " + d + "\ndrive: " + escapedName(at("d")) +
             "\nselected: 0h 00m 07s\nask: no\n"},
        {{"--drive", at("two"), "--start", at("saved")},
         "found: " + film + "\nload: " + film + "\nselected: 0h 02m 05s\nask: no\n"},
        {{"--drive", at("two"), "--no-dir"},
         "found: " + two1 + "\nfound: " + two2 + "\nask: yes\n"},
        {{"--drive", at("two"), "--start", at("empty")}, "ask: no\n"},
        {{"--no-drives", "--start", at("saved"), "--depth", "0"}, "ask: no\n"},
        {{"--no-drives", "--start", at(""), "--depth", "2"},
         "found: " + d + "\nfound: " + film + "\nfound: " + two1 + "\nfound: " + two2 +
             "\nask: yes\n"},
        {{"--no-drives", "--no-dir"}, "ask: no\n"},
        {{"--no-drives", "--start="}, "ask: no\n"},
    };
    for (const Case& c : cases) {
        Args args{"discover"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto run = cli(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.out) << c.args.back();
    }
    const auto bad = cli({"discover", "--no-drives", "--start", at(""), "--depth", "x"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("--depth: 'x' is not a valid integer value"), std::string::npos);
    // A folder given that is not there is a mistake, not "nothing found".
    const std::string none = escapedName(at("none"));
    const std::pair<Args, std::string> mistyped[] = {
        {{"--no-drives", "--start", at("none")}, "--start: '" + none + "' does not exist"},
        {{"--drive", at("d"), "--drive", at("none")}, "--drive: '" + none + "' does not exist"},
        {{"--drive", at("d/VIDEO_TS/VTS_01_0.IFO"), "--no-dir"},
         "--drive: '" + escapedName(at("d/VIDEO_TS/VTS_01_0.IFO")) + "' is not a folder"},
    };
    for (const auto& [args, message] : mistyped) {
        Args all{"discover"};
        all.insert(all.end(), args.begin(), args.end());
        const auto run = cli(all);
        EXPECT_EQ(run.status, 1) << message;
        EXPECT_EQ(run.out, "") << message;
        EXPECT_EQ(run.err, "kelmcalc-cli: " + message + "\n");
    }
}

#ifdef _WIN32
TEST(CliMessages, AnArgumentThatIsNoTextIsAnError) {
    const auto run = test::runWithWideArguments(KELM_CLI_PATH, L"titles C:\\x\xD800y");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("argument 2 is not valid text"), std::string::npos) << run.err;
}
#endif

// A message quotes what was typed with its control characters escaped, so a
// value can neither drive the terminal nor make a second line.
TEST(CliMessages, TypedValuesAreQuotedWithTheirControlsEscaped) {
    struct Case {
        Args args;
        int status;
        std::string errHas;
    };
    std::vector<Case> cases = {
        {{"bitrate", "--time", "abc\x1b]0;title\x07"},
         1,
         "--time: 'abc\\x1b]0;title\\x07' gives no running time\n"},
        {{"bitrate", "--time", "1:00", "--cds", "2\x1b[31m"},
         1,
         "--cds: '2\\x1b[31m' is not a valid integer value\n"},
        {{"frame", "--film-width", "7\n20", "--film-height", "576"}, 1, "'7\\n20'"},
        {{"scan", kDvd, "--depth", "1\x7f"}, 1, "--depth: '1\\x7f'"},
        {{"discover", "--no-drives", "--start", kDvd, "--depth", "\r1"}, 1, "'\\r1'"},
        {{"bitrate", "--time", "1", "--method", "v\tbr"}, 2, "v\\tbr not in"},
        {{"bitrate", "--time", "1", "--b\x1bogus"}, 2, "not expected: --b\\x1bogus\n"},
    };
#ifndef _WIN32
    // A value that is not UTF-8 (Windows gives the program UTF-16 only).
    cases.push_back(
        {{"bitrate", "--time", "1:00", "--size", "\xff\xc2\x9b"}, 1, "--size: '\\xff\\xc2\\x9b'"});
#endif
    for (const Case& c : cases) {
        const auto run = cli(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.errHas), std::string::npos) << run.err;
        EXPECT_TRUE(std::all_of(run.err.begin(), run.err.end(), [](char ch) {
            return ch == '\n' || (ch >= ' ' && ch <= '~');
        })) << run.err;
    }
}

TEST(CliMessages, HelpAndVersion) {
    const auto help = cli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("discover"), std::string::npos);
    const auto bitrateHelp = cli({"bitrate", "--help"});
    EXPECT_EQ(bitrateHelp.status, 0);
    EXPECT_NE(bitrateHelp.out.find("--brightness"), std::string::npos);
    const auto version = cli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find("6.1 (Kelm's Calc SIX.1a)"), std::string::npos);
}

} // namespace
} // namespace kelm
