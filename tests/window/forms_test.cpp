// SPDX-License-Identifier: GPL-3.0-or-later
// The form tables as the front ends and the language files rely on them:
// every control where the design puts it, names unique on each form,
// parents that exist, and the controls a language may translate.
#include "window/dialogforms.h"
#include "window/mainform.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kelm {
namespace {

std::vector<std::string> namesOn(const FormDesign& form, std::string_view parent) {
    std::vector<std::string> names;
    for (const ControlDesign& c : form.controls) {
        if (c.parent == parent) {
            names.emplace_back(c.name);
        }
    }
    return names;
}

TEST(Forms, NamesAreUniqueAndParentsExist) {
    for (const FormDesign* form : {&kMainForm, &kOkBottomForm, &kDezaraForm, &kChooserForm,
                                   &kSheetForm, &kSearchForm, &kPlanForm}) {
        std::set<std::string_view> seen;
        for (const ControlDesign& c : form->controls) {
            EXPECT_TRUE(seen.insert(c.name).second) << form->name << ": " << c.name;
            EXPECT_TRUE(c.parent.empty() || form->has(c.parent)) << c.name;
            // Each control fits inside its window.
            EXPECT_LE(c.rect.x + c.rect.width, form->clientWidth) << c.name;
            EXPECT_LE(c.rect.y + c.rect.height, form->clientHeight) << c.name;
        }
    }
}

TEST(Forms, MainWindowPagesAndTheirControls) {
    EXPECT_EQ(namesOn(kMainForm, "PageControl1"),
              (std::vector<std::string>{"TabSheet1", "TabSheet2", "TabSheet5", "TabSheet6",
                                        "TabSheet3", "TabSheet4"}));
    struct Page {
        const char* name;
        std::set<std::string> controls;
    };
    const Page pages[] = {
        {"TabSheet1",
         {"Label1",  "Times",  "DVDFound", "LdButton", "Label2",  "ncd",       "Label3",
          "size",    "Label4", "Label5",   "audio",    "Label15", "Algorithm", "AlgoOptions",
          "button2", "Label6", "res",      "Label17",  "Label7",  "Label16",   "Image2",
          "Image3",  "Image4", "SheetBtn", "PlanBtn",  "FitNote", "TitleNote"}},
        {"TabSheet2",
         {"Label18", "msx",     "Label22", "msy",     "Label8", "Label19", "osx",     "Label24",
          "osy",     "Label20", "pg",      "Label21", "algo",   "BitBtn1", "Label25", "Res2",
          "Label26", "Res3",    "Image5",  "Image6",  "Image8", "Image9",  "BppNote"}},
        {"TabSheet5", {"Label23", "ComboBox1", "Label27"}},
        {"TabSheet6",
         {"AutoCalc", "AutoInsert", "AutoDVD", "SelDrives", "AutoDir", "SelDirBtn", "Label32",
          "Label31", "DirLevel"}},
        {"TabSheet3",
         {"Image1", "Label9", "Label28", "Label29", "Label30", "Label10", "Label11", "Label13",
          "Label12", "Label14"}},
        {"TabSheet4", {"Image7", "Languages"}},
    };
    for (const Page& page : pages) {
        const std::vector<std::string> names = namesOn(kMainForm, page.name);
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), page.controls) << page.name;
    }
}

TEST(Forms, TranslatableCaptions) {
    // Every label, check box and button of the main window but the notes the
    // program writes itself, and the labels of the Dezara dialog; nothing of
    // the chooser.
    std::size_t main = 0;
    for (const ControlDesign& c : kMainForm.controls) {
        const bool captioned = c.kind == ControlKind::Label || c.kind == ControlKind::CheckBox ||
                               c.kind == ControlKind::Button ||
                               c.kind == ControlKind::PictureButton;
        EXPECT_EQ(c.translatable, captioned && c.name != "BppNote" && c.name != "TitleNote")
            << c.name;
        main += c.translatable ? 1 : 0;
    }
    EXPECT_EQ(main, 42u + 3u); // the design's, the sheet's button and warning, the plan's button
    for (const ControlDesign& c : kDezaraForm.controls) {
        EXPECT_EQ(c.translatable, c.name.starts_with("RLabel")) << c.name;
    }
    for (const FormDesign* form : {&kChooserForm, &kSheetForm, &kSearchForm, &kPlanForm}) {
        for (const ControlDesign& c : form->controls) {
            EXPECT_FALSE(c.translatable) << c.name;
        }
    }
}

TEST(Forms, DialogsAsDesigned) {
    EXPECT_EQ(kOkBottomForm.caption, "Dialog");
    EXPECT_EQ(kDezaraForm[dezaraControl("OKBtn")].rect, (Rect{86, 116, 75, 25}));
    EXPECT_EQ(kDezaraForm[dezaraControl("CancelBtn")].rect, (Rect{166, 116, 75, 25}));
    EXPECT_EQ(kChooserForm[chooserControl("Directories")].rect, (Rect{16, 16, 265, 145}));
    // Tab order: OK, Cancel, then the lists.
    const auto order = [](const FormDesign& form) {
        std::vector<std::string> focusable;
        for (const ControlDesign& c : form.controls) {
            if (c.kind != ControlKind::Label && c.kind != ControlKind::Bevel) {
                focusable.emplace_back(c.name);
            }
        }
        return focusable;
    };
    EXPECT_EQ(order(kDezaraForm), (std::vector<std::string>{"OKBtn", "CancelBtn", "FormatScreen",
                                                            "MovIndex", "Brightness"}));
    EXPECT_EQ(order(kChooserForm), (std::vector<std::string>{"OKBtn", "CancelBtn", "Directories"}));
    for (const FormDesign* form : {&kOkBottomForm, &kDezaraForm, &kChooserForm}) {
        EXPECT_TRUE((*form)[form->idAt(form->indexOf("OKBtn"))].defaultButton);
        EXPECT_TRUE((*form)[form->idAt(form->indexOf("CancelBtn"))].cancelButton);
    }
}

} // namespace
} // namespace kelm
