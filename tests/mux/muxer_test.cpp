// SPDX-License-Identifier: GPL-3.0-or-later
// The container models against the muxers people use. Streams of known
// packets are made at test time with Debian's ffmpeg (tiny noisy pictures at
// a film's bitrate, MP3 at a constant and a variable bitrate, AC3, AAC,
// Vorbis, a DVD's MPEG audio (MP2), a subtitle track), muxed by ffmpeg into
// AVI, Matroska, MP4 and Ogg and by mkvmerge into Matroska, at 25 and 29.97
// frames a second and several lengths. A file's container bytes are its size less its packets
// (ffprobe -show_packets). The plan's count for the same running time and
// tracks must never be fewer than the largest any muxer wrote, nor more
// than 0.3 % of the file above it. Each case prints a line of the table the
// README shows.
#include "core/calc/handoff.h"
#include "core/calc/plan.h"
#include "tests/support/process.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace kelm {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

// The tool paths come from build-time macros. An empty path makes the tests that need that tool
// skip, or, for mkvmerge, judge Matroska by ffmpeg alone.
const std::string kFfmpeg = KELM_FFMPEG;
const std::string kFfprobe = KELM_FFPROBE;
const std::string kMkvmerge = KELM_MKVMERGE;
const std::string kGenisoimage = KELM_GENISOIMAGE_PATH;

// The model may count this much of the file more than the muxers wrote.
constexpr double kMostSlack = 0.003;

// rateName is both the printed rate and the key sourceName uses. "25" picks the "pal." source and
// anything else the "ntsc." one.
struct Point {
    int seconds;
    FrameRate rate;
    const char* rateName;
};
// Several lengths at PAL's and NTSC's rates; the sources are made at the
// longest of each rate and cut.
const Point kPoints[] = {
    {15, kPalFrameRate, "25"},
    {120, kPalFrameRate, "25"},
    {45, kNtscFrameRate, "29.97"},
};

// The audio tracks every source takes, in this order, from one file.
enum AudioSource { kMp3 = 0, kMp3Vbr, kAc3, kAac, kVorbis, kMp2 };

struct Track {
    AudioCodec codec;
    int nominalKbps; // 0: the average measured
};
// The nominal rates match makeAudio's encodes, for example 224k for MP2. A zero rate, including
// AAC and Vorbis despite their 128k target, is measured from the packets in predicted().
const std::map<AudioSource, Track> kTracks{
    {kMp3, {AudioCodec::Mp3, 128}},     {kMp3Vbr, {AudioCodec::Mp3Vbr, 0}},
    {kAc3, {AudioCodec::Ac3, 448}},     {kAac, {AudioCodec::Aac, 0}},
    {kVorbis, {AudioCodec::Vorbis, 0}}, {kMp2, {AudioCodec::Mp2, 224}},
};

// A config is one muxing case: its printed name, the audio tracks in mapping order, and whether an
// SRT track is added.
struct Config {
    const char* name;
    std::vector<AudioSource> audio;
    bool subtitle;
};

// Container bytes are the file size less every packet. A 15,000,000-byte file with 14,850,000
// packet bytes counts 150,000.
struct Measured {
    std::string muxer;
    std::int64_t fileBytes = 0;
    std::int64_t packetBytes = 0;
    std::map<std::string, std::int64_t> bytesByCodec; // ffprobe's codec names
    std::int64_t containerBytes() const { return fileBytes - packetBytes; }
};

class Muxers : public testing::Test {
protected:
    // Skipping in SetUp ends the test before its body runs. top_ stays empty, so TearDown removes
    // nothing.
    void SetUp() override {
        if (kFfmpeg.empty() || kFfprobe.empty()) {
            GTEST_SKIP() << "ffmpeg and ffprobe (Debian's ffmpeg) are not installed";
        }
        top_ = test::uniqueTempFolder("kelm-mux");
    }
    void TearDown() override {
        if (!top_.empty()) {
            test::removeTestTree(top_);
        }
    }

    std::string path(const std::string& name) const { return (top_ / name).string(); }

    // Any status other than 0 fails, except status 1 from mkvmerge. The message carries both
    // output streams.
    static void run(const std::string& program, const Args& args) {
        const test::ProcessResult r = test::runProcess(program, args);
        // mkvmerge's status 1 means warnings.
        const bool ok = r.status == 0 || (program == kMkvmerge && r.status == 1);
        ASSERT_TRUE(ok) << program << " failed (" << r.status << "): " << r.err << r.out;
    }

    // The flags are prepended to every ffmpeg call. -nostdin keeps it from reading input, and -y
    // lets out.avi, out.mkv and the rest be overwritten case after case.
    static Args ffmpeg(Args args) {
        args.insert(args.begin(), {"-hide_banner", "-loglevel", "error", "-nostdin", "-y"});
        return args;
    }

    // The audio tracks at the longest length, encoded once from pink noise.
    void makeAudio() {
        // The six maps of one noise input become output streams 0 to 5 in -c:a:N order.
        // AudioSource values index these streams, so this order must follow the enum.
        run(kFfmpeg, ffmpeg({"-f",
                             "lavfi",
                             "-i",
                             "anoisesrc=r=48000:a=0.05:c=pink,aformat=channel_layouts=stereo",
                             "-t",
                             "120",
                             "-map",
                             "0",
                             "-map",
                             "0",
                             "-map",
                             "0",
                             "-map",
                             "0",
                             "-map",
                             "0",
                             "-map",
                             "0",
                             "-c:a:0",
                             "libmp3lame",
                             "-b:a:0",
                             "128k",
                             "-c:a:1",
                             "libmp3lame",
                             "-q:a:1",
                             "4",
                             "-c:a:2",
                             "ac3",
                             "-b:a:2",
                             "448k",
                             "-c:a:3",
                             "aac",
                             "-b:a:3",
                             "128k",
                             "-c:a:4",
                             "libvorbis",
                             "-b:a:4",
                             "128k",
                             "-c:a:5",
                             "mp2",
                             "-b:a:5",
                             "224k",
                             path("audio.nut")}));
    }

    // A source of the given video codec and audio tracks, at each rate's
    // longest length.
    void makeSource(const std::string& name, const Args& video, const std::string& size,
                    const std::vector<AudioSource>& audio) {
        // The lengths, 120 s at 25 and 45 s at 30000/1001, match the longest kPoints entries of
        // each rate, so every point can be cut from them.
        for (const char* rate : {"25", "30000/1001"}) {
            const std::string seconds = std::string(rate) == "25" ? "120" : "45";
            // Input 0 is the noisy test picture and input 1 the shared audio file.
            Args args{"-f",   "lavfi",
                      "-i",   "testsrc=s=" + size + ":r=" + rate + ",noise=alls=40:allf=t+u",
                      "-i",   path("audio.nut"),
                      "-t",   seconds,
                      "-map", "0:v"};
            for (AudioSource a : audio) {
                // The enum value is the stream index in audio.nut, so kAc3 maps "1:2".
                args.insert(args.end(), {"-map", "1:" + std::to_string(a)});
            }
            args.insert(args.end(), video.begin(), video.end());
            // Audio is copied, not re-encoded, so every source carries the same packets encoded
            // once.
            args.insert(args.end(), {"-c:a", "copy", path(sourceName(name, rate))});
            run(kFfmpeg, ffmpeg(args));
        }
    }

    static std::string sourceName(const std::string& name, const std::string& rate) {
        return (rate == "25" ? "pal." : "ntsc.") + name;
    }

    // A subtitle file of `seconds`: an event every 3 s, as SRT.
    std::string makeSubtitles(int seconds) {
        // One file per length, so each point gets subtitles exactly as long as itself.
        const std::string name = path("subtitles" + std::to_string(seconds) + ".srt");
        std::ofstream out(name, std::ios::binary);
        // Formats milliseconds as hh:mm:ss,mmm, so 3500 gives "00:00:03,500".
        const auto time = [](int ms) {
            char text[32];
            std::snprintf(text, sizeof text, "%02d:%02d:%02d,%03d", ms / 3600000, ms / 60000 % 60,
                          ms / 1000 % 60, ms % 1000);
            return std::string(text);
        };
        // Event i runs from 3i+0.5 s to 3i+2.5 s and is written only if its 3-second slot ends by
        // `seconds`. For 15 s that gives i = 0 to 4, the last from 12.5 to 14.5 s.
        for (int i = 0; i * 3 + 3 <= seconds; ++i) {
            out << i + 1 << "\n"
                << time(i * 3000 + 500) << " --> " << time(i * 3000 + 2500) << "\nLine " << i + 1
                << " of the subtitles\n\n";
        }
        return name;
    }

    // Each stream's codec, as ffprobe names it, in the file's order.
    static std::vector<std::string> codecsOf(const std::string& file) {
        const test::ProcessResult streams =
            test::runProcess(kFfprobe, {"-v", "error", "-show_entries", "stream=codec_name", "-of",
                                        "csv=p=0", file});
        std::vector<std::string> codecs;
        std::istringstream names(streams.out);
        for (std::string line; std::getline(names, line);) {
            if (!line.empty()) {
                // csv=p=0 prints one line per stream. Keeping text up to the first comma leaves
                // only the codec name.
                codecs.push_back(line.substr(0, line.find(',')));
            }
        }
        return codecs;
    }

    static Measured measure(const std::string& muxer, const std::string& file) {
        Measured m;
        m.muxer = muxer;
        m.fileBytes = static_cast<std::int64_t>(fs::file_size(file));
        // Codec names are read first so the packet list's stream indexes can be turned into names.
        const std::vector<std::string> codecs = codecsOf(file);
        const test::ProcessResult packets =
            test::runProcess(kFfprobe, {"-v", "error", "-show_entries", "packet=stream_index,size",
                                        "-of", "csv=p=0", file});
        EXPECT_EQ(packets.status, 0) << packets.err;
        std::istringstream lines(packets.out);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream fields(line);
            std::string index;
            std::string size;
            // Lines lacking either field, or with an empty size, are skipped and add nothing.
            if (!std::getline(fields, index, ',') || !std::getline(fields, size, ',') ||
                size.empty()) {
                continue;
            }
            const std::int64_t bytes = std::stoll(size);
            m.packetBytes += bytes;
            const std::size_t stream = std::stoul(index);
            // Bytes are grouped by codec name, so two streams of one codec add into one entry. An
            // index past the stream list counts under "?".
            m.bytesByCodec[stream < codecs.size() ? codecs[stream] : "?"] += bytes;
        }
        return m;
    }

    // The plan's container bytes for what the muxers were given.
    static std::int64_t predicted(Container container, const Point& point, const Config& config,
                                  const Measured& m, const std::string& videoCodec,
                                  std::int64_t subtitleBytes) {
        // Bytes per track become whole kbit/s over the full length, rounded up. 1,920,000 bytes
        // over 120 s in one track gives 128; 1,920,001 bytes gives 129.
        const auto kbps = [&](std::int64_t bytes, std::size_t tracks) {
            const double perTrack = static_cast<double>(bytes) / static_cast<double>(tracks);
            return static_cast<std::int32_t>(std::ceil(perTrack * 8 / 1000 / point.seconds));
        };
        PlanInputs in;
        in.milliseconds = point.seconds * 1000;
        in.timeSource = "the streams' length";
        in.frameRate = {point.rate, FrameRateSource::Given};
        // A target of 1TB is far above any of these files' sizes.
        in.target = parseTarget("1TB").target.value();
        in.container = container;
        // The video rate is measured from the packets of the named codec, for example "mpeg4" for
        // Xvid.
        in.videoKbps = kbps(m.bytesByCodec.at(videoCodec), 1);
        for (AudioSource a : config.audio) {
            const Track& t = kTracks.at(a);
            AudioTrack track{t.codec, t.nominalKbps, {}};
            if (t.nominalKbps == 0) {
                const std::string name = t.codec == AudioCodec::Aac      ? "aac"
                                         : t.codec == AudioCodec::Vorbis ? "vorbis"
                                                                         : "mp3";
                // Tracks of one codec share one bytesByCodec entry, so its bytes are split by
                // their count. For "Vorbis + Vorbis" each track gets half the vorbis bytes.
                const auto same =
                    std::count_if(config.audio.begin(), config.audio.end(),
                                  [&](AudioSource b) { return kTracks.at(b).codec == t.codec; });
                track.kbps = kbps(m.bytesByCodec.at(name), static_cast<std::size_t>(same));
            }
            in.audio.push_back(track);
        }
        if (config.subtitle) {
            // The subtitle track is given as the SRT file's size in bytes.
            in.subtitles.push_back({subtitleBytes});
        }
        // Only the first part's container bytes are compared with what the muxers wrote.
        return makePlan(in).parts.front().container.bytes;
    }

    // Holds the model to the muxers' files of one case and prints its row.
    static void judge(const std::string& container, const Point& point, const Config& config,
                      const std::vector<Measured>& files, std::int64_t prediction) {
        std::int64_t largest = 0;
        std::int64_t size = 0;
        std::string written;
        for (const Measured& m : files) {
            // Every muxer is checked alone. A prediction below any single muxer's container bytes
            // fails for that muxer.
            EXPECT_GE(prediction, m.containerBytes())
                << container << " " << config.name << " " << point.seconds << " s at "
                << point.rateName << ": " << m.muxer << " wrote more";
            largest = std::max(largest, m.containerBytes());
            size = std::max(size, m.fileBytes);
            written += " " + m.muxer + " " + std::to_string(m.containerBytes()) + " |";
        }
        // Slack is the prediction above the largest muxer, as a share of the largest file. With
        // 160,000 predicted, 150,000 written and a 10,000,000-byte file, slack is 0.001, which
        // passes.
        const double slack = static_cast<double>(prediction - largest) / static_cast<double>(size);
        EXPECT_LE(slack, kMostSlack) << container << " " << config.name << " " << point.seconds
                                     << " s at " << point.rateName;
        char percent[32];
        std::snprintf(percent, sizeof percent, "%.3f %%", slack * 100);
        // Prints one Markdown table row: container, case, length, rate, largest file, each muxer's
        // bytes, prediction and slack percent.
        std::cout << "| " << container << " | " << config.name << " | " << point.seconds << " s | "
                  << point.rateName << " | " << size << " |" << written << " " << prediction
                  << " | " << percent << " |\n";
    }

    // top_ is each test's own temporary folder, empty until SetUp makes it.
    fs::path top_;
};

TEST_F(Muxers, AviByFfmpeg) {
    makeAudio();
    // Xvid at 1000k with a keyframe every 250 frames. Only the four audio tracks the AVI cases use
    // are added.
    makeSource("src.avi", {"-c:v", "libxvid", "-b:v", "1000k", "-g", "250"}, "160x120",
               {kMp3, kMp3Vbr, kAc3, kMp2});
    const std::vector<Config> configs{
        {"MP3 128", {kMp3}, false}, {"MP3 VBR", {kMp3Vbr}, false},
        {"AC3 448", {kAc3}, false}, {"MP3 128 + AC3 448", {kMp3, kAc3}, false},
        {"MP2 224", {kMp2}, false},
    };
    // The source's audio streams: 1 MP3, 2 MP3 VBR, 3 AC3, 4 MP2.
    const std::map<AudioSource, int> index{{kMp3, 1}, {kMp3Vbr, 2}, {kAc3, 3}, {kMp2, 4}};
    for (const Point& point : kPoints) {
        const std::string source = path(sourceName("src.avi", point.rateName));
        for (const Config& config : configs) {
            // -t cuts each case from the longest source, and 0:0 is the video.
            Args args{"-i", source, "-t", std::to_string(point.seconds), "-map", "0:0"};
            for (AudioSource a : config.audio) {
                args.insert(args.end(), {"-map", "0:" + std::to_string(index.at(a))});
            }
            // Streams are copied, so the file's packets are the source's own.
            args.insert(args.end(), {"-c", "copy", path("out.avi")});
            run(kFfmpeg, ffmpeg(args));
            const Measured m = measure("ffmpeg", path("out.avi"));
            // "mpeg4" is ffprobe's name for the Xvid stream. There are no subtitles, so 0 subtitle
            // bytes.
            judge("AVI", point, config, {m},
                  predicted(Container::Avi, point, config, m, "mpeg4", 0));
        }
    }
}

TEST_F(Muxers, MatroskaByFfmpegAndMkvmergeAndMp4ByFfmpeg) {
    makeAudio();
    // x264 with 3 B-frames, keyframes every 250 frames and no scene-cut keyframes.
    makeSource("src.mp4",
               {"-c:v", "libx264", "-preset", "ultrafast", "-x264-params",
                "bframes=3:keyint=250:scenecut=0", "-b:v", "1000k"},
               "160x120", {kMp3, kMp3Vbr, kAc3, kAac, kMp2});
    // The source's audio streams: 1 MP3, 2 MP3 VBR, 3 AC3, 4 AAC, 5 MP2.
    const std::map<AudioSource, int> index{
        {kMp3, 1}, {kMp3Vbr, 2}, {kAc3, 3}, {kAac, 4}, {kMp2, 5}};
    const std::vector<Config> matroska{
        {"MP3 128", {kMp3}, false},
        {"AC3 448", {kAc3}, false},
        {"MP2 224", {kMp2}, false},
        {"MP3 VBR + AAC + subtitles", {kMp3Vbr, kAac}, true},
        {"AC3 448 + MP3 128 + subtitles", {kAc3, kMp3}, true},
    };
    const std::vector<Config> mp4{
        {"MP3 128", {kMp3}, false},
        {"AC3 448", {kAc3}, false},
        {"MP2 224", {kMp2}, false},
        {"AAC + AC3 448 + subtitles", {kAac, kAc3}, true},
    };
    for (const Point& point : kPoints) {
        const std::string source = path(sourceName("src.mp4", point.rateName));
        const std::string cut = path("cut.mp4");
        // The cut is made once per point and shared, so ffmpeg and mkvmerge mux the same packets.
        run(kFfmpeg, ffmpeg({"-i", source, "-t", std::to_string(point.seconds), "-map", "0", "-c",
                             "copy", cut}));
        const std::string srt = makeSubtitles(point.seconds);
        // The SRT file's size is the subtitle load handed to predicted().
        const std::int64_t srtBytes = static_cast<std::int64_t>(fs::file_size(srt));
        // When a subtitle is wanted, the SRT is input 1 and is mapped after the video and audio.
        const auto byFfmpeg = [&](const Config& config, const std::string& out) {
            Args args{"-i", cut};
            if (config.subtitle) {
                args.insert(args.end(), {"-i", srt});
            }
            args.insert(args.end(), {"-map", "0:0"});
            for (AudioSource a : config.audio) {
                args.insert(args.end(), {"-map", "0:" + std::to_string(index.at(a))});
            }
            if (config.subtitle) {
                args.insert(args.end(), {"-map", "1:0"});
            }
            args.insert(args.end(), {"-c", "copy"});
            // Only MP4 converts the text subtitle, to mov_text. Matroska takes the SRT as copied.
            if (config.subtitle && out.ends_with(".mp4")) {
                args.insert(args.end(), {"-c:s", "mov_text"});
            }
            args.push_back(out);
            run(kFfmpeg, ffmpeg(args));
            return measure("ffmpeg", out);
        };
        for (const Config& config : matroska) {
            std::vector<Measured> files{byFfmpeg(config, path("out.mkv"))};
            // mkvmerge is only run when installed. Without it the case is judged by ffmpeg's file
            // alone.
            if (!kMkvmerge.empty()) {
                std::string tracks;
                for (AudioSource a : config.audio) {
                    // The track list is comma-separated and uses the same indexes as ffmpeg's
                    // -map, for example "3,1" for AC3 then MP3.
                    tracks += (tracks.empty() ? "" : ",") + std::to_string(index.at(a));
                }
                // -d 0 keeps the video track and -a the listed audio, while -S takes no subtitles
                // from the cut. The SRT follows as its own input.
                Args args{"-q", "-o", path("merged.mkv"), "-d", "0", "-a", tracks, "-S", cut};
                if (config.subtitle) {
                    args.push_back(srt);
                }
                run(kMkvmerge, args);
                files.push_back(measure("mkvmerge", path("merged.mkv")));
            }
            // Rates are measured from ffmpeg's file, the first in files. Both muxers carry the
            // same packets.
            judge("Matroska", point, config, files,
                  predicted(Container::Matroska, point, config, files.front(), "h264", srtBytes));
        }
        for (const Config& config : mp4) {
            const Measured m = byFfmpeg(config, path("out.mp4"));
            judge("MP4", point, config, {m},
                  predicted(Container::Mp4, point, config, m, "h264", srtBytes));
        }
    }
    // The skip comes last, so every case has already been judged when the test is marked skipped.
    if (kMkvmerge.empty()) {
        GTEST_SKIP() << "mkvmerge (Debian's mkvtoolnix) is not installed: Matroska was judged "
                        "by ffmpeg's files alone";
    }
}

TEST_F(Muxers, OggByFfmpeg) {
    makeAudio();
    // Theora is slow to encode: smaller pictures, at the same bitrate.
    makeSource("src.ogv", {"-c:v", "libtheora", "-b:v", "1000k", "-g", "250"}, "96x64",
               {kVorbis, kVorbis});
    const std::vector<Config> configs{
        {"Vorbis", {kVorbis}, false},
        {"Vorbis + Vorbis", {kVorbis, kVorbis}, false},
    };
    for (const Point& point : kPoints) {
        const std::string source = path(sourceName("src.ogv", point.rateName));
        for (const Config& config : configs) {
            Args args{"-i", source, "-t", std::to_string(point.seconds), "-map", "0:0"};
            // In the Ogg source the audio streams follow the video as 1, 2 and so on, in order.
            for (std::size_t i = 0; i < config.audio.size(); ++i) {
                args.insert(args.end(), {"-map", "0:" + std::to_string(i + 1)});
            }
            args.insert(args.end(), {"-c", "copy", path("out.ogv")});
            run(kFfmpeg, ffmpeg(args));
            const Measured m = measure("ffmpeg", path("out.ogv"));
            // "theora" is ffprobe's name for the video, and no subtitles are given.
            judge("Ogg", point, config, {m},
                  predicted(Container::Ogg, point, config, m, "theora", 0));
        }
    }
}

// The hand-off lines as a user pastes them, with INPUT a short film of two
// AC3 tracks and a subtitle track: every pass runs, and each file holds the
// codecs the plan counted.
TEST_F(Muxers, HandOffLinesRunAsTheyAre) {
    const std::string input = path("input.mkv");
    const std::string srt = makeSubtitles(6);
    // A 6-second film: test-picture video, the same sine as two stereo AC3 tracks, and the SRT
    // copied in as a subtitle.
    run(kFfmpeg, ffmpeg({"-f",   "lavfi",      "-i",   "testsrc=s=160x120:r=25",
                         "-f",   "lavfi",      "-i",   "sine=r=48000",
                         "-i",   srt,          "-t",   "6",
                         "-map", "0",          "-map", "1",
                         "-map", "1",          "-map", "2",
                         "-c:v", "mpeg2video", "-c:a", "ac3",
                         "-ac",  "2",          "-c:s", "copy",
                         input}));
    // Each plan lists the container, its audio tracks as text, whether there is a subtitle, the
    // part count and the expected codecs of each written file.
    const struct {
        Container container;
        std::vector<const char*> audio;
        bool subtitle;
        std::int32_t parts;
        const char* codecs; // each file's streams, in order
    } plans[] = {
        {Container::Avi, {"mp3:128", "ac3:448"}, false, 1, "mpeg4,mp3,ac3"},
        {Container::Odml, {"mp3vbr:160"}, true, 2, "mpeg4,mp3"},
        {Container::Matroska, {"ac3:448", "aac:96"}, true, 2, "h264,ac3,aac,subrip"},
        {Container::Mp4, {"aac:128", "ac3:448"}, true, 1, "h264,aac,ac3,mov_text"},
        {Container::Ogg, {"vorbis:128"}, false, 1, "theora,vorbis"},
    };
    for (const auto& p : plans) {
        PlanInputs in;
        in.milliseconds = 6000;
        // 100MB is far above a 6-second film, so only the part count splits it.
        in.target = parseTarget("100MB").target.value();
        in.container = p.container;
        in.parts = p.parts;
        for (const char* text : p.audio) {
            in.audio.push_back(parseAudioTrack(text).track.value());
        }
        if (p.subtitle) {
            // A 1000-byte subtitle track is counted when the plan has one.
            in.subtitles.push_back({1000});
        }
        const std::vector<std::string> lines = ffmpegLines(makePlan(in));
        // There are two lines per part. Only every second line's output, at odd i, is checked for
        // codecs.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(2 * p.parts));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::istringstream words(lines[i]);
            std::string program;
            words >> program;
            ASSERT_EQ(program, "ffmpeg");
            Args args{"-hide_banner", "-loglevel", "error", "-nostdin"};
            std::string last;
            // last ends as the line's final word, the output file's name.
            for (std::string word; words >> word; last = word) {
                // The film, and the names it writes, in the test's folder.
                args.push_back(word == "INPUT"            ? input
                               : word.starts_with("film") ? path(word)
                                                          : word);
            }
            run(kFfmpeg, args);
            if (i % 2 == 1) {
                std::string codecs;
                for (const std::string& name : codecsOf(path(last))) {
                    codecs += (codecs.empty() ? "" : ",") + name;
                }
                // Codecs are joined with commas in stream order and compared whole, for example
                // "h264,ac3,aac,subrip".
                EXPECT_EQ(codecs, p.codecs) << lines[i];
            }
        }
    }
}

// The file system a disc preset counts against what genisoimage writes:
// never fewer sectors, at most two a file more.
TEST(DiscFileSystem, HoldsWhatGenisoimageWrites) {
    if (kGenisoimage.empty()) {
        GTEST_SKIP() << "genisoimage is not installed";
    }
    // This is a plain TEST, so it makes and removes its own folder.
    const fs::path top = test::uniqueTempFolder("kelm-iso");
    // The sizes sit around 2048-byte sectors, such as 1, 2048 and 2049 bytes, plus some large and
    // multi-file layouts.
    const std::vector<std::vector<std::int64_t>> layouts{
        {5'000'001},
        {4'096'000},
        {7'340'033, 40'000, 31'999},
        {1, 2048, 2049, 100'000, 3'000'000},
    };
    for (const FileSystem kind : {FileSystem::IsoJoliet, FileSystem::IsoJolietUdf}) {
        for (const std::vector<std::int64_t>& files : layouts) {
            const fs::path dir = top / "disc";
            // The disc folder is emptied for each layout, so only that layout's files are counted.
            fs::remove_all(dir);
            fs::create_directories(dir);
            std::int64_t bytes = 0;
            for (std::size_t i = 0; i < files.size(); ++i) {
                // Sparse: genisoimage only counts them.
                fs::path name = dir / ("film.part" + std::to_string(i + 1) + ".avi");
                std::ofstream(name, std::ios::binary).close();
                // Resizing an empty file makes it the given size without writing its bytes.
                fs::resize_file(name, static_cast<std::uintmax_t>(files[i]));
                bytes += files[i];
            }
            // -print-size prints the image's size in sectors without writing it. -J and -r add
            // Joliet and Rock Ridge, and -udf is added for the UDF kind.
            Args args{"-quiet", "-print-size", "-J", "-r"};
            if (kind == FileSystem::IsoJolietUdf) {
                args.push_back("-udf");
            }
            args.push_back(dir.string());
            const test::ProcessResult r = test::runProcess(kGenisoimage, args);
            ASSERT_EQ(r.status, 0) << r.err;
            // The printed sector count times 2048 gives bytes.
            const std::int64_t written = std::stoll(r.out) * 2048;
            // The counted total is the files' own bytes plus the file system's load for them.
            const std::int64_t counted = bytes + fileSystemLoad(kind, files).bytes;
            EXPECT_GE(counted, written) << files.size() << " files";
            // At most two sectors per file more, so three files allow 12,288 bytes over.
            EXPECT_LE(counted - written, 2 * 2048 * static_cast<std::int64_t>(files.size()))
                << files.size() << " files";
        }
    }
    test::removeTestTree(top);
}

} // namespace
} // namespace kelm
