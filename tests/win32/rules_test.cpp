// SPDX-License-Identifier: GPL-3.0-or-later
// The window layer's rules as the Win32 window applies them, with keys sent
// as a person's: Enter on a Cancel reached with Shift+Tab cancels and the
// default frame follows the focus; Tab goes round every page with the tab
// strip one stop, never trapped; the result's tooltip shows; no caption is
// cut in English or German at 96, 120, 144 or 192 DPI (nor in a long
// search's progress); every control is
// where its table says; the sheet reads in a fixed-pitch face.
#include "tests/win32/support.h"

#include "window/app/captions.h"
#include "window/rules/fontfaces.h"
#include "window/rules/keys.h"
#include "window/rules/kinds.h"
#include "window/shown.h"

#include <commctrl.h>

using namespace kelm;
using namespace kelm::test;

namespace {

using namespace main_controls;

HWND dialogControl(HWND dialog, const FormDesign& form, std::string_view name) {
    return GetDlgItem(dialog, kFirstControlId + static_cast<int>(form.indexOf(name)));
}

bool framed(HWND button) {
    return (GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

class Win32RulesTest : public testing::Test {
protected:
    void start(int dpi = 0) {
        script.reset();
        window.reset();
        window = std::make_unique<Win32Window>(host.context(), dpi);
        script = std::make_unique<DialogScript>(window->main());
        window->show();
    }
    void TearDown() override {
        script.reset();
        window.reset();
    }
    HWND the(std::string_view name) const { return window->control(name); }

    Win32Host host;
    std::unique_ptr<Win32Window> window;
    std::unique_ptr<DialogScript> script;
};

TEST_F(Win32RulesTest, EnterOnACancelReachedWithShiftTabCancelsTheDezaraDialog) {
    start();
    SetFocus(the("Algorithm"));
    sendKey(VK_DOWN); // "Dezara"
    pump();
    window->forms->dezara.setOptions({1, 3, 4});
    bool cancelFramed = false;
    bool okFramed = true;
    script->then([&](HWND d) {
        sendKey(VK_TAB); // OK -> Cancel
        sendKey(VK_TAB); // -> the screen format
        sendKey(VK_UP);  // 1 -> 0
        sendKey(VK_TAB, {VK_SHIFT});
        pump();
        cancelFramed = framed(dialogControl(d, kDezaraForm, "CancelBtn"));
        okFramed = framed(dialogControl(d, kDezaraForm, "OKBtn"));
        sendKey(VK_RETURN);
    });
    SetFocus(the("AlgoOptions"));
    sendKey(VK_RETURN);
    pump();
    EXPECT_TRUE(script->done());
    EXPECT_TRUE(cancelFramed);
    EXPECT_FALSE(okFramed);
    EXPECT_EQ(window->forms->dezara.options().formatScreen, 1); // the change undone
}

TEST_F(Win32RulesTest, EnterOnACancelReachedWithShiftTabCancelsTheChooser) {
    const std::filesystem::path saved = host.root / "saved";
    putDisc(saved / "a", "dvd2");
    putDisc(saved / "b", "dvd1");
    writeFile(host.settingsPath(),
              "[Settings]\r\nStartDir=" + pathToBytes(saved) + "\r\nDirLevel=2\r\n");
    window = std::make_unique<Win32Window>(host.context());
    script = std::make_unique<DialogScript>(window->main());
    script->then([](HWND) {
        sendKey(VK_TAB); // OK -> Cancel
        sendKey(VK_TAB); // -> the list
        sendKey(VK_DOWN);
        sendKey(VK_TAB, {VK_SHIFT});
        sendKey(VK_RETURN);
    });
    window->show();
    for (int i = 0; i < 20 && !script->done(); ++i) {
        pump();
        Sleep(10);
    }
    pump();
    EXPECT_TRUE(script->done());
    EXPECT_TRUE(window->view().items(Times).empty()); // nothing loaded
}

TEST_F(Win32RulesTest, TabGoesRoundEveryPageWithTheTabStripOneStop) {
    start();
    Win32FormView& view = window->view();
    for (const ControlId page : pagesOf(kMainForm, PageControl1)) {
        SCOPED_TRACE(kMainForm[page].name);
        view.setCurrentPage(PageControl1, page);
        // The cycle the rules give, from the tab strip round to it.
        std::vector<HWND> expected{the("PageControl1")};
        for (auto next = nextTabStop(view, PageControl1, true); next && *next != PageControl1;
             next = nextTabStop(view, *next, true)) {
            expected.push_back(view.hwndOf(*next));
        }
        SetFocus(the("PageControl1"));
        pump();
        std::vector<HWND> visited{the("PageControl1")};
        for (std::size_t i = 1; i < expected.size(); ++i) {
            sendKey(VK_TAB);
            pump();
            HWND focus = GetFocus();
            visited.push_back(view.controlOf(focus) ? view.hwndOf(*view.controlOf(focus)) : focus);
        }
        EXPECT_EQ(visited, expected);
        sendKey(VK_TAB); // round to the tab strip
        pump();
        EXPECT_EQ(GetFocus(), the("PageControl1"));
        // Back to the page's last stop (the About page has none but the strip).
        sendKey(VK_TAB, {VK_SHIFT});
        pump();
        EXPECT_EQ(view.controlOf(GetFocus()), view.controlOf(expected.back()));
    }
    // From the tab strip, Tab and typing reach the running time.
    view.setCurrentPage(PageControl1, TabSheet1);
    SetFocus(the("PageControl1"));
    sendKey(VK_TAB);
    sendText("1:30");
    pump();
    EXPECT_EQ(textOf(the("Times")), "1:30");
}

struct ToolTipSearch {
    HWND form;
    HWND found = nullptr;
};

// A callback of the system's calling convention (on 32-bit Windows not the
// compiler's), so a named function rather than a lambda.
BOOL CALLBACK noteToolTip(HWND window, LPARAM data) {
    auto* s = reinterpret_cast<ToolTipSearch*>(data);
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (std::wstring(name) == TOOLTIPS_CLASSW && GetWindow(window, GW_OWNER) == s->form) {
        s->found = window;
        return FALSE;
    }
    return TRUE;
}

// The tooltip window of a form, and whether `control` is a tool of it.
bool hasToolTip(HWND form, HWND control) {
    ToolTipSearch search{form};
    EnumThreadWindows(GetCurrentThreadId(), noteToolTip, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) {
        return false;
    }
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    info.hwnd = GetParent(control);
    info.uId = reinterpret_cast<UINT_PTR>(control);
    return SendMessageW(search.found, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info)) != 0;
}

TEST_F(Win32RulesTest, TheResultTellsWhyItIsTooBigInItsTooltip) {
    start();
    typeInto(the("Times"), "1h 45m 01s");
    typeInto(the("audio"), "128");
    SetFocus(the("Algorithm"));
    sendKey(VK_DOWN); // Dezara: 858, which does not fit one 700
    pump();
    SetFocus(the("button2"));
    sendKey(VK_SPACE);
    pump();
    ASSERT_TRUE(IsWindowVisible(the("FitNote")));
    EXPECT_NE(window->view().toolTip(res).find("MB too big"), std::string::npos)
        << window->view().toolTip(res);
    EXPECT_TRUE(hasToolTip(window->main(), the("res")));
    // The pointer reaches it: a static that does not notify lets it through.
    RECT place{};
    GetWindowRect(the("res"), &place);
    const LRESULT hit =
        SendMessageW(the("res"), WM_NCHITTEST, 0,
                     MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2));
    EXPECT_EQ(hit, HTCLIENT);
}

TEST_F(Win32RulesTest, NoCaptionIsCutInAnyShippedLanguageAtAnyScale) {
    const std::filesystem::path german =
        std::filesystem::path(KELM_SOURCE_DIR) / "window/lang/Deutsch.lang";
    std::filesystem::copy_file(german, host.exeDir / "Deutsch.lang");
    writeFile(host.currentDir / "Deutsch.lang", "");
    for (const int dpi : {96, 120, 144, 192}) {
        for (const char* language : {"", "Deutsch.lang"}) {
            SCOPED_TRACE(std::to_string(dpi) + " DPI, language \"" + language + "\"");
            script.reset();
            window.reset();
            writeFile(host.settingsPath(),
                      std::string("[Settings]\r\nLanguage=") + language + "\r\n");
            start(dpi);
            if (*language != '\0') {
                applyLanguageFile(window->dezaraView, host.exeDir / language);
            }
            // The search's progress as a long search shows it.
            FormView& search = window->searchView;
            search.setText(search_controls::FolderCount, "Folders searched: 1234567");
            search.setText(
                search_controls::SearchedFolder,
                elideMiddle(search, search_controls::SearchedFolder,
                            "C:\\Users\\someone\\Videos\\" + std::string(200, 'W') + "\\VIDEO_TS\\",
                            search.width(search_controls::SearchedFolder)));
            for (FormView* view : {&window->mainView, &window->chooserView, &window->dezaraView,
                                   &window->sheetView, &window->searchView, &window->planView}) {
                auto& win32 = static_cast<Win32FormView&>(*view);
                const FormDesign& form = win32.design();
                for (std::size_t i = 0; i < form.controls.size(); ++i) {
                    if (hasCaption(form.controls[i].kind)) {
                        const std::string cut = cutCaption(win32, form.idAt(i));
                        EXPECT_TRUE(cut.empty()) << form.name << ": " << cut;
                    }
                }
            }
        }
    }
}

TEST_F(Win32RulesTest, EveryControlWhereItsTableSaysAtEveryScale) {
    for (const int dpi : {96, 144, 192}) {
        SCOPED_TRACE(std::to_string(dpi) + " DPI");
        start(dpi);
        for (FormView* view : {&window->mainView, &window->chooserView, &window->dezaraView,
                               &window->sheetView, &window->searchView, &window->planView}) {
            auto& win32 = static_cast<Win32FormView&>(*view);
            const FormDesign& form = win32.design();
            const Scale& scale = win32.scale();
            for (std::size_t i = 0; i < form.controls.size(); ++i) {
                const ControlDesign& design = form.controls[i];
                // Pages fill their page control; a caption may be fitted
                // (the check above); a picture without a size takes its own.
                if (design.kind == ControlKind::Page || design.rect.width == 0 ||
                    (hasCaption(design.kind) && design.kind != ControlKind::Label)) {
                    continue;
                }
                HWND hwnd = win32.hwndOf(form.idAt(i));
                RECT place{};
                GetWindowRect(hwnd, &place);
                MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&place), 2);
                SCOPED_TRACE(std::string(form.name) + "." + std::string(design.name));
                EXPECT_EQ(place.left, scale.scaled(design.rect.x));
                EXPECT_EQ(place.top, scale.scaled(design.rect.y));
                // A fitted label may be wider, never narrower.
                if (design.kind == ControlKind::Label) {
                    EXPECT_GE(place.right - place.left, scale.scaled(design.rect.width));
                } else {
                    EXPECT_EQ(place.right - place.left, scale.scaled(design.rect.width));
                }
                const bool combo =
                    design.kind == ControlKind::EditCombo || design.kind == ControlKind::ListCombo;
                if (!combo && design.kind != ControlKind::Label) {
                    EXPECT_EQ(place.bottom - place.top, scale.scaled(design.rect.height));
                }
            }
        }
    }
}

TEST_F(Win32RulesTest, TheSheetReadsInAFixedPitchFace) {
    start();
    HWND sheet = static_cast<Win32FormView&>(window->sheetView).hwndOf(sheet_controls::Sheet);
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(sheet, WM_GETFONT, 0, 0));
    LOGFONTW log{};
    GetObjectW(font, sizeof log, &log);
    const std::string face = utf8Text(log.lfFaceName);
    const std::vector<std::string_view> faces = fontFaces("Courier New");
    EXPECT_NE(std::find(faces.begin(), faces.end(), face), faces.end()) << face;
    HDC dc = GetDC(sheet);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SIZE narrow{};
    SIZE wide{};
    GetTextExtentPoint32W(dc, L"iiii", 4, &narrow);
    GetTextExtentPoint32W(dc, L"WWWW", 4, &wide);
    SelectObject(dc, old);
    ReleaseDC(sheet, dc);
    // The flag's name says the opposite of what it means: clear is fixed.
    EXPECT_EQ(metrics.tmPitchAndFamily & TMPF_FIXED_PITCH, 0) << face;
    EXPECT_EQ(narrow.cx, wide.cx) << face;
}

} // namespace
