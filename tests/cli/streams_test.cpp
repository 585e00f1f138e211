// SPDX-License-Identifier: GPL-3.0-or-later
// kelmcalc-cli streams: its plain lines, its JSON (read back with
// nlohmann-json and set against the reader, which the core tests judge by
// lsdvd), the same from a folder and from its image, and its errors.
#include "cli/escape.h"
#include "core/dvd/streamtexts.h"
#include "core/dvd/titlesetfiles.h"
#include "platform/pathtext.h"
#include "tests/support/dvdimages.h"
#include "tests/support/ifofile.h"
#include "tests/support/process.h"
#include "tests/support/tempfolder.h"
#include "tests/support/testdvds.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace kelm {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;
using nlohmann::json;

test::ProcessResult cli(const Args& args) {
    return test::runProcess(KELM_CLI_PATH, args);
}

const fs::path kDvd = fs::path(KELM_TEST_DATA) / "dvd";

// On Windows the program writes CR LF.
std::string lines(const std::string& out) {
    std::string text = out;
    std::erase(text, '\r');
    return text;
}

TEST(CliStreams, PlainLinesForPeople) {
    const auto run = cli({"streams", (kDvd / "dvd1").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(lines(run.out),
              "VTS_01_0.IFO\n"
              "  video: PAL 720 x 576, 4:3, MPEG-2, camera\n"
              "  audio 1: AC3 2.0, 48 kHz\n"
              "  title 1: 0h 00m 05s, 0:00:05.000 at 25 fps; audio 1; subtitles none\n"
              "    chapter 1: 0:00:05.000\n"
              "  title 2: 0h 01m 05s, 0:01:05.000 at 25 fps; audio 1; subtitles none\n"
              "    chapter 1: 0:01:05.000\n"
              "  title 3: 0h 02m 05s, 0:02:05.000 at 25 fps; audio 1; subtitles none\n"
              "    chapter 1: 0:02:05.000\n"
              "VTS_02_0.IFO\n"
              "  video: PAL 352 x 288, 4:3, MPEG-2, camera\n"
              "  audio 1: AC3 2.0, 48 kHz\n"
              "  title 1: 0h 00m 12s, 0:00:12.000 at 25 fps; audio 1; subtitles none\n"
              "    chapter 1: 0:00:12.000\n"
              "note: the title files do not give the bitrates of AC3 and DTS audio\n");
}

// Every field of the JSON is what the reader read.
void expectJsonOfReader(const json& doc, const std::vector<TitleSetFile>& sets,
                        const std::string& where) {
    const json& list = doc.at("titleSets");
    ASSERT_EQ(list.size(), sets.size()) << where;
    for (std::size_t s = 0; s < sets.size(); ++s) {
        const json& j = list[s];
        const TitleSetInfo& set = *sets[s].info;
        EXPECT_EQ(j.at("file"), sets[s].name);
        const json& video = j.at("video");
        EXPECT_EQ(video.at("standard"), standardName(set.video.standard));
        EXPECT_EQ(video.at("aspect"), aspectName(set.video.aspect));
        EXPECT_EQ(video.at("width"), set.video.picture.width);
        EXPECT_EQ(video.at("height"), set.video.picture.height);
        EXPECT_EQ(video.at("display"), displayModesToken(set.video.display));
        ASSERT_EQ(j.at("audio").size(), set.audio.size());
        for (std::size_t i = 0; i < set.audio.size(); ++i) {
            const json& a = j.at("audio")[i];
            EXPECT_EQ(a.at("format"), audioFormatToken(set.audio[i].format));
            EXPECT_EQ(a.at("channels"), set.audio[i].channels);
            EXPECT_EQ(a.at("sampleRate"), set.audio[i].sampleRate);
            EXPECT_EQ(a.at("language"), set.audio[i].language);
            EXPECT_EQ(a.at("kind"), audioKindToken(set.audio[i].kind));
        }
        ASSERT_EQ(j.at("subtitles").size(), set.subtitles.size());
        for (std::size_t i = 0; i < set.subtitles.size(); ++i) {
            EXPECT_EQ(j.at("subtitles")[i].at("language"), set.subtitles[i].language);
        }
        ASSERT_EQ(j.at("titles").size(), set.chains.size());
        for (std::size_t t = 0; t < set.chains.size(); ++t) {
            const json& title = j.at("titles")[t];
            const ProgramChain& chain = set.chains[t];
            EXPECT_EQ(title.at("time"),
                      formatTitleTime(chain.time.hours, chain.time.minutes, chain.time.seconds));
            EXPECT_NEAR(title.at("seconds").get<double>(), ticksToSeconds(chain.time.ticks()),
                        0.0005);
            ASSERT_EQ(title.at("chapters").size(), chain.chapters.size());
            for (std::size_t c = 0; c < chain.chapters.size(); ++c) {
                EXPECT_NEAR(title.at("chapters")[c].get<double>(),
                            ticksToSeconds(chain.chapters[c].ticks), 0.0005);
            }
            EXPECT_EQ(title.at("audio").get<std::vector<int>>(), chain.audio);
            EXPECT_EQ(title.at("subtitles").get<std::vector<int>>(), chain.subtitles);
        }
    }
}

TEST(CliStreams, JsonForScriptsFromFoldersAndImages) {
    std::vector<fs::path> paths{kDvd / "dvd1", kDvd / "shadok1/VIDEO_TS",
                                kDvd / "dvd2/VIDEO_TS/VTS_01_0.IFO"};
    const fs::path made = test::testDvdFolder();
    if (!made.empty()) {
        paths.insert(paths.end(), {made / "pal", made / "pal.iso", made / "ntsc.iso"});
    }
    for (const fs::path& path : paths) {
        const auto run = cli({"streams", path.string(), "--json"});
        ASSERT_EQ(run.status, 0) << path << run.err;
        expectJsonOfReader(json::parse(run.out), readTitleSetsAt(path), path.string());
    }
    if (made.empty()) {
        GTEST_SKIP() << "the build authored no test DVDs";
    }
    // A few values as the disc was made, in the documented shape.
    const json pal = json::parse(cli({"streams", (made / "pal.iso").string(), "--json"}).out);
    const json& first = pal["titleSets"][0];
    EXPECT_EQ(first["audio"][1], (json{{"format", "mpeg1"},
                                       {"channels", 2},
                                       {"sampleRate", 48000},
                                       {"language", "de"},
                                       {"kind", "unspecified"}}));
    EXPECT_EQ(first["subtitles"][0], (json{{"language", "fr"}, {"kind", "unspecified"}}));
    EXPECT_EQ(first["titles"][0]["frameRate"], 25);
    EXPECT_EQ(first["titles"][0]["chapters"], (json{1.2, 0.6, 1.2}));
    EXPECT_EQ(pal["titleSets"][1]["audio"][1]["bits"], 16);
    EXPECT_EQ(pal["titleSets"][1]["video"]["display"], "panScanAndLetterbox");
    const json ntsc = json::parse(cli({"streams", (made / "ntsc").string(), "--json"}).out);
    EXPECT_EQ(ntsc["titleSets"][0]["titles"][0]["frameRate"], 29.97);
    EXPECT_EQ(ntsc["titleSets"][0]["audio"][1]["language"], "");
}

TEST(CliStreams, AnImageSaysWhatItsFolderSays) {
    const fs::path made = test::testDvdFolder();
    if (made.empty()) {
        GTEST_SKIP() << "the build authored no test DVDs";
    }
    for (const char* disc : {"pal", "ntsc"}) {
        for (const char* flag : {"", "--json"}) {
            Args folder{"streams", (made / disc).string()};
            Args image{"streams", (made / (std::string(disc) + ".iso")).string()};
            if (*flag != '\0') {
                folder.push_back(flag);
                image.push_back(flag);
            }
            const auto a = cli(folder);
            const auto b = cli(image);
            EXPECT_EQ(a.status, 0) << a.err;
            EXPECT_EQ(a.out, b.out) << disc << flag;
        }
    }
}

class CliStreamFiles : public test::TempFolderTest {
protected:
    std::string at(const fs::path& p) const { return pathToBytes((dir / p).make_preferred()); }
    void copyDisc(const char* disc) {
        fs::copy(kDvd / disc, dir / disc, fs::copy_options::recursive);
    }
};

TEST_F(CliStreamFiles, ADamagedFileIsNamedAndNothingIsWritten) {
    copyDisc("dvd1");
    const fs::path file = dir / "dvd1/VIDEO_TS/VTS_02_0.IFO";
    std::string bytes = test::fileBytes(file);
    bytes[0x202] = 0;
    bytes[0x203] = 9;
    test::writeBytes(file, bytes);
    for (const char* flag : {"", "--json"}) {
        Args args{"streams", at("dvd1")};
        if (*flag != '\0') {
            args.push_back(flag);
        }
        const auto run = cli(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(lines(run.err), "kelmcalc-cli: PATH: 'VTS_02_0.IFO' is a damaged title-set "
                                  "file: its audio stream count 9 is more than 8\n");
    }
}

TEST_F(CliStreamFiles, NothingToDescribe) {
    put("empty/readme.txt", "no title files");
    struct Case {
        std::string path;
        std::string error;
    };
    const Case cases[] = {
        {at("none"), "kelmcalc-cli: PATH: '" + cli::escapedName(at("none")) + "' does not exist\n"},
        {at("empty"),
         "kelmcalc-cli: PATH: no title sets in '" + cli::escapedName(at("empty")) + "'\n"},
    };
    for (const Case& c : cases) {
        const auto run = cli({"streams", c.path});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(lines(run.err), c.error);
    }
    const auto usage = cli({"streams"});
    EXPECT_EQ(usage.status, 2);
    const auto bad = cli({"streams", at("empty"), "--jsn"});
    EXPECT_EQ(bad.status, 2);
}

TEST_F(CliStreamFiles, ADamagedImageIsNamed) {
    if (test::testImageFolder().empty()) {
        GTEST_SKIP() << "the build made no test images";
    }
    std::string bytes = test::fileBytes(test::testImage("dvd1.iso"));
    bytes.resize(bytes.find(test::fileBytes(kDvd / "dvd1/VIDEO_TS/VTS_02_0.IFO")) + 2048);
    put("cut.iso", bytes);
    const auto run = cli({"streams", at("cut.iso")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("' is a damaged DVD image: "), std::string::npos) << run.err;
}

#ifndef _WIN32
// JSON holds text: a name that is no UTF-8 is written with its bytes escaped.
TEST_F(CliStreamFiles, NamesThatAreNoText) {
    copyDisc("dvd2");
    fs::rename(dir / "dvd2/VIDEO_TS/VTS_01_0.IFO", dir / "dvd2/VIDEO_TS/VTS_\xe9_0.IFO");
    const auto run = cli({"streams", at("dvd2"), "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(json::parse(run.out)["titleSets"][0]["file"], "VTS_\\xe9_0.IFO");
    const auto plain = cli({"streams", at("dvd2")});
    EXPECT_EQ(plain.out.substr(0, plain.out.find('\n')), "VTS_\\xe9_0.IFO");
}
#endif

} // namespace
} // namespace kelm
