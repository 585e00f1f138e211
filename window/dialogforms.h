// SPDX-License-Identifier: GPL-3.0-or-later
// The program's dialogs as data: the general OK/Cancel dialog TOKBottomDlg
// (only ever a base), the Dezara options TDezaraDlg made from it, the
// directory chooser TOKRightDlg, the calculation sheet and the progress of a
// long DVD search. OK is the default button (Enter) and ends the dialog with
// mrOk; Cancel is the cancel button (Esc, and the close box) and ends it
// with mrCancel.
#pragma once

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

} // namespace kelm
