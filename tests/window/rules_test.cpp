// SPDX-License-Identifier: GPL-3.0-or-later
// The rules every front end applies besides the keys: how a caption is
// fitted so it is never cut, which face stands in for a missing font, how a
// fill picture is laid out, and the example language file naming only what
// a language may translate.
#include "window/app/captions.h"
#include "window/dialogforms.h"
#include "window/mainform.h"
#include "window/rules/captionfit.h"
#include "window/rules/fillpicture.h"
#include "window/rules/fontfaces.h"
#include "window/rules/placement.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <set>

namespace kelm {
namespace {

// 6 pixels a character, lines of 13; a button adds 12 pixels of frame; a
// smaller font is narrower in proportion (the design's 11 pixels: 6 a character).
class FakeMeasure final : public CaptionMeasure {
public:
    explicit FakeMeasure(const FormDesign& form) : form_(form) {}
    TextExtent oneLine(ControlId control, std::string_view caption,
                       int fontPixelHeight) const override {
        const int height = fontPixelHeight > 0 ? fontPixelHeight : this->fontPixelHeight(control);
        const int frame = form_[control].kind == ControlKind::Label ? 0 : 12;
        return {static_cast<int>(caption.size()) * 6 * height / 11 + frame, 13};
    }
    int fontPixelHeight(ControlId control) const override {
        const int own = form_[control].font.pixelHeight;
        return own > 0 ? own : 11;
    }
    int wrappedHeight(ControlId, std::string_view caption, int width) const override {
        const int perLine = std::max(1, width / 6);
        return 13 * static_cast<int>((caption.size() + perLine - 1) / perLine);
    }

private:
    const FormDesign& form_;
};

constexpr std::array<ControlDesign, 8> kRows{
    ControlDesign{.name = "Fits", .rect = {10, 0, 0, 0}},
    ControlDesign{.name = "Fixed", .rect = {10, 20, 60, 13}},
    ControlDesign{.name = "Wraps", .rect = {10, 40, 60, 13}, .wordWrap = true},
    ControlDesign{
        .name = "Title", .rect = {10, 60, 0, 0}, .font = {.pixelHeight = 22}, .maxWidth = 60},
    ControlDesign{.name = "Button", .kind = ControlKind::Button, .rect = {70, 80, 40, 25}},
    ControlDesign{.name = "WrapsAtItsFirstWidth",
                  .rect = {10, 110, 0, 0},
                  .caption = "abcdefghij",
                  .wordWrap = true},
    // A button with a neighbour on its left, which it may not cover.
    ControlDesign{.name = "Neighbour", .rect = {10, 130, 60, 26}, .hidden = true},
    ControlDesign{.name = "Cornered", .kind = ControlKind::Button, .rect = {80, 130, 40, 25}},
};
constexpr FormDesign kForm{
    .key = FormKey::OkBottom, .clientWidth = 120, .clientHeight = 160, .controls = kRows};

TEST(CaptionFit, AControlGrowsWithinItsParentOrWrapsAndKeepsItsDesignWhereTheTextFits) {
    const FakeMeasure measure(kForm);
    const struct {
        const char* control;
        const char* caption;
        Rect rect;
        bool wraps;
    } cases[] = {
        {"Fits", "abcd", {10, 0, 24, 13}, false},
        {"Fits", "", {10, 0, 0, 0}, false},                       // takes no room
        {"Fits", "xxxxxxxxxxxxxxxxxxxx", {10, 0, 110, 26}, true}, // wraps at the edge
        {"Fixed", "abc", {10, 20, 60, 13}, false},                // the design's size
        {"Fixed", "abcdefghijklmn", {10, 20, 84, 13}, false},     // grows right
        {"Fixed", "xxxxxxxxxxxxxxxxxxxxxxxxx", {10, 20, 110, 26}, true},
        {"Wraps", "abcdefghijklmnopqrst", {10, 40, 60, 26}, true}, // grows down
        {"Button", "Cancel", {70, 80, 48, 25}, false},             // grows right
        {"Button", "Rechnung!", {54, 80, 66, 25}, false},          // moves left at the edge
        {"Cornered", "Sheet", {78, 130, 42, 25}, false},           // moves left 2 pixels
        {"WrapsAtItsFirstWidth", "abcdefghijklmno", {10, 110, 60, 26}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + ": " + c.caption);
        const FittedCaption fitted =
            fitCaption(kForm, kForm.idAt(kForm.indexOf(c.control)), c.caption, measure, 120);
        EXPECT_EQ(fitted.rect, c.rect);
        EXPECT_EQ(fitted.wraps, c.wraps);
        EXPECT_EQ(fitted.fontPixelHeight, 0);
    }
}

TEST(CaptionFit, ATitleWithAMaximumWidthShrinksItsFont) {
    const FakeMeasure measure(kForm);
    const ControlId title = kForm.idAt(kForm.indexOf("Title"));
    // 5 characters at 22 pixels: 60 wide, as wide as it may be.
    EXPECT_EQ(fitCaption(kForm, title, "abcde", measure, 120).fontPixelHeight, 0);
    const FittedCaption shrunk = fitCaption(kForm, title, "abcdefghij", measure, 120);
    EXPECT_EQ(shrunk.fontPixelHeight, 11);
    EXPECT_LE(shrunk.rect.width, 60);
    EXPECT_EQ(fitCaption(kForm, title, std::string(40, 'x'), measure, 120).fontPixelHeight, 8);

    // A button with no room left beside it: as wide as it may be, a smaller font.
    const FittedCaption cornered =
        fitCaption(kForm, kForm.idAt(kForm.indexOf("Cornered")), "Rechnung", measure, 120);
    EXPECT_EQ(cornered.rect, (Rect{71, 130, 49, 25}));
    EXPECT_EQ(cornered.fontPixelHeight, 8); // 8 characters and the frame in 49 pixels
}

TEST(FontFaces, AStandInKeepsThePitch) {
    EXPECT_EQ(fontFaces("Courier New"),
              (std::vector<std::string_view>{"Courier New", "Liberation Mono", "DejaVu Sans Mono",
                                             "Courier"}));
    EXPECT_EQ(fontFaces("Tahoma"),
              (std::vector<std::string_view>{"Tahoma", "Liberation Sans", "Arial", "DejaVu Sans"}));
    const std::set<std::string_view> linux{"Liberation Sans", "Liberation Mono", "DejaVu Sans"};
    const auto installed = [&linux](std::string_view face) { return linux.count(face) != 0; };
    EXPECT_EQ(chosenFace("Courier New", installed), "Liberation Mono");
    EXPECT_EQ(chosenFace("courier new", installed), "Liberation Mono"); // names in any case
    EXPECT_EQ(chosenFace("Comic Sans MS", installed), "Liberation Sans");
    EXPECT_EQ(chosenFace("Liberation Sans", installed), "Liberation Sans");
    // Nothing of it installed: the system's own matching decides.
    EXPECT_EQ(chosenFace("MS Shell Dlg 2", [](std::string_view) { return false; }),
              "MS Shell Dlg 2");
    // Every face the design names has a stand-in of its pitch.
    for (const FormDesign* form : {&kMainForm, &kSheetForm, &kPlanForm}) {
        for (const ControlDesign& c : form->controls) {
            if (!c.font.family.empty()) {
                const auto faces = fontFaces(c.font.family);
                EXPECT_GT(faces.size(), 1u) << c.name;
                EXPECT_EQ(fixedPitch(faces[1]), fixedPitch(c.font.family)) << c.name;
            }
        }
    }
}

TEST(FillPicture, BarsToOneScaleTheirPartsEdgeToEdge) {
    const Colour a = colours::kBlue;
    const Colour b = colours::kRed;
    const Colour c = colours::kGreen;
    const Colour mark = kFillMarkColour;
    using Blocks = std::vector<FillBlock>;
    const struct {
        const char* name;
        std::vector<FillBar> bars;
        int width;
        int height;
        Blocks blocks;
    } cases[] = {
        {"parts from the left; none of no byte or fewer",
         {{{{250, a}, {250, b}, {0, c}, {-5, c}, {500, c}}, 1000}},
         100,
         10,
         {{{0, 0, 25, 10}, a}, {{25, 0, 25, 10}, b}, {{50, 0, 50, 10}, c}}},
        {"thirds rounded: no gap, no overlap",
         {{{{1, a}, {1, b}, {1, c}}, 3}},
         10,
         4,
         {{{0, 0, 3, 4}, a}, {{3, 0, 4, 4}, b}, {{7, 0, 3, 4}, c}}},
        {"one scale for all: the larger medium's",
         {{{{1000, a}}, 1000}, {{{1000, b}, {1000, c}}, 2000}},
         100,
         20,
         {{{0, 0, 50, 8}, a}, {{0, 10, 50, 10}, b}, {{50, 10, 50, 10}, c}}},
        {"past the capacity: a mark where it ends",
         {{{{900, a}, {300, b}}, 1000}},
         120,
         6,
         {{{0, 0, 90, 6}, a}, {{90, 0, 30, 6}, b}, {{100, 0, 2, 6}, mark}}},
        {"rows too thin for a gap",
         {{{{1, a}}, 1}, {{{1, b}}, 1}, {{{1, c}}, 1}},
         5,
         9,
         {{{0, 0, 5, 3}, a}, {{0, 3, 5, 3}, b}, {{0, 6, 5, 3}, c}}},
        {"nothing to draw", {{{}, 0}}, 100, 10, {}},
        {"no room", {{{{1, a}}, 1}}, 0, 10, {}},
    };
    for (const auto& t : cases) {
        EXPECT_EQ(fillBlocks(t.bars, t.width, t.height), t.blocks) << t.name;
    }
    // More media than pixel rows: each row of pixels belongs to one bar.
    const std::vector<FillBar> many(99, FillBar{{{5, a}, {5, b}}, 10});
    int rows = 0;
    for (const FillBlock& block : fillBlocks(many, 40, 60)) {
        rows += block.colour == a ? block.rect.height : 0;
    }
    EXPECT_EQ(rows, 60);
}

TEST(LanguageFile, TheExampleNamesOnlyTranslatableControlsAndEachOfThem) {
    std::ifstream file(std::filesystem::path(KELM_SOURCE_DIR) / "window/lang/Deutsch.lang");
    std::set<std::string> translatable;
    for (const FormDesign* form : {&kMainForm, &kDezaraForm}) {
        for (const std::string_view name : translatableNames(*form)) {
            translatable.emplace(name);
        }
    }
    std::set<std::string> named;
    for (std::string line; std::getline(file, line);) {
        const std::size_t equals = line.find('=');
        if (line.empty() || line[0] == ';' || line[0] == '[' || equals == std::string::npos) {
            continue;
        }
        const std::string key = line.substr(0, equals);
        EXPECT_TRUE(translatable.count(key) != 0) << key << " is no translatable control";
        named.insert(key);
    }
    EXPECT_EQ(named, translatable);
}

// A window lies wholly on the work area, moved as little as needed; one
// larger than the area starts at its top left corner.
TEST(Placement, WindowsLieOnTheWorkArea) {
    const Rect area{0, 0, 1600, 960}; // 1600x1000 less a task bar
    struct Case {
        Rect frame;
        Rect kept;
        Rect centred;
    };
    for (const Case& c : {
             Case{{100, 100, 756, 836}, {100, 100, 756, 836}, {422, 62, 756, 836}},
             Case{{1249, 426, 756, 836}, {844, 124, 756, 836}, {422, 62, 756, 836}},
             Case{{-50, -20, 300, 200}, {0, 0, 300, 200}, {650, 380, 300, 200}},
             Case{{500, 500, 1700, 1100}, {0, 0, 1700, 1100}, {0, 0, 1700, 1100}},
         }) {
        EXPECT_EQ(keptOn(c.frame, area), c.kept);
        EXPECT_EQ(centredOn(c.frame, area), c.centred);
    }
    EXPECT_EQ(keptOn({-900, 50, 300, 200}, {-1280, 0, 1280, 1024}), (Rect{-900, 50, 300, 200}));
}

} // namespace
} // namespace kelm
