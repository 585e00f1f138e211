// Runs the built kelmcalc-cli and checks its output and exit status.
#include "tests/data/framecases.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct CliRun {
    int status;
    std::string out;
};

// Arguments are passed through the shell; the cases quote their own.
CliRun runCli(const std::string& args, bool withStderr = false) {
    const std::string command =
        std::string(KELM_CLI_PATH) + " " + args + (withStderr ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {-1, {}};
    }
    std::string out;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        out += buffer.data();
    }
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

struct CliCase {
    const char* args;
    int status;
    const char* out;
};

void PrintTo(const CliCase& c, std::ostream* os) {
    *os << c.args;
}

class CliBitrate : public testing::TestWithParam<CliCase> {};

TEST_P(CliBitrate, PrintsTheResultPanelText) {
    const CliRun run = runCli(GetParam().args);
    EXPECT_EQ(run.status, GetParam().status) << GetParam().args;
    EXPECT_EQ(run.out, GetParam().out) << GetParam().args;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, CliBitrate,
    testing::Values(
        CliCase{"bitrate --time '1h 45m 30s' --audio 128", 0, "756\n"},
        CliCase{"bitrate --time '2h 05m 10s' --cds 2 --audio 192", 0, "1299\n"},
        CliCase{"bitrate --time 90 --audio 128", 0, "-111\n"},
        CliCase{"bitrate --method dezara --time '1h 45m 30s' --size 650", 0, "726\n"},
        CliCase{"bitrate --method dezara --time '1h 45m 01s' --audio 128", 0, "858\n"},
        CliCase{"bitrate --method dezara --time '1h 45m 30s' --cds 2", 0, "3076\n"},
        CliCase{"bitrate --method dezara --time '2h 05m 10s' --cds 2 --audio 128", 0, "1563\n"},
        CliCase{"bitrate --method dezara --time '1h 25m 00s' --size 800 --audio 128 "
                "--format 16:9 --movement 1 --brightness 5",
                0, "1489\n"},
        CliCase{"bitrate --method dezara --time '3h 00m 00s' --cds 2 --audio 128 --movement 1 "
                "--brightness 5",
                0, "915\n"},
        CliCase{"bitrate --method dezara --time '0h 30m 00s' --cds 3 --audio 64", 0, "10000\n"},
        CliCase{"bitrate --time '2h 05m 10s' --cds '$2' --audio 192", 0, "1299\n"},
        CliCase{"bitrate --time '2h 05m 10s' --cds ' 2' --audio 192", 0, "1299\n"},
        // bad field values and no running time: nothing on standard output
        CliCase{"bitrate --time 1:00 --cds 2.5", 1, ""},
        CliCase{"bitrate --time 1:00 --size ''", 1, ""},
        CliCase{"bitrate --method dezara --time 1:00 --width wide", 1, ""},
        CliCase{"bitrate --time abc", 1, ""}, CliCase{"bitrate --time ''", 1, ""},
        CliCase{"bitrate --time 99999999999", 1, ""},
        CliCase{"bitrate --time 1193046:28:16", 1, ""},
        // usage
        CliCase{"", 2, ""}, CliCase{"bitrate", 2, ""},
        CliCase{"bitrate --time 1 --method vbr", 2, ""},
        CliCase{"bitrate --time 1 --movement 6", 2, ""}, CliCase{"bitrate --time 1 --bogus", 2, ""},
        CliCase{"frobnicate", 2, ""}),
    [](const testing::TestParamInfo<CliCase>& info) {
        return "case" + std::to_string(info.index);
    });

TEST(CliFrame, SharedCases) {
    for (const kelm::test::FrameCase& c : kelm::test::kFrameCases) {
        const std::string args = std::string("frame --film-width '") + c.msx + "' --film-height '" +
                                 c.msy + "' --display-width '" + c.osx + "' --percent '" + c.pg +
                                 "'";
        const CliRun plain = runCli(args);
        const CliRun rule = runCli(args + " --rule");
        if (c.res2 == nullptr) {
            EXPECT_EQ(plain.status, 1) << args;
            EXPECT_EQ(plain.out, "") << args;
            EXPECT_EQ(rule.status, 1) << args;
            continue;
        }
        EXPECT_EQ(plain.status, 0) << args;
        EXPECT_EQ(plain.out, std::string(c.res2) + "\n") << args;
        EXPECT_EQ(rule.out, std::string(c.res2) + "\n" + c.res3 + "\n") << args;
    }
}

TEST(CliFrame, DefaultsAndUsage) {
    EXPECT_EQ(runCli("frame --film-width 720 --film-height 576").out, "600 x 432\n");
    EXPECT_EQ(runCli("frame --film-width 720").status, 2);
    const CliRun bad = runCli("frame --film-width '' --film-height 576", true);
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.out.find("--film-width"), std::string::npos) << bad.out;
}

TEST(CliTitles, FilesAndFolders) {
    const std::string dvd = std::string("'") + KELM_TEST_DATA + "/dvd/";
    const std::pair<std::string, std::string> cases[] = {
        {"dvd1/VIDEO_TS/VTS_01_0.IFO'",
         "0h 00m 05s\n0h 01m 05s\n0h 02m 05s\nselected: 0h 02m 05s\npicture: 720 x 576\n"},
        {"dvd1/VIDEO_TS/VTS_02_0.IFO'", "0h 00m 12s\nselected: 0h 00m 12s\npicture: 352 x 288\n"},
        {"dvd2/VIDEO_TS/VTS_01_0.IFO'", "0h 00m 07s\nselected: 0h 00m 07s\npicture: 720 x 480\n"},
        {"shadok1/VIDEO_TS/VTS_08_0.IFO'",
         "2h 03m 55s\nselected: 2h 03m 55s\npicture: 720 x 576\n"},
        // A folder: every title file, gathered; the picture of the last file.
        {"dvd1/VIDEO_TS'", "0h 00m 05s\n0h 00m 12s\n0h 01m 05s\n0h 02m 05s\n"
                           "selected: 0h 02m 05s\npicture: 352 x 288\n"},
        {"shadok1/VIDEO_TS'", "0h 00m 01s\n0h 00m 01s\n0h 00m 01s\n0h 00m 01s\n0h 00m 04s\n"
                              "0h 00m 06s\n0h 00m 07s\n0h 00m 08s\n2h 03m 55s\n"
                              "selected: 2h 03m 55s\npicture: 720 x 576\n"},
    };
    for (const auto& [path, expected] : cases) {
        const CliRun run = runCli("titles " + dvd + path);
        EXPECT_EQ(run.status, 0) << path;
        EXPECT_EQ(run.out, expected) << path;
    }
    EXPECT_EQ(runCli("titles " + dvd + "missing.IFO'").status, 1);
    EXPECT_EQ(runCli("titles " + dvd + "dvd1/VIDEO_TS/VIDEO_TS.IFO'").status, 1);
    EXPECT_EQ(runCli("titles").status, 2);
}

TEST(CliScan, FoldersInSearchOrder) {
    const std::string dvd = std::string(KELM_TEST_DATA) + "/dvd/";
    const CliRun one = runCli("scan '" + dvd + "'");
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(one.out, ""); // the discs' folders are two levels down
    const CliRun two = runCli("scan '" + dvd + "' --depth 2");
    EXPECT_EQ(two.out,
              dvd + "dvd1/VIDEO_TS/\n" + dvd + "dvd2/VIDEO_TS/\n" + dvd + "shadok1/VIDEO_TS/\n");
    EXPECT_EQ(runCli("scan '" + dvd + "' --depth -1").out, two.out);
    const CliRun bad = runCli("scan '" + dvd + "dvd1/VIDEO_TS' --depth abc", true);
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "kelmcalc-cli: --depth: 'abc' is not a valid integer value\n");
    EXPECT_EQ(runCli("scan").status, 2);
}

TEST(CliMessages, NameTheFieldOnStandardError) {
    const CliRun bad = runCli("bitrate --time 1:00 --cds 2.5", true);
    EXPECT_NE(bad.out.find("--cds"), std::string::npos) << bad.out;
    EXPECT_NE(bad.out.find("'2.5' is not a valid integer value"), std::string::npos) << bad.out;

    const CliRun noTime = runCli("bitrate --time abc", true);
    EXPECT_NE(noTime.out.find("--time"), std::string::npos) << noTime.out;

    const CliRun usage = runCli("bitrate", true);
    EXPECT_NE(usage.out.find("usage:"), std::string::npos) << usage.out;
}

TEST(CliMessages, HelpAndVersion) {
    const CliRun help = runCli("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("bitrate"), std::string::npos);
    const CliRun bitrateHelp = runCli("bitrate --help");
    EXPECT_EQ(bitrateHelp.status, 0);
    EXPECT_NE(bitrateHelp.out.find("--brightness"), std::string::npos);
    const CliRun version = runCli("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find("SIX.1a"), std::string::npos);
}

} // namespace
