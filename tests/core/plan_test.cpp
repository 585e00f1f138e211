// SPDX-License-Identifier: GPL-3.0-or-later
// The plan of the whole film: the boundary where one more kbit/s no longer
// fits, for each container, target and number of parts; what fills each
// medium; the tracks, targets and reserves as typed; the hand-off.
#include "core/calc/handoff.h"
#include "core/calc/plan.h"
#include "core/calc/plansheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace kelm {
namespace {

// Shorthand for track texts the test knows are valid. value() throws bad_optional_access on a
// parse failure, so a mistyped text stops the test.
AudioTrack track(const char* text) {
    return parseAudioTrack(text).track.value();
}

// Shorthand for target texts that must parse, with the same throw on failure.
Target target(const char* text) {
    return parseTarget(text).target.value();
}

// Builds a film with the audio and subtitle mix its container allows. Each subtitle entry is a
// byte count: over two parts, 40,000 becomes 20,000 a part. Reserve and videoKbps are left
// untouched, so makePlan chooses the bitrate itself, as the sweep test relies on.
PlanInputs film(Container container, const char* where, std::int32_t parts) {
    PlanInputs in;
    // (3600 + 2700 + 30) s = 6330 s. PartsAreEqual splits that into two halves of 3,165,000 ms,
    // and the hand-off lines start part 2 at 3165 s.
    in.milliseconds = (3600 + 45 * 60 + 30) * 1000;
    in.timeSource = "typed";
    in.container = container;
    in.target = target(where);
    in.parts = parts;
    // Each mix stays within what its container carries. AVI gets one MP3, OpenDML adds AC3 and one
    // subtitle, and Matroska carries two subtitles, one of 2.5 MB.
    switch (container) {
    case Container::Avi:
        in.audio = {track("mp3:128")};
        break;
    case Container::Odml:
        in.audio = {track("mp3:128"), track("ac3:448")};
        in.subtitles = {{40'000}};
        break;
    case Container::Matroska:
        in.audio = {track("ac3:448"), track("aac:96")};
        in.subtitles = {{40'000}, {2'500'000}};
        break;
    case Container::Mp4:
        in.audio = {track("aac:128"), track("ac3:384")};
        in.subtitles = {{55'000}};
        break;
    case Container::Ogg:
        in.audio = {track("vorbis:160"), track("vorbis:96")};
        in.subtitles = {{40'000}};
        break;
    }
    return in;
}

// Each part's medium is exactly filled by its parts: what is counted,
// the reserve and what is left.
void expectFillAddsUp(const PlanPart& p) {
    // The medium is accounted to the byte, so any term that is forgotten or counted twice shows up
    // as a mismatch with capacity.
    const MediumFill& f = p.fill;
    EXPECT_EQ(f.video + f.audio + f.subtitles + f.container + f.fileSystem + f.reserve + f.free,
              f.capacity);
    // The file holds video, audio and container overhead. Subtitles count here only where
    // containerInfo says they go inside; otherwise they lie beside the file and stay out of
    // fileBytes.
    EXPECT_EQ(p.fileBytes,
              p.videoBytes + f.audio + p.container.bytes +
                  (containerInfo(p.load.container).subtitlesInside
                       ? std::accumulate(p.subtitles.begin(), p.subtitles.end(), std::int64_t{0})
                       : 0));
}

// Covers 5 containers × 12 targets × 1, 2 and 3 parts, 180 plans, each with a 1% reserve. For each
// it checks that the chosen bitrate is the largest whole kbit/s that fits.
TEST(Plan, OneMoreKbitNoLongerFitsForEachContainerTargetAndParts) {
    const Container containers[] = {Container::Avi, Container::Odml, Container::Matroska,
                                    Container::Mp4, Container::Ogg};
    const char* targets[] = {"cd650",    "cd700",    "cd800", "cd870", "dvd-r", "dvd+r",
                             "dvd-r-dl", "dvd+r-dl", "fat32", "700MB", "4.7GB", "4GiB"};
    for (const Container c : containers) {
        for (const char* where : targets) {
            for (const std::int32_t parts : {1, 2, 3}) {
                const std::string name =
                    std::string(containerInfo(c).name) + " " + where + " x" + std::to_string(parts);
                PlanInputs in = film(c, where, parts);
                in.reserve = parseReserve("1%").reserve.value();
                const Plan plan = makePlan(in);
                ASSERT_TRUE(plan.computed) << name;
                ASSERT_FALSE(plan.noBitrate) << name;
                EXPECT_TRUE(plan.fits) << name;
                EXPECT_GT(plan.videoKbps, 0) << name;
                EXPECT_EQ(plan.parts.size(), static_cast<std::size_t>(parts)) << name;
                for (const PlanPart& p : plan.parts) {
                    EXPECT_TRUE(p.fits) << name << " part " << p.number;
                    expectFillAddsUp(p);
                }
                // Judged as given, the bitrate fits and one more does not.
                in.videoKbps = plan.videoKbps;
                // Fed back as a given rate, the chosen rate must keep the same verdict. One kbit/s
                // more must overflow some part.
                EXPECT_TRUE(makePlan(in).fits) << name;
                in.videoKbps = plan.videoKbps + 1;
                const Plan over = makePlan(in);
                EXPECT_FALSE(over.fits) << name;
                // nextUp describes that overflow in advance. It must name the first part that
                // fails at the higher rate and the free bytes that part would have.
                ASSERT_TRUE(plan.nextUp) << name;
                // The result of find_if is dereferenced unchecked. This relies on a plan that does
                // not fit having at least one part that does not fit.
                const PlanPart& first = *std::find_if(over.parts.begin(), over.parts.end(),
                                                      [](const PlanPart& p) { return !p.fits; });
                EXPECT_EQ(plan.nextUp->number, first.number) << name;
                EXPECT_EQ(plan.nextUp->freeBytes, first.freeBytes) << name;
            }
        }
    }
}

// A plain AVI is held to kAviRiffLimit bytes, so on a DVD its next step up fails on that file
// limit rather than on the disc. OpenDML on the same disc goes past four times the limit.
TEST(Plan, AnAviOnePlayerReadsStopsAtOneGibibyte) {
    const Plan avi = makePlan(film(Container::Avi, "dvd-r", 1));
    const Plan odml = makePlan(film(Container::Odml, "dvd-r", 1));
    EXPECT_LE(avi.parts[0].fileBytes, kAviRiffLimit);
    EXPECT_TRUE(avi.nextUp->overFileLimit);
    EXPECT_GT(odml.parts[0].fileBytes, 4 * kAviRiffLimit);
    // Past 1 GiB, ffmpeg adds OpenDML's index: 8 bytes more a chunk.
    const auto& terms = odml.parts[0].container.muxers[0].terms;
    // The overhead terms are looked up by their text, so renaming a term's what string breaks this
    // check.
    EXPECT_TRUE(std::any_of(terms.begin(), terms.end(), [](const OverheadTerm& t) {
        return std::string_view(t.what) == "OpenDML index entries";
    }));
}

// A film worked by hand: 100 s at 25 fps, MP3 at 128 kbit/s and 500 kbit/s
// of video in 10 MB.
TEST(Plan, AFilmWorkedByHand) {
    PlanInputs in;
    in.milliseconds = 100'000;
    in.target = target("10MB");
    in.container = Container::Avi;
    in.audio = {track("mp3:128")};
    in.videoKbps = 500;
    const Plan plan = makePlan(in);
    const PlanPart& p = plan.parts[0];
    // 100 s × 25 fps = 2500 frames. 500 kbit/s × 100 s ÷ 8 = 6,250,000 bytes of video.
    EXPECT_EQ(plan.frames, 2500);
    EXPECT_EQ(p.videoBytes, 6'250'000);
    // 100 s ÷ 24 ms = 4166.67 MP3 frames, a started one whole, of 384 bytes.
    EXPECT_EQ(p.audio[0].packets, 4167);
    // 4167 × 384 = 1,600,128.
    EXPECT_EQ(p.audio[0].bytes, 1'600'128);
    // Headers 1400 + 2 × 4400; 2500 + 4167 chunks of 25 bytes.
    EXPECT_EQ(p.container.bytes, 10'200 + 6667 * 25);
    EXPECT_EQ(p.fileBytes, 6'250'000 + 1'600'128 + 176'875);
    // 6,250,000 + 1,600,128 + 176,875 = 8,027,003. The free bytes are simply the rest of the
    // 10,000,000, so this size target charges neither a file system nor a reserve.
    EXPECT_EQ(p.freeBytes, 10'000'000 - 8'027'003);
    // One chunk a second of audio instead of one a frame.
    in.interleave = AviInterleave::Second;
    // One audio chunk a second makes 100 audio chunks beside 2500 video chunks, 2600 × 25.
    EXPECT_EQ(makePlan(in).parts[0].container.bytes, 10'200 + 2600 * 25);
}

TEST(Plan, PartsAreEqualStretchesTheLongerFirst) {
    // 10,001 ms in 3 leaves 2 ms over, given one each to the first two parts. 6,330,000 ms halves
    // evenly.
    EXPECT_EQ(partMilliseconds(10'001, 3), (std::vector<std::int64_t>{3334, 3334, 3333}));
    EXPECT_EQ(partMilliseconds(6'330'000, 2), (std::vector<std::int64_t>{3'165'000, 3'165'000}));
    // Each part's subtitles are its share of the film's, each a file beside
    // an AVI, so a disc counts it in whole sectors with a file entry.
    const Plan plan = makePlan(film(Container::Odml, "cd700", 2));
    // Half of the 40,000 subtitle bytes goes to each part, and all of it lies beside the AVI.
    EXPECT_EQ(plan.parts[0].subtitles[0], 20'000);
    EXPECT_EQ(plan.parts[0].besideBytes, 20'000);
    // The disc counts 180 sectors plus one for each file, here the film and its subtitles.
    EXPECT_EQ(plan.parts[0].fileSystem.sectors, 180 + 2);
}

// fat32 is a file-size limit, not a medium. No file system is charged, subtitles beside the file
// are not counted, and the file plus its free bytes meet kFat32FileLimit exactly.
TEST(Plan, OnFat32OnlyTheFilmsFileCounts) {
    PlanInputs in = film(Container::Odml, "fat32", 1);
    const Plan plan = makePlan(in);
    EXPECT_EQ(plan.parts[0].usedBytes, plan.parts[0].fileBytes);
    EXPECT_EQ(plan.parts[0].fileSystem.bytes, 0);
    EXPECT_EQ(plan.parts[0].fileBytes + plan.parts[0].freeBytes, kFat32FileLimit);
}

// Each case must throw a PlanError whose message contains the phrase given. Where one track is at
// fault, the phrase names it by its 1-based position, so a third track added to Ogg's two is
// "audio track 3".
TEST(Plan, InputsThatMakeNoPlan) {
    const struct {
        const char* name;
        PlanInputs in;
        const char* says;
    } cases[] = {
        {"no time",
         [] {
             auto in = film(Container::Avi, "cd700", 1);
             in.milliseconds = 0;
             return in;
         }(),
         "no running time"},
        {"no part",
         [] {
             auto in = film(Container::Avi, "cd700", 1);
             in.parts = 0;
             return in;
         }(),
         "parts"},
        {"100 parts",
         [] {
             auto in = film(Container::Avi, "cd700", 1);
             in.parts = 100;
             return in;
         }(),
         "parts"},
        {"MP3 in Ogg",
         [] {
             auto in = film(Container::Ogg, "cd700", 1);
             in.audio.push_back(track("mp3:128"));
             return in;
         }(),
         "audio track 3: Ogg does not carry MP3"},
        {"Vorbis in AVI",
         [] {
             auto in = film(Container::Avi, "cd700", 1);
             in.audio = {track("vorbis:128")};
             return in;
         }(),
         "AVI 1.0 does not carry Vorbis"},
        {"LPCM in MP4",
         [] {
             auto in = film(Container::Mp4, "cd700", 1);
             in.audio = {track("lpcm:2:48000:16")};
             return in;
         }(),
         "MP4 does not carry LPCM"},
        {"a DVD's MPEG audio in Ogg",
         [] {
             auto in = film(Container::Ogg, "cd700", 1);
             in.audio = {track("mp2:224")};
             return in;
         }(),
         "Ogg does not carry MPEG audio (MP2) as on the disc"},
        {"an AC3 rate no AC3 has",
         [] {
             auto in = film(Container::Matroska, "cd700", 1);
             // Built directly because parseAudioTrack refuses ac3:450, as a later test shows. Only
             // makePlan's own check is left to reject it.
             in.audio = {AudioTrack{AudioCodec::Ac3, 450, {}}};
             return in;
         }(),
         "audio track 1: AC3 is one of"},
    };
    for (const auto& c : cases) {
        try {
            makePlan(c.in);
            ADD_FAILURE() << c.name;
        } catch (const PlanError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
    // Nothing fits: the audio alone is more than the medium.
    PlanInputs in = film(Container::Matroska, "cd650", 1);
    // 8 channels × 96,000 × 3 bytes = 2,304,000 bytes a second. Over 6330 s that is about 14.6 GB
    // against 333,000 × 2048 bytes.
    in.audio = {track("lpcm:8:96000:24")};
    const Plan plan = makePlan(in);
    EXPECT_TRUE(plan.noBitrate);
    EXPECT_FALSE(plan.fits);
}

// Over one second, a started frame counts as a whole packet. Bytes are packets × frame size for
// fixed-frame codecs and bitrate ÷ 8 for the others: 160,000 ÷ 8 = 20,000 for mp3vbr.
TEST(AudioTracks, PacketsAndBytesOfASecond) {
    const struct {
        const char* text;
        std::int64_t packets;
        std::int64_t bytes;
    } cases[] = {
        {"mp3:128", 42, 42 * 384},  // 41.67 frames of 1152 samples, 384 bytes each
        {"mp3vbr:160", 42, 20'000}, // the average bitrate
        {"aac:96", 47, 12'000},     // 46.875 frames of 1024 samples
        {"vorbis:128", 71, 16'000}, // a packet each 1024 × 2/3 samples
        {"ac3:448", 32, 32 * 1792}, // 31.25 frames of 1536 samples
        {"ac3:192", 32, 32 * 768},
        {"dts:1536", 94, 94 * 2013}, // 93.75 frames of 512 samples
        {"dts:768", 94, 94 * 1006},
        {"mp2:224", 42, 42 * 672}, // a DVD's MPEG audio: MP3's frames, 3 bytes a kbit/s
        {"mp2:384", 42, 42 * 1152},
        {"lpcm:2:48000:16", 96, 192'000},    // a packet each 2000 bytes
        {"lpcm:6:96000:20", 864, 1'728'000}, // 20 bits take 3 bytes
    };
    for (const auto& c : cases) {
        // A 1000 ms span makes each expected value the load of one second.
        const AudioLoad a = audioLoad(track(c.text), 1000);
        EXPECT_EQ(a.packets, c.packets) << c.text;
        EXPECT_EQ(a.bytes, c.bytes) << c.text;
    }
}

// Two kinds of failure. A text without a track's shape leaves problem empty, while a known shape
// with a value the codec lacks names the problem. Codec names are lowercase, units and inner
// spaces are refused, and LPCM needs all three numbers.
TEST(AudioTracks, TextsThatAreNoTrackAndTracksThatCannotBe) {
    for (const char* text : {"", "mp3", "mp3:", "mp3:128k", "mp3:128:1", "MP3:128", "ogg:128",
                             "lpcm:2:48000", "lpcm:2x48000x16", "ac3: 448"}) {
        const ParsedAudioTrack p = parseAudioTrack(text);
        EXPECT_FALSE(p.track) << text;
        EXPECT_TRUE(p.problem.empty()) << text;
    }
    for (const char* text : {"mp3:129", "mp3vbr:400", "ac3:450", "dts:1509", "aac:0", "mp2:40",
                             "mp2:448", "lpcm:9:48000:16", "lpcm:2:44100:16", "lpcm:2:48000:8"}) {
        const ParsedAudioTrack p = parseAudioTrack(text);
        EXPECT_FALSE(p.track) << text;
        EXPECT_FALSE(p.problem.empty()) << text;
    }
    // The LPCM rate is derived: 2 × 48,000 × 16 = 1,536,000 bit/s.
    EXPECT_EQ(track("lpcm:2:48000:16").kbps, 1536);
}

// Presets are counts of 2048-byte sectors, and fat32 is 2^32 - 1. Sizes are a decimal number, an
// optional single space, and an SI or binary unit in exact case, so 703.125 MiB × 1,048,576 =
// 737,280,000, the cd700 preset.
TEST(Targets, PresetsAndSizes) {
    const struct {
        const char* text;
        std::int64_t bytes;
    } cases[] = {
        {"cd650", 333'000 * 2048},
        {"cd700", 737'280'000},
        {"cd870", 445'500 * 2048},
        {"dvd-r", 2'298'496LL * 2048},
        {"dvd+r", 2'295'104LL * 2048},
        {"dvd-r-dl", 4'171'712LL * 2048},
        {"dvd+r-dl", 4'173'824LL * 2048},
        {"fat32", 4'294'967'295},
        {"700MB", 700'000'000},
        {"700 MB", 700'000'000},
        {"4.7GB", 4'700'000'000},
        {"4GiB", 4LL << 30},
        {"703.125MiB", 737'280'000},
        {"1.5kB", 1500},
        {"1.0001KiB", 1024}, // a fraction of a byte is dropped
        {"2TB", 2'000'000'000'000},
    };
    for (const auto& c : cases) {
        const ParsedTarget t = parseTarget(c.text);
        ASSERT_TRUE(t.target) << c.text << ": " << t.problem;
        EXPECT_EQ(t.target->bytes, c.bytes) << c.text;
    }
    // Refused: a bare number, a unit alone, an exponent, a minus sign, a wrong-case unit, a size
    // under one byte, an overflowing size and the empty text. Each refusal must carry a problem
    // text.
    for (const char* text : {"700", "MB", "cd-700", "1e3MB", "-5MB", "0.0001kB", "5 mb", "5Mb",
                             "9999999999999TB", ""}) {
        const ParsedTarget t = parseTarget(text);
        EXPECT_FALSE(t.target) << text;
        EXPECT_FALSE(t.problem.empty()) << text;
    }
    // fat32 only limits the file. A plain size has no file system, while a DVD preset carries ISO,
    // Joliet and UDF.
    EXPECT_TRUE(target("fat32").fileLimitOnly);
    EXPECT_EQ(target("dvd+r").fileSystem, FileSystem::IsoJolietUdf);
    EXPECT_EQ(target("700MB").fileSystem, FileSystem::None);
}

TEST(Targets, ReservesInMegabytesOrPercent) {
    // A bare number means megabytes, 10 → 10,000,000. A percentage is taken of the capacity passed
    // in, 2% of 737,280,000 = 14,745,600.
    EXPECT_EQ(reserveBytes(parseReserve("10").reserve.value(), 1'000'000'000), 10'000'000);
    EXPECT_EQ(reserveBytes(parseReserve("2.5MB").reserve.value(), 1'000'000'000), 2'500'000);
    EXPECT_EQ(reserveBytes(parseReserve("2%").reserve.value(), 737'280'000), 14'745'600);
    // Rounded up: 0.001 % of 737,280,000 is 7,372.8 bytes.
    EXPECT_EQ(reserveBytes(parseReserve("0.001%").reserve.value(), 737'280'000), 7373);
    EXPECT_EQ(reserveBytes(parseReserve("100%").reserve.value(), 737'280'000), 737'280'000);
    // Over 100%, a lone %, a spaced GB unit or two decimal points give no reserve.
    for (const char* text : {"", "x", "101%", "-1", "%", "10 GB", "1.5.5"}) {
        EXPECT_FALSE(parseReserve(text).reserve) << text;
    }
}

TEST(Targets, FileSystemSectorsAndTheFilesUnusedEnds) {
    // Each file ends on a whole sector, so its unused tail counts too. 1 byte leaves 2047, 2048
    // leaves none and 2049 leaves 2047.
    const std::int64_t files[] = {1, 2048, 2049};
    const FileSystemLoad cd = fileSystemLoad(FileSystem::IsoJoliet, files);
    EXPECT_EQ(cd.sectors, 180 + 3);
    EXPECT_EQ(cd.bytes, (180 + 3) * 2048 + 2047 + 0 + 2047);
    // The UDF layout uses its own base count, and FileSystem::None charges nothing.
    EXPECT_EQ(fileSystemLoad(FileSystem::IsoJolietUdf, files).sectors, 423 + 3);
    EXPECT_EQ(fileSystemLoad(FileSystem::None, files).bytes, 0);
}

// Two parts give four lines, and every line carries the planned video rate.
TEST(HandOff, FfmpegLinesCarryTheBitrateTracksAndParts) {
    PlanInputs in = film(Container::Matroska, "dvd+r", 2);
    const Plan plan = makePlan(in);
    const std::vector<std::string> lines = ffmpegLines(plan);
    ASSERT_EQ(lines.size(), 4u);
    const std::string rate = "-b:v " + std::to_string(plan.videoKbps) + "k";
    for (const std::string& line : lines) {
        EXPECT_NE(line.find("-c:v libx264"), std::string::npos) << line;
        EXPECT_NE(line.find(rate), std::string::npos) << line;
    }
    // Part 2 starts at 3165 s, where part 1 ends. Each part keeps its own pass log, and only the
    // AAC track is re-encoded while AC3 and subtitles are copied.
    EXPECT_NE(lines[0].find("-ss 0.000 -t 3165.000"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("-pass 1"), std::string::npos);
    EXPECT_NE(lines[3].find("-ss 3165.000 -t 3165.000"), std::string::npos) << lines[3];
    EXPECT_NE(lines[3].find(
                  "-pass 2 -passlogfile film.part2 -c:a:0 copy -c:a:1 aac -b:a:1 96k -c:s copy"),
              std::string::npos)
        << lines[3];
    EXPECT_NE(lines[3].find("-map 0:s:1 "), std::string::npos) << lines[3];
    EXPECT_TRUE(lines[3].ends_with("-f matroska film.part2.mkv")) << lines[3];

    // A single-part AVI plan has two lines, and the second is the one that writes film.avi. AVI
    // video uses libxvid, MP3 is encoded at its rate, and mp2 is copied.
    PlanInputs aviIn = film(Container::Avi, "cd700", 1);
    aviIn.audio.push_back(track("mp2:224"));
    const std::string avi = ffmpegLines(makePlan(aviIn))[1];
    EXPECT_NE(avi.find("-c:v libxvid"), std::string::npos) << avi;
    // A DVD's MPEG audio is copied as the disc carries it.
    EXPECT_NE(avi.find("-c:a:0 libmp3lame -b:a:0 128k -c:a:1 copy -f avi film.avi"),
              std::string::npos)
        << avi;
}

TEST(HandOff, XvidsDesiredSizeIncludesItsTwentyFourBytesAFrame) {
    // 1,000,000 bytes of video in 1000 frames: XviD takes 24,000 bytes off
    // 1000 KB and aims at the video's own.
    EXPECT_EQ(xvidDesiredSize(1'000'000, 1000), 1000);
    EXPECT_EQ(xvidDesiredSize(1'000'000 + 1023, 1000), 1000);
    EXPECT_EQ(xvidDesiredSize(1'000'000 + 1024, 1000), 1001);
    // What XviD then aims at stays within the plan's video.
    const Plan plan = makePlan(film(Container::Avi, "cd700", 1));
    const PlanPart& p = plan.parts[0];
    // Rounding down keeps XviD's target, less its 24 bytes a frame, at or below the planned video
    // bytes.
    EXPECT_LE(xvidDesiredSize(p.videoBytes, p.frames) * 1024 - 24 * p.frames, p.videoBytes);
}

// Each key line appears once and carries the plan's own number. One part gets a "file size:" line,
// and several parts get one "part N:" line each instead.
TEST(PlanSheet, ScriptLinesOnceEachAndAsTheirValues) {
    for (const std::int32_t parts : {1, 3}) {
        const Plan plan = makePlan(film(Container::Mp4, "cd800", parts));
        const std::vector<std::string> sheet = makePlanSheet(plan);
        const auto count = [&](std::string_view label) {
            return std::count_if(sheet.begin(), sheet.end(),
                                 [&](const std::string& l) { return l.starts_with(label); });
        };
        // The find result is dereferenced unchecked, so line is only called for a label that count
        // has just shown present.
        const auto line = [&](std::string_view label) {
            return *std::find_if(sheet.begin(), sheet.end(),
                                 [&](const std::string& l) { return l.starts_with(label); });
        };
        EXPECT_EQ(count("frames: "), 1);
        EXPECT_EQ(line("frames: "), "frames: " + std::to_string(plan.frames));
        EXPECT_EQ(count("container: "), 1);
        EXPECT_TRUE(
            line("container: ")
                .starts_with("container: " + std::to_string(plan.containerBytes) + " bytes"));
        EXPECT_EQ(count("capacity: "), 1);
        EXPECT_EQ(count("fits: "), 1);
        EXPECT_EQ(line("fits: "), "fits: yes");
        EXPECT_EQ(count("file size: "), parts == 1 ? 1 : 0);
        for (const PlanPart& p : plan.parts) {
            const std::string label = "part " + std::to_string(p.number) + ": ";
            EXPECT_EQ(count(label), parts == 1 ? 0 : 1);
            if (parts > 1) {
                EXPECT_EQ(line(label), label + std::to_string(p.fileBytes) + " bytes");
            }
        }
        // Plain ASCII, one line each.
        for (const std::string& l : sheet) {
            // Only bytes 0x20 to 0x7E pass, so tabs, line breaks and UTF-8 bytes all fail.
            EXPECT_TRUE(std::all_of(l.begin(), l.end(), [](char c) {
                return c >= 0x20 && c < 0x7f;
            })) << l;
        }
    }
}

} // namespace
} // namespace kelm
