// SPDX-License-Identifier: GPL-3.0-or-later
// The plan of the whole film in the window: the film in `Times` (a title's
// audio and subtitle tracks pre-filled from what the disc says it enables,
// or one track at the calculator's audio bitrate for a typed time), the
// target, parts, container, reserve and chapters, and after every change (a
// key typed, a list picked, a tick) the largest video bitrate at which each
// part fits, what fills each medium drawn to scale, and a line that says
// it. Copy puts the bitrate on the clipboard, Copy sheet every step and the
// hand-off lines; Use hands the bitrate to the calculator (the main window
// delivers it as its result). The target, parts, container and reserve are
// kept in the settings with the other keys; the tracks and chapters belong
// to the film and are kept while the same film is planned again.
#pragma once

#include "core/calc/framerate.h"
#include "core/calc/plan.h"
#include "core/dvd/titlecontents.h"
#include "window/dialogforms.h"
#include "window/host.h"
#include "window/rules/dialogkeys.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelm {

// The film the calculator holds.
struct PlanFilm {
    std::string times;                  // the running time in `Times`
    FrameRateChoice frameRate;          // its frame rate
    std::optional<TitleContents> title; // what its title carries; none for a typed time
    std::string audio;                  // the calculator's audio bitrate
    bool operator==(const PlanFilm&) const = default;
};

// A subtitle track's size until the user gives one: a film's text
// subtitles (SRT) take some tens of KB.
inline constexpr std::string_view kSubtitleKbAtFirst = "40";
// An encoded track's bitrate until the user gives one.
inline constexpr std::int32_t kEncodedKbpsAtFirst = 128;

class PlanDlg : public EventHandler {
public:
    PlanDlg(FormView& view, Dialogs& dialogs, Clipboard& clipboard);
    PlanDlg(const PlanDlg&) = delete;
    PlanDlg& operator=(const PlanDlg&) = delete;

    // Shows the plan of `film` modally; the plan's bitrate when the user
    // pressed Use.
    std::optional<std::int32_t> show(const PlanFilm& film);
    bool isOpen() const { return open_; }

    // What the dialog shows now: the plan of its choices, or why there is
    // none.
    const std::optional<Plan>& plan() const { return plan_; }
    const std::string& problem() const { return problem_; }
    // A line on the plan for the result's tooltip, once it is used.
    std::string usedTip() const;

    void handle(const Event& event) override;
    FormView& view() { return view_; }

private:
    struct AudioRow {
        std::string stream;             // "en AC3 2.0", or what stands for it
        std::optional<AudioTrack> disc; // the track kept as the disc carries it
        bool keep = true;
        int codec = 0; // an item of CodecList: 0 as on the disc, else an encoder
        std::string kbps;
    };
    struct SubtitleRow {
        std::string stream;
        bool keep = true;
        std::string kb{kSubtitleKbAtFirst};
    };

    void takeFilm(const PlanFilm& film);
    void showRows();
    void showAudioRow();
    void showSubtitleRow();
    void showTarget();
    void recalculate();
    void showPlan();
    PlanInputs inputs() const;
    AudioRow* chosenAudio();
    SubtitleRow* chosenSubtitle();
    std::string sheetText() const;

    FormView& view_;
    Dialogs& dialogs_;
    Clipboard& clipboard_;
    DialogKeys keys_;
    std::optional<PlanFilm> film_;
    std::vector<AudioRow> audio_;
    std::vector<SubtitleRow> subtitles_;
    std::optional<Plan> plan_;
    std::string problem_;
    bool open_ = false;
    bool used_ = false;
};

} // namespace kelm
