// SPDX-License-Identifier: GPL-3.0-or-later
// kelmcalc-cli plan: the largest video bitrate at which the whole film, with
// its audio and subtitle tracks, fits its media in its container, part by
// part; or, with --video, the files a given bitrate makes.
#include "cli/commands.h"

#include "cli/escape.h"
#include "core/calc/bitratesheet.h" // runningSeconds
#include "core/calc/handoff.h"
#include "core/calc/plan.h"
#include "core/calc/plansheet.h"
#include "core/calc/runningtime.h"
#include "core/calc/videobitrate.h" // CalcError
#include "core/common/intconv.h"
#include "core/dvd/chapters.h"
#include "core/dvd/titlepick.h"
#include "platform/pathtext.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <ostream>

namespace kelm::cli {

namespace {

struct PlanOptions {
    std::string time;
    std::string title;
    std::string chapters;
    std::string target;
    std::string parts = "1";
    std::string container;
    std::string interleave = "frame";
    std::vector<std::string> audio;
    std::vector<std::string> subtitles;
    std::string reserve;
    std::string frameRate;
    std::string video;
    bool sheet = false;
    bool json = false;
};

// A message for standard error, naming the option; exit status 1.
class BadInput : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void bad(const std::string& option, const std::string& text, const std::string& why) {
    throw BadInput(option + ": '" + escapedName(text) + "' " + why);
}

// "PATH" or "PATH:N": the path's N-th title in list order (from 1), or the
// last, which the list selects (normally the longest). A path that exists
// as it is typed is a path, even with a colon.
struct TitleChoice {
    std::string path;
    std::optional<std::int32_t> number;
};

TitleChoice titleChoice(const std::string& text) {
    TitleChoice choice{text, std::nullopt};
    const std::size_t colon = text.rfind(':');
    std::error_code ec;
    if (colon == std::string::npos || std::filesystem::exists(pathFromBytes(text), ec)) {
        return choice;
    }
    const std::optional<std::int32_t> number = tryStrToInt(text.substr(colon + 1));
    const std::string digits = text.substr(colon + 1);
    if (number && !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos) {
        choice.path = text.substr(0, colon);
        choice.number = *number;
    }
    return choice;
}

void runningTimeFromTitle(const PlanOptions& o, PlanInputs& in) {
    const TitleChoice choice = titleChoice(o.title);
    std::error_code ec;
    if (!std::filesystem::exists(pathFromBytes(choice.path), ec)) {
        bad("--title", choice.path, "does not exist");
    }
    std::vector<DiscTitle> titles;
    try {
        titles = listedTitles(loadTitlesAt(choice.path));
    } catch (const DvdImageError& e) {
        throw BadInput("--title: " + damagedImageText(e));
    }
    if (titles.empty()) {
        bad("--title", choice.path, "holds no titles");
    }
    const std::int32_t count = static_cast<std::int32_t>(titles.size());
    const std::int32_t number = choice.number.value_or(count);
    if (number < 1 || number > count) {
        bad("--title", o.title,
            "names no title: the path has " + std::to_string(count) +
                " (from 1, as titles lists them)");
    }
    const DiscTitle& title = titles[static_cast<std::size_t>(number - 1)];
    in.frameRate = titleFrameRate(title);
    const std::string where = "title " + std::to_string(number) + " of " +
                              escapedName(choice.path) + " (" + title.text + ")";
    if (!o.chapters.empty()) {
        if (!parseChapterRange(o.chapters)) {
            bad("--chapters", o.chapters, chapterTime(o.chapters, {}).problem);
        }
        const auto chapters = discChapters().chapterSeconds(choice.path, title.ref);
        if (!chapters) {
            throw BadInput("--chapters: the title set of " + where +
                           " is damaged, so its chapters cannot be read; give the running "
                           "time of the chapters with --time instead");
        }
        const ChapterTime time = chapterTime(o.chapters, *chapters);
        if (!time.milliseconds) {
            bad("--chapters", o.chapters, time.problem);
        }
        in.milliseconds = *time.milliseconds;
        in.timeSource = chapterTimeSource(o.chapters, where);
        return;
    }
    const std::optional<std::int64_t> ms = titleMilliseconds(title.text);
    if (!ms) {
        bad("--title", o.title, "gives no running time");
    }
    in.milliseconds = *ms;
    in.timeSource = titleTimeSource(where);
}

PlanInputs planInputs(const PlanOptions& o, bool frameRateGiven) {
    PlanInputs in;
    if (!o.title.empty()) {
        runningTimeFromTitle(o, in);
    } else {
        std::optional<RunningTime> t;
        try {
            t = readRunningTime(o.time);
        } catch (const ConvertError& e) {
            bad("--time", o.time, "is beyond 32-bit numbers");
        }
        if (!t) {
            bad("--time", o.time, "gives no running time");
        }
        in.milliseconds = runningSeconds(*t) * 1000;
        in.timeSource = typedTimeSource(*t);
    }
    if (frameRateGiven) {
        in.frameRate = {*frameRateFromName(o.frameRate), FrameRateSource::Given};
    }

    const ParsedTarget target = parseTarget(o.target);
    if (!target.target) {
        bad("--target", o.target, target.problem);
    }
    in.target = *target.target;
    const std::optional<std::int32_t> parts = tryStrToInt(o.parts);
    if (!parts) {
        bad("--parts", o.parts, "is not a valid integer value");
    }
    if (*parts < 1 || *parts > 99) {
        bad("--parts", o.parts, "is not 1 to 99");
    }
    in.parts = *parts;
    in.container = *containerByName(o.container);
    in.interleave = o.interleave == "second" ? AviInterleave::Second : AviInterleave::AudioFrame;
    for (const std::string& text : o.audio) {
        const ParsedAudioTrack parsed = parseAudioTrack(text);
        if (!parsed.track) {
            bad("--audio", text,
                parsed.problem.empty()
                    ? "is not CODEC:KBITS (mp3, mp3vbr, aac, vorbis, ac3, dts, mp2) or "
                      "lpcm:CHANNELS:RATE:BITS"
                    : parsed.problem);
        }
        in.audio.push_back(*parsed.track);
    }
    for (const std::string& text : o.subtitles) {
        const std::optional<Decimal> kb = parseDecimal(text, 3);
        if (!kb) {
            bad("--subtitle", text, "is not a size in KB (1000 bytes)");
        }
        in.subtitles.push_back({scaleDecimal(*kb, kSubtitleKbBytes, true)});
    }
    if (!o.reserve.empty()) {
        const ParsedReserve reserve = parseReserve(o.reserve);
        if (!reserve.reserve) {
            bad("--reserve", o.reserve, reserve.problem);
        }
        in.reserve = *reserve.reserve;
    }
    if (!o.video.empty()) {
        const std::optional<std::int32_t> video = tryStrToInt(o.video);
        if (!video) {
            bad("--video", o.video, "is not a valid integer value");
        }
        if (*video < 0) {
            bad("--video", o.video, "is below 0");
        }
        in.videoKbps = *video;
    }
    return in;
}

nlohmann::json planJson(const Plan& plan, const std::vector<std::string>* sheet) {
    nlohmann::json parts = nlohmann::json::array();
    for (const PlanPart& p : plan.parts) {
        const MediumFill& f = p.fill;
        parts.push_back({
            {"part", p.number},
            {"milliseconds", p.milliseconds},
            {"frames", p.frames},
            {"fileBytes", p.fileBytes},
            {"videoBytes", f.video},
            {"audioBytes", f.audio},
            {"subtitleBytes", f.subtitles},
            {"containerBytes", f.container},
            {"fileSystemBytes", f.fileSystem},
            {"reserveBytes", f.reserve},
            {"freeBytes", f.free},
            {"capacityBytes", f.capacity},
            {"fits", p.fits},
        });
    }
    nlohmann::json out = {
        {"videoKbps", plan.videoKbps},
        {"computed", plan.computed},
        {"fits", plan.fits},
        {"frames", plan.frames},
        {"containerBytes", plan.containerBytes},
        {"capacityBytes", plan.capacityBytes},
        {"parts", parts},
        {"ffmpeg", ffmpegLines(plan)},
    };
    if (plan.inputs.container == Container::Avi || plan.inputs.container == Container::Odml) {
        nlohmann::json sizes = nlohmann::json::array();
        for (const PlanPart& p : plan.parts) {
            sizes.push_back(xvidDesiredSize(p.videoBytes, p.frames));
        }
        out["xvidDesiredSizeKb"] = sizes;
    }
    if (sheet != nullptr) {
        out["sheet"] = *sheet;
    }
    return out;
}

} // namespace

Runner addPlanCommand(CLI::App& app) {
    auto o = std::make_shared<PlanOptions>();
    CLI::App* cmd = app.add_subcommand(
        "plan", "The video bitrate at which the whole film fits its media, part by part");
    CLI::Option* time =
        cmd->add_option("--time", o->time, "Running time, e.g. \"1h 45m 30s\" or \"1:45:30\"");
    CLI::Option* title = cmd->add_option(
        "--title", o->title,
        "A title of a disc: PATH[:N], N from 1 as titles lists them (default: the last)");
    time->excludes(title);
    cmd->add_option("--chapters", o->chapters, "Chapters A-B of the title")->needs(title);
    cmd->add_option("--target", o->target,
                    "cd650 cd700 cd800 cd870 dvd-r dvd+r dvd-r-dl dvd+r-dl fat32, or a size "
                    "such as 700MB or 4GiB")
        ->required();
    cmd->add_option("--parts", o->parts, "Parts, each a file on a medium of its own")
        ->capture_default_str();
    std::vector<std::string> containers;
    for (const ContainerInfo& c : kContainers) {
        containers.emplace_back(c.name);
    }
    cmd->add_option("--container", o->container, "The file's format")
        ->check(CLI::IsMember(containers))
        ->required();
    cmd->add_option("--interleave", o->interleave,
                    "AVI: a chunk each audio packet (as ffmpeg writes) or each second")
        ->check(CLI::IsMember({"frame", "second"}))
        ->capture_default_str();
    cmd->add_option("--audio", o->audio,
                    "Audio tracks: mp3:K, mp3vbr:K, aac:K, vorbis:K (encoded at K kbit/s), "
                    "ac3:K, dts:K, mp2:K, lpcm:CHANNELS:RATE:BITS (kept as on the disc)");
    cmd->add_option("--subtitle", o->subtitles,
                    "Subtitle tracks, each its size in KB (1000 bytes)");
    cmd->add_option("--reserve", o->reserve, "Kept free on each medium: MB, or N%");
    CLI::Option* frameRate = cmd->add_option("--frame-rate", o->frameRate,
                                             "Frames a second (default: the title's, else 25)")
                                 ->check(CLI::IsMember({std::string(kPalFrameRateName),
                                                        std::string(kNtscFrameRateName)}));
    cmd->add_option("--video", o->video, "A video bitrate in kbit/s to judge, not to find");
    cmd->add_flag("--sheet", o->sheet, "Then every step, the parts, and the hand-off lines");
    cmd->add_flag("--json", o->json, "The plan as one JSON object");

    return [o, time, title, frameRate](std::ostream& out, std::ostream& err) {
        if (time->count() == 0 && title->count() == 0) {
            err << "kelmcalc-cli: plan: --time or --title is required\n";
            return kExitUsage;
        }
        try {
            const Plan plan = makePlan(planInputs(*o, frameRate->count() > 0));
            if (plan.noBitrate) {
                const PlanPart& first = plan.parts.front();
                err << "kelmcalc-cli: nothing fits: at 0 kbit/s of video part 1 needs "
                    << first.usedBytes + first.reserveBytes << " bytes of " << plan.capacityBytes
                    << "\n";
                return kExitBadInput;
            }
            const std::vector<std::string> sheet =
                o->sheet ? makePlanSheet(plan) : std::vector<std::string>{};
            if (o->json) {
                out << planJson(plan, o->sheet ? &sheet : nullptr).dump(2) << '\n';
                return kExitOk;
            }
            out << plan.videoKbps << '\n';
            for (const std::string& line : sheet) {
                out << line << '\n';
            }
            return kExitOk;
        } catch (const BadInput& e) {
            err << "kelmcalc-cli: " << e.what() << '\n';
        } catch (const PlanError& e) {
            err << "kelmcalc-cli: " << e.what() << '\n';
        } catch (const CalcError& e) {
            err << "kelmcalc-cli: the plan has no result in range (" << e.what() << ")\n";
        }
        return kExitBadInput;
    };
}

} // namespace kelm::cli
