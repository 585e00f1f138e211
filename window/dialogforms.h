// SPDX-License-Identifier: GPL-3.0-or-later
// The program's dialogs as data: the general OK/Cancel dialog TOKBottomDlg
// (only ever a base), the Dezara options TDezaraDlg made from it, and the
// directory chooser TOKRightDlg. OK is the default button (Enter) and ends
// the dialog with mrOk; Cancel is the cancel button (Esc, and the close box)
// and ends it with mrCancel. Ours: the calculation sheet, the progress of a
// long DVD search and the plan of the whole film.
#pragma once

#include "core/calc/audiotrack.h"
#include "core/calc/container.h"
#include "core/calc/medium.h"
#include "core/calc/videobitrate.h"
#include "core/dvd/searchprogress.h"
#include "window/form.h"

#include <array>

namespace kelm {

constexpr ControlDesign okButton(int x, int y) {
    return {.name = "OKBtn",
            .kind = ControlKind::Button,
            .rect = {x, y, 75, 25},
            .caption = "OK",
            .defaultButton = true};
}

constexpr ControlDesign cancelButton(int x, int y) {
    return {.name = "CancelBtn",
            .kind = ControlKind::Button,
            .rect = {x, y, 75, 25},
            .caption = "Cancel",
            .cancelButton = true};
}

constexpr ControlDesign bevel(int x, int y, int width, int height) {
    return {.name = "Bevel1", .kind = ControlKind::Bevel, .rect = {x, y, width, height}};
}

inline constexpr std::array<ControlDesign, 3> kOkBottomControls{
    bevel(8, 8, 297, 161), okButton(79, 180), cancelButton(159, 180)};

inline constexpr FormDesign kOkBottomForm{.key = FormKey::OkBottom,
                                          .name = "OKBottomDlg",
                                          .caption = "Dialog",
                                          .clientWidth = 313,
                                          .clientHeight = 214,
                                          .centred = true,
                                          .controls = kOkBottomControls};

// The base dialog with its bevel and buttons moved, and three labelled lists.
inline constexpr std::array<ControlDesign, 9> kDezaraControls{
    bevel(8, 8, 321, 105),
    okButton(86, 116),
    cancelButton(166, 116),
    ControlDesign{.name = "RLabel1",
                  .rect = {16, 24, 0, 0},
                  .caption = "Screen Format:",
                  .translatable = true},
    ControlDesign{.name = "RLabel2",
                  .rect = {16, 56, 0, 0},
                  .caption = "Movement speed (1 = high; 5 = low)",
                  .translatable = true},
    ControlDesign{.name = "RLabel3",
                  .rect = {16, 88, 0, 0},
                  .caption = "Brightness: (1 = dark; 5 = light)",
                  .translatable = true},
    ControlDesign{.name = "FormatScreen",
                  .kind = ControlKind::ListCombo,
                  .rect = {272, 16, 49, 21},
                  .items = kScreenFormats,
                  .itemIndex = DezaraOptions{}.formatScreen,
                  .narrowArrow = true},
    ControlDesign{.name = "MovIndex",
                  .kind = ControlKind::ListCombo,
                  .rect = {272, 48, 49, 21},
                  .items = kFiveSteps,
                  .itemIndex = DezaraOptions{}.movIndex,
                  .narrowArrow = true},
    ControlDesign{.name = "Brightness",
                  .kind = ControlKind::ListCombo,
                  .rect = {272, 80, 49, 21},
                  .items = kFiveSteps,
                  .itemIndex = DezaraOptions{}.brightness,
                  .narrowArrow = true},
};

inline constexpr FormDesign kDezaraForm{.key = FormKey::Dezara,
                                        .name = "DezaraDlg",
                                        .caption = "Dezara Options",
                                        .clientWidth = 335,
                                        .clientHeight = 141,
                                        .centred = true,
                                        .controls = kDezaraControls};

inline constexpr std::array<ControlDesign, 4> kChooserControls{
    bevel(8, 8, 281, 161),
    okButton(300, 8),
    cancelButton(300, 38),
    ControlDesign{.name = "Directories",
                  .kind = ControlKind::ListBox,
                  .rect = {16, 16, 265, 145},
                  .elideMiddle = true},
};

inline constexpr FormDesign kChooserForm{.key = FormKey::Chooser,
                                         .name = "OKRightDlg",
                                         .caption = "Please select a directory...",
                                         .clientWidth = 384,
                                         .clientHeight = 175,
                                         .centred = true,
                                         .controls = kChooserControls};

// The calculation sheet: every step from the running time to the bitrate
// and on to the predicted file, to read and to copy.
inline constexpr std::array<ControlDesign, 3> kSheetControls{
    ControlDesign{.name = "Sheet",
                  .kind = ControlKind::Memo,
                  .rect = {8, 8, 544, 316},
                  .font = {.family = "Courier New", .pixelHeight = 12}},
    ControlDesign{.name = "CopyBtn",
                  .kind = ControlKind::Button,
                  .rect = {396, 332, 75, 25},
                  .caption = "Copy"},
    ControlDesign{.name = "CloseBtn",
                  .kind = ControlKind::Button,
                  .rect = {477, 332, 75, 25},
                  .caption = "Close",
                  .defaultButton = true,
                  .cancelButton = true},
};

inline constexpr FormDesign kSheetForm{.key = FormKey::Sheet,
                                       .name = "SheetDlg",
                                       .caption = "Calculation sheet",
                                       .clientWidth = 560,
                                       .clientHeight = 365,
                                       .centred = true,
                                       .controls = kSheetControls};

// The progress of a DVD search that takes long: how many folders it has
// searched and the one it is searching, and Cancel, which stops it and keeps
// what it found so far. Its texts hold numbers and names: no language file
// translates them.
inline constexpr std::array<ControlDesign, 3> kSearchControls{
    ControlDesign{.name = "FolderCount", .rect = {8, 12, 0, 0}}, // set as it shows
    ControlDesign{.name = "SearchedFolder", .rect = {8, 32, 344, 13}},
    ControlDesign{.name = "CancelBtn",
                  .kind = ControlKind::Button,
                  .rect = {277, 56, 75, 25},
                  .caption = "Cancel",
                  .defaultButton = true, // Enter too: it is the one button
                  .cancelButton = true},
};

inline constexpr FormDesign kSearchForm{.key = FormKey::Search,
                                        .name = "SearchDlg",
                                        .caption = kSearchingForDvds,
                                        .clientWidth = 360,
                                        .clientHeight = 89,
                                        .centred = true,
                                        .controls = kSearchControls};

// The plan of the whole film: the target, parts, container, reserve and
// chapters on the left, the title's audio and subtitle tracks on the right
// (a list each, and the chosen row's tick, codec and bitrate or size under
// it), the video bitrate large, and a bar for each medium drawn to scale
// with its key. "Use" is the default button: the bitrate goes where the
// calculator's result goes; "Close" the cancel button.
namespace plan_items {
// The media presets by their labels, then a size in either unit.
inline constexpr std::string_view kSizeInMb = "A size in MB";
inline constexpr std::string_view kSizeInMib = "A size in MiB";
inline constexpr auto kTargets = [] {
    std::array<std::string_view, kMediumPresets.size() + 2> items{};
    for (std::size_t i = 0; i < kMediumPresets.size(); ++i) {
        items[i] = kMediumPresets[i].label;
    }
    items[kMediumPresets.size()] = kSizeInMb;
    items[kMediumPresets.size() + 1] = kSizeInMib;
    return items;
}();
inline constexpr auto kContainerLabels = [] {
    std::array<std::string_view, kContainers.size()> items{};
    for (std::size_t i = 0; i < kContainers.size(); ++i) {
        items[i] = kContainers[i].label;
    }
    return items;
}();
// A track kept as the disc carries it, then every codec that encodes.
inline constexpr std::string_view kAsOnTheDisc = "As on the disc";
inline constexpr std::size_t kEncoders = [] {
    std::size_t count = 0;
    for (const AudioCodecInfo& info : kAudioCodecs) {
        count += info.keptFromDisc ? 0 : 1;
    }
    return count;
}();
inline constexpr auto kAudioCodecChoices = [] {
    std::array<AudioCodecInfo, kEncoders> encoders{};
    std::size_t at = 0;
    for (const AudioCodecInfo& info : kAudioCodecs) {
        if (!info.keptFromDisc) {
            encoders[at++] = info;
        }
    }
    return encoders;
}();
inline constexpr auto kAudioCodecLabels = [] {
    std::array<std::string_view, kEncoders + 1> items{kAsOnTheDisc};
    for (std::size_t i = 0; i < kEncoders; ++i) {
        items[i + 1] = kAudioCodecChoices[i].label;
    }
    return items;
}();
inline constexpr std::array<std::string_view, 4> kParts{"1", "2", "3", "4"};
inline constexpr std::array<std::string_view, 11> kAudioKbps{
    "64", "96", "128", "160", "192", "224", "256", "320", "384", "448", "640"};
} // namespace plan_items

// What fills a medium, each part in its colour, the key's labels in it.
namespace plan_colours {
inline constexpr Colour kVideo = rgb(30, 100, 200);
inline constexpr Colour kAudio = rgb(0, 140, 70);
inline constexpr Colour kSubtitles = rgb(150, 70, 190);
inline constexpr Colour kContainer = rgb(235, 140, 0);
inline constexpr Colour kFileSystem = rgb(110, 110, 110);
inline constexpr Colour kReserve = rgb(235, 215, 60);
inline constexpr Colour kFree = rgb(225, 225, 225);
inline constexpr Colour kWhite = rgb(255, 255, 255);
} // namespace plan_colours

constexpr ControlDesign planLabel(std::string_view name, int x, int y, std::string_view caption) {
    return {.name = name, .rect = {x, y, 0, 0}, .caption = caption};
}

constexpr ControlDesign planKey(std::string_view name, int x, std::string_view caption,
                                Colour background, Colour text) {
    return {.name = name,
            .rect = {x, 380, 72, 15},
            .caption = caption,
            .background = background,
            .textColour = text};
}

inline constexpr auto kPlanControls = std::to_array<ControlDesign>({
    planLabel("TargetLabel", 8, 12, "Target:"),
    {.name = "TargetList",
     .kind = ControlKind::ListCombo,
     .rect = {80, 8, 185, 21},
     .items = plan_items::kTargets,
     .itemIndex = 1},
    planLabel("SizeLabel", 8, 40, "Size:"),
    {.name = "Size", .kind = ControlKind::Edit, .rect = {80, 36, 73, 21}, .caption = "700"},
    planLabel("SizeUnit", 158, 40, ""),
    planLabel("PartsLabel", 8, 68, "Parts:"),
    {.name = "Parts",
     .kind = ControlKind::EditCombo,
     .rect = {80, 64, 57, 21},
     .caption = "1",
     .items = plan_items::kParts},
    planLabel("ContainerLabel", 8, 96, "Container:"),
    {.name = "ContainerList",
     .kind = ControlKind::ListCombo,
     .rect = {80, 92, 185, 21},
     .items = plan_items::kContainerLabels,
     .itemIndex = 0},
    planLabel("ReserveLabel", 8, 124, "Reserve:"),
    {.name = "ReserveText", .kind = ControlKind::Edit, .rect = {80, 120, 73, 21}},
    planLabel("ReserveHint", 158, 124, "MB or %"),
    planLabel("ChaptersLabel", 8, 152, "Chapters:"),
    {.name = "Chapters", .kind = ControlKind::Edit, .rect = {80, 148, 73, 21}},
    planLabel("ChapterNote", 158, 152, ""),

    planLabel("AudioLabel", 290, 8, "Audio tracks:"),
    {.name = "AudioTracks",
     .kind = ControlKind::ListBox,
     .rect = {290, 24, 322, 69},
     .elideMiddle = true},
    {.name = "AudioKeep",
     .kind = ControlKind::CheckBox,
     .rect = {290, 98, 56, 17},
     .caption = "Keep",
     .checked = true},
    {.name = "CodecList",
     .kind = ControlKind::ListCombo,
     .rect = {350, 96, 170, 21},
     .items = plan_items::kAudioCodecLabels,
     .itemIndex = 0},
    {.name = "AudioKbps",
     .kind = ControlKind::EditCombo,
     .rect = {524, 96, 48, 21},
     .items = plan_items::kAudioKbps},
    planLabel("KbpsLabel", 576, 100, "kbit/s"),
    planLabel("SubtitleLabel", 290, 128, "Subtitle tracks:"),
    {.name = "SubtitleTracks",
     .kind = ControlKind::ListBox,
     .rect = {290, 144, 322, 56},
     .elideMiddle = true},
    {.name = "SubtitleKeep",
     .kind = ControlKind::CheckBox,
     .rect = {290, 206, 56, 17},
     .caption = "Keep",
     .checked = true},
    {.name = "SubtitleKB", .kind = ControlKind::Edit, .rect = {350, 204, 60, 21}},
    planLabel("KbLabel", 414, 208, "KB for the film"),

    planLabel("ResultLabel", 8, 236, "Video bitrate (kbit/s):"),
    {.name = "VideoKbps",
     .kind = ControlKind::Panel,
     .rect = {8, 252, 160, 41},
     .background = colours::kBlack,
     .textColour = colours::kYellow,
     .font = {.family = "Tahoma", .pixelHeight = 26, .bold = true}},
    {.name = "PlanNote", .rect = {176, 252, 436, 41}, .wordWrap = true},
    planLabel("FillLabel", 8, 300, "What fills each medium:"),
    {.name = "Fill", .kind = ControlKind::FillPicture, .rect = {8, 316, 604, 56}},
    planKey("VideoKey", 8, "Video", plan_colours::kVideo, plan_colours::kWhite),
    planKey("AudioKey", 88, "Audio", plan_colours::kAudio, plan_colours::kWhite),
    planKey("SubtitlesKey", 168, "Subtitles", plan_colours::kSubtitles, plan_colours::kWhite),
    planKey("ContainerKey", 248, "Container", plan_colours::kContainer, colours::kBlack),
    planKey("FileSystemKey", 328, "File system", plan_colours::kFileSystem, plan_colours::kWhite),
    planKey("ReserveKey", 408, "Reserve", plan_colours::kReserve, colours::kBlack),
    planKey("FreeKey", 488, "Free", plan_colours::kFree, colours::kBlack),

    {.name = "CopyBtn", .kind = ControlKind::Button, .rect = {300, 403, 75, 25}, .caption = "Copy"},
    {.name = "CopySheetBtn",
     .kind = ControlKind::Button,
     .rect = {379, 403, 75, 25},
     .caption = "Copy sheet"},
    {.name = "UseBtn",
     .kind = ControlKind::Button,
     .rect = {458, 403, 75, 25},
     .caption = "Use",
     .defaultButton = true},
    {.name = "CloseBtn",
     .kind = ControlKind::Button,
     .rect = {537, 403, 75, 25},
     .caption = "Close",
     .cancelButton = true},
});

inline constexpr FormDesign kPlanForm{.key = FormKey::Plan,
                                      .name = "PlanDlg",
                                      .caption = "Plan of the whole film",
                                      .clientWidth = 620,
                                      .clientHeight = 436,
                                      .centred = true,
                                      .controls = kPlanControls};

consteval ControlId dezaraControl(std::string_view name) {
    return kDezaraForm.id(name);
}
consteval ControlId chooserControl(std::string_view name) {
    return kChooserForm.id(name);
}
consteval ControlId sheetControl(std::string_view name) {
    return kSheetForm.id(name);
}
consteval ControlId searchControl(std::string_view name) {
    return kSearchForm.id(name);
}

consteval ControlId planControl(std::string_view name) {
    return kPlanForm.id(name);
}

// The dialogs' controls the program refers to, checked while compiling.
namespace dezara_controls {
inline constexpr ControlId FormatScreen = dezaraControl("FormatScreen");
inline constexpr ControlId MovIndex = dezaraControl("MovIndex");
inline constexpr ControlId Brightness = dezaraControl("Brightness");
inline constexpr ControlId RLabel1 = dezaraControl("RLabel1");
inline constexpr ControlId RLabel3 = dezaraControl("RLabel3");
inline constexpr ControlId OKBtn = dezaraControl("OKBtn");
} // namespace dezara_controls
namespace chooser_controls {
inline constexpr ControlId Directories = chooserControl("Directories");
inline constexpr ControlId OKBtn = chooserControl("OKBtn");
} // namespace chooser_controls
namespace sheet_controls {
inline constexpr ControlId Sheet = sheetControl("Sheet");
inline constexpr ControlId CopyBtn = sheetControl("CopyBtn");
} // namespace sheet_controls
namespace search_controls {
inline constexpr ControlId FolderCount = searchControl("FolderCount");
inline constexpr ControlId SearchedFolder = searchControl("SearchedFolder");
inline constexpr ControlId CancelBtn = searchControl("CancelBtn");
} // namespace search_controls

namespace plan_controls {
inline constexpr ControlId TargetList = planControl("TargetList");
inline constexpr ControlId Size = planControl("Size");
inline constexpr ControlId SizeUnit = planControl("SizeUnit");
inline constexpr ControlId Parts = planControl("Parts");
inline constexpr ControlId ContainerList = planControl("ContainerList");
inline constexpr ControlId ReserveText = planControl("ReserveText");
inline constexpr ControlId Chapters = planControl("Chapters");
inline constexpr ControlId ChapterNote = planControl("ChapterNote");
inline constexpr ControlId AudioTracks = planControl("AudioTracks");
inline constexpr ControlId AudioKeep = planControl("AudioKeep");
inline constexpr ControlId CodecList = planControl("CodecList");
inline constexpr ControlId AudioKbps = planControl("AudioKbps");
inline constexpr ControlId SubtitleTracks = planControl("SubtitleTracks");
inline constexpr ControlId SubtitleKeep = planControl("SubtitleKeep");
inline constexpr ControlId SubtitleKB = planControl("SubtitleKB");
inline constexpr ControlId VideoKbps = planControl("VideoKbps");
inline constexpr ControlId PlanNote = planControl("PlanNote");
inline constexpr ControlId Fill = planControl("Fill");
inline constexpr ControlId CopyBtn = planControl("CopyBtn");
inline constexpr ControlId CopySheetBtn = planControl("CopySheetBtn");
inline constexpr ControlId UseBtn = planControl("UseBtn");
inline constexpr ControlId CloseBtn = planControl("CloseBtn");
} // namespace plan_controls

} // namespace kelm
