// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/calc/plandlg.h"

#include "core/calc/bitratesheet.h" // runningSeconds
#include "core/calc/filefit.h"      // megabytesText
#include "core/calc/plansheet.h"
#include "core/calc/runningtime.h"
#include "core/common/intconv.h"
#include "core/dvd/chapters.h"
#include "core/dvd/streamtexts.h"
#include "core/dvd/titlepick.h" // titleMilliseconds
#include "window/guard.h"

#include <algorithm>

namespace kelm {

namespace {
using namespace plan_controls;

constexpr int kAsOnTheDiscItem = 0;

// The item of CodecList that encodes with `codec`.
int codecItem(AudioCodec codec) {
    for (std::size_t i = 0; i < plan_items::kAudioCodecChoices.size(); ++i) {
        if (plan_items::kAudioCodecChoices[i].codec == codec) {
            return static_cast<int>(i) + 1;
        }
    }
    return kAsOnTheDiscItem;
}

std::string number(std::size_t index) {
    return std::to_string(index + 1);
}

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

std::string subtitleName(const SubpictureStream& stream) {
    std::string name = stream.language.empty() ? "no language" : stream.language;
    const std::string_view kind = subtitleKindName(stream.kind);
    if (!kind.empty() && stream.kind != SubtitleKind::Normal) {
        name += " (" + std::string(kind) + ")";
    }
    return name;
}

// The plan's problem in a sentence of the dialog.
std::string sentence(std::string text) {
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    return text.ends_with('.') ? text : text + ".";
}

std::string mb(std::int64_t bytes) {
    return megabytesText(bytes);
}

std::string mediumName(const Target& target) {
    return target.preset ? std::string(target.preset->label) : target.given;
}

std::vector<FillBar> fillOf(const Plan& plan) {
    std::vector<FillBar> bars;
    for (const PlanPart& part : plan.parts) {
        const MediumFill& f = part.fill;
        bars.push_back({{{f.video, plan_colours::kVideo},
                         {f.audio, plan_colours::kAudio},
                         {f.subtitles, plan_colours::kSubtitles},
                         {f.container, plan_colours::kContainer},
                         {f.fileSystem, plan_colours::kFileSystem},
                         {f.reserve, plan_colours::kReserve},
                         {f.free, plan_colours::kFree}},
                        f.capacity});
    }
    return bars;
}

std::string fillTip(const Plan& plan) {
    std::string tip;
    for (const PlanPart& part : plan.parts) {
        const MediumFill& f = part.fill;
        tip += (tip.empty() ? "" : "\n") + std::string("Part ") + std::to_string(part.number) +
               ": video " + mb(f.video) + ", audio " + mb(f.audio) + ", subtitles " +
               mb(f.subtitles) + ", container " + mb(f.container) + ", file system " +
               mb(f.fileSystem) + ", reserve " + mb(f.reserve) + ", free " + mb(f.free) + " of " +
               mb(f.capacity) + " MB";
    }
    return tip;
}

std::string summary(const Plan& plan) {
    std::int64_t largest = 0;
    std::int64_t leastFree = plan.parts.front().freeBytes;
    for (const PlanPart& part : plan.parts) {
        largest = std::max(largest, part.fileBytes);
        leastFree = std::min(leastFree, part.freeBytes);
    }
    const std::string medium = mediumName(plan.inputs.target);
    if (plan.parts.size() == 1) {
        return "1 file of " + mb(largest) + " MB, " + mb(leastFree) + " MB to spare: " + medium +
               ".";
    }
    return std::to_string(plan.parts.size()) + " files of up to " + mb(largest) + " MB, at least " +
           mb(leastFree) + " MB to spare on each: " + medium + ".";
}

// A field's problem: its name, the text, why.
[[noreturn]] void bad(std::string_view field, const std::string& text, const std::string& why) {
    throw PlanError(std::string(field) + ": " + quoted(text) + " " + why);
}

} // namespace

PlanDlg::PlanDlg(FormView& view, Dialogs& dialogs, Clipboard& clipboard)
    : view_(view), dialogs_(dialogs), clipboard_(clipboard), keys_(view, this) {}

std::optional<std::int32_t> PlanDlg::show(const PlanFilm& film) {
    if (!film_ || *film_ != film) {
        takeFilm(film);
    }
    showTarget();
    recalculate();
    used_ = false;
    open_ = true;
    view_.setFocus(TargetList);
    const int result = dialogs_.showModal(view_);
    open_ = false;
    if (result == mrOk && used_ && plan_ && !plan_->noBitrate) {
        return plan_->videoKbps;
    }
    return std::nullopt;
}

void PlanDlg::takeFilm(const PlanFilm& film) {
    film_ = film;
    audio_.clear();
    subtitles_.clear();
    if (film.title) {
        for (const AudioStream& stream : film.title->audio) {
            AudioRow row;
            row.stream = audioTrackText(stream);
            row.disc = keptTrack(stream);
            if (row.disc) {
                row.kbps = std::to_string(row.disc->kbps);
            } else {
                // No container carries it as it is (SDDS): encoded, and left out.
                row.keep = false;
                row.codec = codecItem(AudioCodec::Mp3);
                row.kbps = std::to_string(kEncodedKbpsAtFirst);
            }
            audio_.push_back(std::move(row));
        }
        for (const SubpictureStream& stream : film.title->subtitles) {
            subtitles_.push_back({subtitleName(stream)});
        }
    } else {
        // A typed time: the calculator's own track, MP3 at its audio bitrate.
        AudioRow row;
        row.stream = "audio";
        row.codec = codecItem(AudioCodec::Mp3);
        row.kbps = film.audio;
        audio_.push_back(std::move(row));
    }
    view_.setText(Chapters, "");
    const bool chapters = film.title && !film.title->chapters.empty();
    view_.setEnabled(Chapters, chapters);
    view_.setText(ChapterNote,
                  chapters ? "of " + std::to_string(film.title->chapters.size()) +
                                 (film.title->chapters.size() == 1 ? " chapter" : " chapters")
                           : std::string());
    showRows();
    view_.setItemIndex(AudioTracks, audio_.empty() ? -1 : 0);
    view_.setItemIndex(SubtitleTracks, subtitles_.empty() ? -1 : 0);
    showAudioRow();
    showSubtitleRow();
}

void PlanDlg::showRows() {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < audio_.size(); ++i) {
        const AudioRow& r = audio_[i];
        std::string how = "left out";
        if (r.keep) {
            how = r.codec == kAsOnTheDiscItem
                      ? "as on the disc, " + r.kbps + " kbit/s"
                      : std::string(
                            plan_items::kAudioCodecLabels[static_cast<std::size_t>(r.codec)]) +
                            ", " + r.kbps + " kbit/s";
        }
        rows.push_back(number(i) + ". " + r.stream + ": " + how);
    }
    const int audioAt = view_.itemIndex(AudioTracks);
    view_.setItems(AudioTracks, rows);
    view_.setItemIndex(AudioTracks, audioAt);

    rows.clear();
    for (std::size_t i = 0; i < subtitles_.size(); ++i) {
        const SubtitleRow& r = subtitles_[i];
        rows.push_back(number(i) + ". " + r.stream + ": " + (r.keep ? r.kb + " KB" : "left out"));
    }
    const int subtitleAt = view_.itemIndex(SubtitleTracks);
    view_.setItems(SubtitleTracks, rows);
    view_.setItemIndex(SubtitleTracks, subtitleAt);
}

PlanDlg::AudioRow* PlanDlg::chosenAudio() {
    const int at = view_.itemIndex(AudioTracks);
    return at >= 0 && static_cast<std::size_t>(at) < audio_.size()
               ? &audio_[static_cast<std::size_t>(at)]
               : nullptr;
}

PlanDlg::SubtitleRow* PlanDlg::chosenSubtitle() {
    const int at = view_.itemIndex(SubtitleTracks);
    return at >= 0 && static_cast<std::size_t>(at) < subtitles_.size()
               ? &subtitles_[static_cast<std::size_t>(at)]
               : nullptr;
}

void PlanDlg::showAudioRow() {
    const AudioRow* row = chosenAudio();
    view_.setEnabled(AudioKeep, row != nullptr);
    view_.setChecked(AudioKeep, row != nullptr && row->keep);
    view_.setItemIndex(CodecList, row != nullptr ? row->codec : -1);
    view_.setText(AudioKbps, row != nullptr ? row->kbps : std::string());
    const bool kept = row != nullptr && row->keep;
    // LPCM's bitrate follows from its format.
    const bool fixedRate = row != nullptr && row->codec == kAsOnTheDiscItem && row->disc &&
                           row->disc->codec == AudioCodec::Lpcm;
    view_.setEnabled(CodecList, kept);
    view_.setEnabled(AudioKbps, kept && !fixedRate);
}

void PlanDlg::showSubtitleRow() {
    const SubtitleRow* row = chosenSubtitle();
    view_.setEnabled(SubtitleKeep, row != nullptr);
    view_.setChecked(SubtitleKeep, row != nullptr && row->keep);
    view_.setText(SubtitleKB, row != nullptr ? row->kb : std::string());
    view_.setEnabled(SubtitleKB, row != nullptr && row->keep);
}

void PlanDlg::showTarget() {
    const int at = view_.itemIndex(TargetList);
    const auto presets = static_cast<int>(kMediumPresets.size());
    const bool size = at >= presets;
    view_.setEnabled(Size, size);
    view_.setText(SizeUnit, !size ? "" : at == presets ? "MB" : "MiB");
}

PlanInputs PlanDlg::inputs() const {
    PlanInputs in;
    const PlanFilm& film = *film_;
    const TitleContents* title = film.title ? &*film.title : nullptr;
    const std::string chapters = view_.text(Chapters);
    const std::string where = "the title " + film.times + " in Kelm's Calc";
    if (title != nullptr && !chapters.empty()) {
        const ChapterTime time = chapterTime(chapters, title->chapters);
        if (!time.milliseconds) {
            bad("Chapters", chapters, time.problem);
        }
        in.milliseconds = *time.milliseconds;
        in.timeSource = chapterTimeSource(chapters, where);
    } else if (title != nullptr) {
        const std::optional<std::int64_t> ms = titleMilliseconds(film.times);
        if (!ms) {
            throw PlanError("no running time in Kelm's Calc");
        }
        in.milliseconds = *ms;
        in.timeSource = titleTimeSource(where);
    } else {
        std::optional<RunningTime> t;
        try {
            t = readRunningTime(film.times);
        } catch (const ConvertError&) {
            throw PlanError("the running time in Kelm's Calc is beyond 32-bit numbers");
        }
        if (!t) {
            throw PlanError("no running time: type one in Kelm's Calc, or open a title file");
        }
        in.milliseconds = runningSeconds(*t) * 1000;
        in.timeSource = typedTimeSource(*t);
    }
    in.frameRate = film.frameRate;

    const int target = view_.itemIndex(TargetList);
    const auto presets = static_cast<int>(kMediumPresets.size());
    if (target >= 0 && target < presets) {
        in.target = presetTarget(kMediumPresets[static_cast<std::size_t>(target)]);
    } else if (target == presets || target == presets + 1) {
        const std::string size = view_.text(Size);
        const std::string unit = target == presets ? "MB" : "MiB";
        // A number alone: its unit is the target's.
        if (size.empty() || size.find_first_not_of("0123456789.") != std::string::npos) {
            bad("Size", size, "is not a number of " + unit);
        }
        const ParsedTarget parsed = parseTarget(size + unit);
        if (!parsed.target) {
            bad("Size", size,
                parsed.problem.starts_with("is neither") ? "is not a number of " + unit
                                                         : parsed.problem);
        }
        in.target = *parsed.target;
    } else {
        throw PlanError("no target chosen");
    }

    const std::string partsText = view_.text(Parts);
    const std::optional<std::int32_t> parts = tryStrToInt(partsText);
    if (!parts || *parts < 1 || *parts > 99) {
        bad("Parts", partsText, "is not 1 to 99");
    }
    in.parts = *parts;

    const int container = view_.itemIndex(ContainerList);
    if (container < 0 || static_cast<std::size_t>(container) >= kContainers.size()) {
        throw PlanError("no container chosen");
    }
    in.container = kContainers[static_cast<std::size_t>(container)].kind;

    for (std::size_t i = 0; i < audio_.size(); ++i) {
        const AudioRow& r = audio_[i];
        if (!r.keep) {
            continue;
        }
        const std::string which = "Audio " + number(i);
        AudioTrack track;
        if (r.codec == kAsOnTheDiscItem) {
            if (!r.disc) {
                throw PlanError(which + ": no container carries it as the disc does; choose a "
                                        "codec to encode it with");
            }
            track = *r.disc;
        } else {
            track.codec =
                plan_items::kAudioCodecChoices[static_cast<std::size_t>(r.codec - 1)].codec;
        }
        if (track.codec != AudioCodec::Lpcm) {
            const std::optional<std::int32_t> kbps = tryStrToInt(r.kbps);
            if (!kbps) {
                bad(which, r.kbps, "is not a bitrate in kbit/s");
            }
            track.kbps = *kbps;
        }
        if (const auto problem = audioTrackProblem(track)) {
            throw PlanError(which + ": " + *problem);
        }
        if (!carries(in.container, track.codec)) {
            throw PlanError(which + ": " + std::string(containerInfo(in.container).label) +
                            " does not carry " + std::string(audioCodecInfo(track.codec).label));
        }
        in.audio.push_back(track);
    }
    for (std::size_t i = 0; i < subtitles_.size(); ++i) {
        const SubtitleRow& r = subtitles_[i];
        if (!r.keep) {
            continue;
        }
        const std::optional<Decimal> kb = parseDecimal(r.kb, 3);
        if (!kb) {
            bad("Subtitles " + number(i), r.kb, "is not a size in KB (1000 bytes)");
        }
        in.subtitles.push_back({scaleDecimal(*kb, kSubtitleKbBytes, true)});
    }
    if (const std::string reserve = view_.text(ReserveText); !reserve.empty()) {
        const ParsedReserve parsed = parseReserve(reserve);
        if (!parsed.reserve) {
            bad("Reserve", reserve, parsed.problem);
        }
        in.reserve = *parsed.reserve;
    }
    return in;
}

void PlanDlg::recalculate() {
    plan_.reset();
    problem_.clear();
    if (film_) {
        try {
            plan_ = makePlan(inputs());
            if (plan_->noBitrate) {
                const PlanPart& first = plan_->parts.front();
                problem_ = "Nothing fits: at 0 kbit/s of video part 1 needs " +
                           mb(first.usedBytes + first.reserveBytes) + " MB of " +
                           mb(plan_->capacityBytes) + " MB.";
            }
        } catch (const PlanError& e) {
            problem_ = sentence(e.what());
        } catch (const std::exception&) {
            // Byte counts beyond 64 bits.
            problem_ = "No plan: its byte counts are beyond 64 bits.";
        }
    }
    showPlan();
}

void PlanDlg::showPlan() {
    const bool usable = plan_ && !plan_->noBitrate;
    view_.setText(VideoKbps, usable ? std::to_string(plan_->videoKbps) : std::string());
    view_.setText(PlanNote, problem_.empty() && plan_ ? summary(*plan_) : problem_);
    view_.setFill(Fill, plan_ ? fillOf(*plan_) : std::vector<FillBar>{});
    view_.setToolTip(Fill, plan_ ? fillTip(*plan_) : std::string());
    view_.setEnabled(CopyBtn, usable);
    view_.setEnabled(UseBtn, usable);
}

std::string PlanDlg::sheetText() const {
    if (!plan_) {
        return problem_ + "\n";
    }
    std::string text;
    for (const std::string& line : makePlanSheet(*plan_)) {
        text += line + "\n";
    }
    return text;
}

std::string PlanDlg::usedTip() const {
    if (!plan_ || plan_->noBitrate) {
        return {};
    }
    return "The plan's bitrate: " + summary(*plan_) + " See the plan.";
}

void PlanDlg::handle(const Event& event) {
    const ControlId c = event.control;
    const bool click = event.kind == EventKind::Click;
    const bool change = event.kind == EventKind::Change;
    const bool edit = event.kind == EventKind::Edit;
    if (click && c == CopyBtn) {
        if (plan_ && !plan_->noBitrate) {
            const std::string text = std::to_string(plan_->videoKbps);
            runGuarded(dialogs_, [this, &text] { clipboard_.setText(text); });
        }
        return;
    }
    if (click && c == CopySheetBtn) {
        runGuarded(dialogs_, [this] { clipboard_.setText(sheetText()); });
        return;
    }
    if (click && c == UseBtn) {
        used_ = true; // the dialog ends with OK: show() hands the bitrate over
        return;
    }
    if (change && c == AudioTracks) {
        showAudioRow();
        return;
    }
    if (change && c == SubtitleTracks) {
        showSubtitleRow();
        return;
    }
    // A change of a track's row, or of a choice the plan is made of.
    AudioRow* audio = chosenAudio();
    SubtitleRow* subtitle = chosenSubtitle();
    bool rows = true;
    if (click && c == AudioKeep && audio != nullptr) {
        audio->keep = view_.checked(AudioKeep);
        showAudioRow();
    } else if (click && c == SubtitleKeep && subtitle != nullptr) {
        subtitle->keep = view_.checked(SubtitleKeep);
        showSubtitleRow();
    } else if (change && c == CodecList && audio != nullptr) {
        audio->codec = std::max(view_.itemIndex(CodecList), 0);
        audio->kbps = audio->codec == kAsOnTheDiscItem && audio->disc
                          ? std::to_string(audio->disc->kbps)
                          : std::to_string(kEncodedKbpsAtFirst);
        showAudioRow();
    } else if ((change || edit) && c == AudioKbps && audio != nullptr) {
        audio->kbps = view_.text(AudioKbps);
    } else if (edit && c == SubtitleKB && subtitle != nullptr) {
        subtitle->kb = view_.text(SubtitleKB);
    } else {
        rows = false;
        if (change && c == TargetList) {
            showTarget();
        } else if (!(change && (c == Parts || c == ContainerList)) &&
                   !(edit && (c == Size || c == Parts || c == ReserveText || c == Chapters))) {
            return;
        }
    }
    if (rows) {
        showRows();
    }
    recalculate();
}

} // namespace kelm
