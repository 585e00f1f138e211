// SPDX-License-Identifier: GPL-3.0-or-later
// The main window "Form1": six pages on one page control, every control at
// its design place with its design caption, colours and font. The rows of
// each page are in its tab order.
#pragma once

#include "core/calc/audiochoices.h"
#include "core/calc/videobitrate.h"
#include "kelm/buildinfo.h"
#include "window/form.h"

#include <array>

namespace kelm {

namespace items {
inline constexpr std::array<std::string_view, 3> kCds{"1", "2", "3"};
inline constexpr std::array<std::string_view, 2> kCdSizes{"650", "700"};
inline constexpr std::array<std::string_view, 5> kAudioRates{"384", "192", "128", "96", "64"};
inline constexpr std::array<std::string_view, 6> kPercentages{"50", "60", "70", "75", "80", "100"};
inline constexpr std::array<std::string_view, 2> kFrameRules{"none", "100th rule"};
inline constexpr std::array<std::string_view, 3> kDepths{"1", "2", "3"};
} // namespace items

namespace fonts {
inline constexpr FontDesign kBold{.bold = true};
inline constexpr FontDesign kResult{.family = "Tahoma", .pixelHeight = 19};
inline constexpr FontDesign kAboutText{.family = "Tahoma", .pixelHeight = 16};
inline constexpr FontDesign kLink{.family = "Arial", .pixelHeight = 16, .underline = true};
} // namespace fonts

// The credit line of the About page.
inline constexpr std::string_view kCreditLine = "Free GPL software for DVD to CD";

namespace mainform_rows {
using K = ControlKind;
// clang-format off
inline constexpr auto kRows = std::to_array<ControlDesign>({
    {.name = "PageControl1", .kind = K::Tabs, .rect = {0, 0, 377, 417},
     .font = {.family = "Tahoma", .pixelHeight = 11}},
    {.name = "TabSheet1", .kind = K::Page, .parent = "PageControl1", .caption = "Kelm's Calc"},
    {.name = "TabSheet2", .kind = K::Page, .parent = "PageControl1", .caption = "Kelm's Propos"},
    {.name = "TabSheet5", .kind = K::Page, .parent = "PageControl1", .caption = "Kelm's Audio"},
    {.name = "TabSheet6", .kind = K::Page, .parent = "PageControl1", .caption = "Options"},
    {.name = "TabSheet3", .kind = K::Page, .parent = "PageControl1", .caption = "About"},
    {.name = "TabSheet4", .kind = K::Page, .parent = "PageControl1", .caption = "Language"},

    // "Kelm's Calc": the video bitrate calculator.
    {.name = "Label1", .parent = "TabSheet1", .rect = {0, 0, 167, 13},
     .caption = "Open a IFO file or write movie time", .translatable = true, .transparent = true},
    {.name = "Times", .kind = K::EditCombo, .parent = "TabSheet1", .rect = {16, 32, 145, 21},
     .background = colours::kAqua, .font = fonts::kBold},
    {.name = "DVDFound", .parent = "TabSheet1", .rect = {0, 56, 0, 0},
     .background = colours::kInactiveBorder, .translatable = true},
    {.name = "LdButton", .kind = K::PictureButton, .parent = "TabSheet1",
     .rect = {192, 16, 137, 65}, .caption = "Open IFO", .picture = "folder-open",
     .pictureSize = 32, .translatable = true},
    {.name = "Image2", .kind = K::Picture, .parent = "TabSheet1", .rect = {224, 88, 0, 0},
     .picture = "disc", .pictureSize = 24},
    {.name = "Image3", .kind = K::Picture, .parent = "TabSheet1", .rect = {160, 144, 0, 0},
     .picture = "speaker", .pictureSize = 24},
    {.name = "Image4", .kind = K::Picture, .parent = "TabSheet1", .rect = {0, 200, 0, 0},
     .picture = "gauge", .pictureSize = 24},
    {.name = "Label2", .parent = "TabSheet1", .rect = {0, 80, 0, 0}, .caption = "How many CD?",
     .translatable = true},
    {.name = "ncd", .kind = K::EditCombo, .parent = "TabSheet1", .rect = {0, 96, 57, 21},
     .caption = "1", .items = items::kCds, .background = colours::kYellow,
     .font = fonts::kBold},
    {.name = "Label3", .parent = "TabSheet1", .rect = {64, 104, 0, 0}, .caption = "of ",
     .translatable = true},
    {.name = "size", .kind = K::EditCombo, .parent = "TabSheet1", .rect = {96, 96, 97, 21},
     .caption = "650", .items = items::kCdSizes, .background = colours::kYellow,
     .font = fonts::kBold},
    {.name = "Label4", .parent = "TabSheet1", .rect = {200, 104, 0, 0}, .caption = "MB",
     .translatable = true},
    {.name = "Label5", .parent = "TabSheet1", .rect = {0, 136, 0, 0},
     .caption = "What Audio Bitrate?", .translatable = true},
    {.name = "audio", .kind = K::EditCombo, .parent = "TabSheet1", .rect = {0, 152, 145, 21},
     .caption = "96", .items = items::kAudioRates, .background = colours::kFuchsia,
     .font = fonts::kBold},
    // Ours: what the title in `Times` holds (chapters, aspect, audio tracks).
    {.name = "TitleNote", .parent = "TabSheet1", .rect = {0, 180, 369, 13},
     .textColour = colours::kNavy},
    {.name = "Label15", .parent = "TabSheet1", .rect = {88, 216, 0, 0}, .caption = "Algorithm",
     .translatable = true},
    {.name = "Algorithm", .kind = K::ListCombo, .parent = "TabSheet1",
     .rect = {144, 208, 129, 21}, .items = kMethodNames, .itemIndex = 0,
     .background = colours::kMoneyGreen, .font = fonts::kBold, .flat = true},
    {.name = "AlgoOptions", .kind = K::Button, .parent = "TabSheet1", .rect = {288, 208, 75, 25},
     .caption = "Options", .translatable = true, .disabled = true},
    {.name = "button2", .kind = K::PictureButton, .parent = "TabSheet1",
     .rect = {0, 240, 321, 49}, .caption = "Calculate!", .picture = "check", .pictureSize = 32,
     .translatable = true, .defaultButton = true},
    {.name = "Label6", .parent = "TabSheet1", .rect = {0, 296, 0, 0}, .caption = "The result is:",
     .translatable = true},
    {.name = "res", .kind = K::Panel, .parent = "TabSheet1", .rect = {64, 312, 153, 33},
     .background = colours::kBlack, .textColour = colours::kYellow, .font = fonts::kResult},
    // Ours: the calculation sheet one click from the result, in the room
    // right of the notice, the plan of the whole film under it, and a short
    // warning left of the result when the file would not fit the CDs (the
    // notice below may wrap to three lines).
    {.name = "SheetBtn", .kind = K::Button, .parent = "TabSheet1", .rect = {322, 312, 49, 23},
     .caption = "Sheet", .translatable = true},
    {.name = "PlanBtn", .kind = K::Button, .parent = "TabSheet1", .rect = {322, 338, 49, 23},
     .caption = "Plan", .translatable = true},
    {.name = "FitNote", .parent = "TabSheet1", .rect = {0, 322, 62, 13}, .caption = "Too big!",
     .textColour = colours::kRed, .font = fonts::kBold, .translatable = true, .hidden = true},
    {.name = "Label17", .parent = "TabSheet1", .rect = {224, 312, 95, 26},
     .caption = "This value is copied into clipboard!", .translatable = true, .wordWrap = true,
     .hidden = true},
    {.name = "Label7", .parent = "TabSheet1", .rect = {8, 352, 0, 0},
     .caption = "Value to write in the compressor window.", .translatable = true},
    {.name = "Label16", .parent = "TabSheet1", .rect = {8, 368, 0, 0},
     .caption = "It's copied into clipboard so you can paste it.", .translatable = true},

    // "Kelm's Propos": the frame-size calculator.
    {.name = "Image8", .kind = K::Picture, .parent = "TabSheet2", .rect = {224, 0, 0, 0},
     .picture = "filmstrip", .pictureSize = 24},
    {.name = "Image6", .kind = K::Picture, .parent = "TabSheet2", .rect = {224, 72, 0, 0},
     .picture = "monitor", .pictureSize = 24},
    {.name = "Image9", .kind = K::Picture, .parent = "TabSheet2", .rect = {96, 152, 0, 0},
     .picture = "arrow-left", .pictureSize = 24},
    {.name = "Image5", .kind = K::Picture, .parent = "TabSheet2", .rect = {200, 232, 0, 0},
     .picture = "arrow-left", .pictureSize = 24},
    {.name = "Label18", .parent = "TabSheet2", .rect = {0, 0, 0, 0}, .caption = "Movie screen size",
     .translatable = true},
    {.name = "msx", .kind = K::Edit, .parent = "TabSheet2", .rect = {8, 16, 65, 21},
     .background = colours::kMoneyGreen, .font = fonts::kBold},
    {.name = "Label22", .parent = "TabSheet2", .rect = {80, 24, 0, 0}, .caption = "X",
     .font = fonts::kBold, .translatable = true},
    {.name = "msy", .kind = K::Edit, .parent = "TabSheet2", .rect = {96, 16, 65, 21},
     .background = colours::kMoneyGreen, .font = fonts::kBold},
    {.name = "Label8", .parent = "TabSheet2", .rect = {104, 40, 0, 0}, .translatable = true},
    {.name = "Label19", .parent = "TabSheet2", .rect = {0, 72, 0, 0},
     .caption = "Output video size (Monitor, TV...)", .translatable = true},
    {.name = "osx", .kind = K::Edit, .parent = "TabSheet2", .rect = {8, 88, 65, 21},
     .caption = "800", .background = colours::kGradientActiveCaption, .font = fonts::kBold},
    {.name = "Label24", .parent = "TabSheet2", .rect = {80, 96, 0, 0}, .caption = "X",
     .font = fonts::kBold, .translatable = true},
    {.name = "osy", .kind = K::Edit, .parent = "TabSheet2", .rect = {96, 88, 65, 21},
     .caption = "600", .background = colours::kSkyBlue, .font = fonts::kBold},
    {.name = "Label20", .parent = "TabSheet2", .rect = {0, 144, 0, 0}, .caption = "Percentage",
     .translatable = true},
    {.name = "pg", .kind = K::EditCombo, .parent = "TabSheet2", .rect = {8, 168, 81, 21},
     .caption = "75", .items = items::kPercentages, .background = colours::kAqua,
     .font = fonts::kBold},
    {.name = "Label21", .parent = "TabSheet2", .rect = {0, 224, 0, 0}, .caption = "Algorithm",
     .translatable = true},
    {.name = "algo", .kind = K::ListCombo, .parent = "TabSheet2", .rect = {8, 240, 185, 21},
     .items = items::kFrameRules, .itemIndex = 0, .background = colours::kYellow,
     .font = fonts::kBold, .flat = true},
    {.name = "BitBtn1", .kind = K::PictureButton, .parent = "TabSheet2",
     .rect = {0, 280, 329, 41}, .caption = "Calculate!", .picture = "check", .pictureSize = 24,
     .translatable = true},
    {.name = "Label25", .parent = "TabSheet2", .rect = {8, 328, 0, 0},
     .caption = "Output Resolution Size", .translatable = true},
    {.name = "Res2", .kind = K::Panel, .parent = "TabSheet2", .rect = {8, 344, 153, 33},
     .background = colours::kBlack, .textColour = colours::kYellow, .font = fonts::kResult},
    {.name = "Label26", .parent = "TabSheet2", .rect = {176, 328, 0, 0}, .caption = "Bitrate",
     .translatable = true},
    {.name = "Res3", .kind = K::Panel, .parent = "TabSheet2", .rect = {168, 344, 153, 33},
     .background = colours::kBlack, .textColour = colours::kYellow, .font = fonts::kResult},
    // Ours: the bits per pixel of the output size at the video bitrate.
    {.name = "BppNote", .parent = "TabSheet2", .rect = {8, 380, 360, 13}},

    // "Kelm's Audio": the audio bitrate picker.
    {.name = "Label23", .parent = "TabSheet5", .rect = {8, 16, 305, 0},
     .caption = "Please select a bitrate depending on Frequency and Mode:", .translatable = true,
     .wordWrap = true},
    {.name = "ComboBox1", .kind = K::ListCombo, .parent = "TabSheet5", .rect = {8, 136, 305, 21},
     .items = kAudioChoices},
    {.name = "Label27", .parent = "TabSheet5", .rect = {8, 184, 305, 0},
     .caption = "It will be copied into Audio Bitrate of Kelm's Calc page.",
     .translatable = true, .wordWrap = true},

    // "Options": the automatic behaviour.
    {.name = "AutoCalc", .kind = K::CheckBox, .parent = "TabSheet6", .rect = {8, 40, 353, 17},
     .caption = "Calculate bitrate automatically ", .translatable = true, .checked = true},
    {.name = "AutoInsert", .kind = K::CheckBox, .parent = "TabSheet6", .rect = {8, 72, 353, 17},
     .caption = "Insert calculated bitrate into compressor window automatically",
     .translatable = true, .checked = true},
    {.name = "AutoDVD", .kind = K::CheckBox, .parent = "TabSheet6", .rect = {8, 104, 353, 17},
     .caption = "Detect for DVD in drive automatically", .translatable = true, .checked = true},
    {.name = "SelDrives", .kind = K::CheckList, .parent = "TabSheet6",
     .rect = {216, 120, 145, 97}, .elideMiddle = true},
    {.name = "AutoDir", .kind = K::CheckBox, .parent = "TabSheet6", .rect = {8, 232, 353, 17},
     .caption = "Detect saved DVD into this directory and subdirectories on autostart",
     .translatable = true, .checked = true},
    {.name = "SelDirBtn", .kind = K::Button, .parent = "TabSheet6", .rect = {8, 256, 137, 25},
     .caption = "Starting Directory", .translatable = true},
    {.name = "Label32", .parent = "TabSheet6", .rect = {152, 256, 217, 41},
     .caption = "Currently selected:", .translatable = true, .wordWrap = true},
    {.name = "Label31", .parent = "TabSheet6", .rect = {8, 304, 0, 0},
     .caption = "Subdirectory scan depth level", .translatable = true, .wordWrap = true},
    {.name = "DirLevel", .kind = K::EditCombo, .parent = "TabSheet6", .rect = {48, 328, 33, 21},
     .caption = "1", .items = items::kDepths, .itemIndex = 0},

    // "About".
    {.name = "Image1", .kind = K::Picture, .parent = "TabSheet3", .rect = {24, 48, 0, 0},
     .picture = "app", .pictureSize = 32},
    {.name = "Label9", .parent = "TabSheet3", .rect = {72, 56, 0, 0}, .caption = "Kelm's Calc",
     .textColour = colours::kGreen, .font = {.family = "Tahoma", .pixelHeight = 32},
     .translatable = true, .transparent = true, .maxWidth = 232 - 72 - 2},
    {.name = "Label28", .parent = "TabSheet3", .rect = {232, 56, 0, 0}, .caption = "SIX",
     .textColour = colours::kRed, .font = {.family = "Arial", .pixelHeight = 35, .bold = true},
     .translatable = true, .transparent = true},
    {.name = "Label29", .parent = "TabSheet3", .rect = {280, 48, 0, 0}, .caption = ".",
     .textColour = colours::kBlack, .font = {.family = "Arial Black", .pixelHeight = 36},
     .translatable = true, .transparent = true},
    {.name = "Label30", .parent = "TabSheet3", .rect = {288, 56, 0, 0}, .caption = "1",
     .textColour = colours::kBlue, .font = {.family = "Arial", .pixelHeight = 35, .bold = true},
     .translatable = true, .transparent = true},
    {.name = "Label10", .parent = "TabSheet3", .rect = {96, 104, 0, 0}, .caption = kCreditLine,
     .font = {.family = "Comic Sans MS", .pixelHeight = 16}, .translatable = true,
     .transparent = true},
    {.name = "Label11", .parent = "TabSheet3", .rect = {40, 144, 0, 0}, .caption = "e-mail",
     .font = fonts::kAboutText, .translatable = true, .transparent = true},
    {.name = "Label13", .parent = "TabSheet3", .rect = {88, 144, 0, 0}, .caption = kContactEmail,
     .textColour = colours::kNavy, .font = fonts::kLink, .translatable = true, .link = true},
    {.name = "Label12", .parent = "TabSheet3", .rect = {48, 200, 0, 0}, .caption = "www",
     .font = fonts::kAboutText, .translatable = true, .transparent = true},
    {.name = "Label14", .parent = "TabSheet3", .rect = {88, 200, 0, 0}, .caption = kHomepage,
     .textColour = colours::kNavy, .font = fonts::kLink, .translatable = true, .link = true},

    // "Language".
    {.name = "Image7", .kind = K::Picture, .parent = "TabSheet4", .rect = {96, 0, 129, 105},
     .picture = "info", .pictureSize = 48},
    {.name = "Languages", .kind = K::ListBox, .parent = "TabSheet4", .rect = {8, 80, 313, 297}},
});
// clang-format on
} // namespace mainform_rows

inline constexpr auto& kMainControls = mainform_rows::kRows;

inline constexpr FormDesign kMainForm{.key = FormKey::Main,
                                      .name = "Form1",
                                      .caption = kApplicationTitle,
                                      .clientWidth = 378,
                                      .clientHeight = 418,
                                      .left = 623,
                                      .top = 193,
                                      .font = {.family = "MS Sans Serif", .pixelHeight = 11},
                                      .controls = kMainControls};

// A control of the main window, by name; checked while compiling.
consteval ControlId mainControl(std::string_view name) {
    return kMainForm.id(name);
}

// The controls the program refers to, each checked against the table while
// compiling, so a misspelt name does not build.
namespace main_controls {
inline constexpr ControlId PageControl1 = mainControl("PageControl1");
inline constexpr ControlId TabSheet1 = mainControl("TabSheet1");
inline constexpr ControlId TabSheet2 = mainControl("TabSheet2");
inline constexpr ControlId TabSheet5 = mainControl("TabSheet5");
inline constexpr ControlId TabSheet6 = mainControl("TabSheet6");
inline constexpr ControlId TabSheet3 = mainControl("TabSheet3");
inline constexpr ControlId TabSheet4 = mainControl("TabSheet4");
inline constexpr ControlId Times = mainControl("Times");
inline constexpr ControlId DVDFound = mainControl("DVDFound");
inline constexpr ControlId LdButton = mainControl("LdButton");
inline constexpr ControlId Label2 = mainControl("Label2");
inline constexpr ControlId ncd = mainControl("ncd");
inline constexpr ControlId Label3 = mainControl("Label3");
inline constexpr ControlId size = mainControl("size");
inline constexpr ControlId Label5 = mainControl("Label5");
inline constexpr ControlId audio = mainControl("audio");
inline constexpr ControlId Algorithm = mainControl("Algorithm");
inline constexpr ControlId AlgoOptions = mainControl("AlgoOptions");
inline constexpr ControlId button2 = mainControl("button2");
inline constexpr ControlId res = mainControl("res");
inline constexpr ControlId SheetBtn = mainControl("SheetBtn");
inline constexpr ControlId PlanBtn = mainControl("PlanBtn");
inline constexpr ControlId FitNote = mainControl("FitNote");
inline constexpr ControlId TitleNote = mainControl("TitleNote");
inline constexpr ControlId Label17 = mainControl("Label17");
inline constexpr ControlId Label18 = mainControl("Label18");
inline constexpr ControlId msx = mainControl("msx");
inline constexpr ControlId msy = mainControl("msy");
inline constexpr ControlId osx = mainControl("osx");
inline constexpr ControlId osy = mainControl("osy");
inline constexpr ControlId pg = mainControl("pg");
inline constexpr ControlId algo = mainControl("algo");
inline constexpr ControlId BitBtn1 = mainControl("BitBtn1");
inline constexpr ControlId Res2 = mainControl("Res2");
inline constexpr ControlId Res3 = mainControl("Res3");
inline constexpr ControlId BppNote = mainControl("BppNote");
inline constexpr ControlId ComboBox1 = mainControl("ComboBox1");
inline constexpr ControlId AutoCalc = mainControl("AutoCalc");
inline constexpr ControlId AutoInsert = mainControl("AutoInsert");
inline constexpr ControlId AutoDVD = mainControl("AutoDVD");
inline constexpr ControlId SelDrives = mainControl("SelDrives");
inline constexpr ControlId AutoDir = mainControl("AutoDir");
inline constexpr ControlId SelDirBtn = mainControl("SelDirBtn");
inline constexpr ControlId Label32 = mainControl("Label32");
inline constexpr ControlId DirLevel = mainControl("DirLevel");
inline constexpr ControlId Label13 = mainControl("Label13");
inline constexpr ControlId Label14 = mainControl("Label14");
inline constexpr ControlId Languages = mainControl("Languages");
} // namespace main_controls

} // namespace kelm
