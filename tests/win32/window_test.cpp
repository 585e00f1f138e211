// SPDX-License-Identifier: GPL-3.0-or-later
// The Win32 window as a person uses it: running times typed into the real
// controls give the bitrate in `res` and on the clipboard, the Dezara dialog
// is answered with keys, a language file changes the captions, the codec
// settings land in the registry, closing writes the settings, the error box
// shows its text as it is.
#include "tests/win32/support.h"

#include "core/calc/plan.h"
#include "core/dvd/titlepick.h"
#include "tests/data/bitratecases.h"
#include "win32/toolkit/scale.h"

#include <commctrl.h>

using namespace kelm;
using namespace kelm::test;

namespace {

using namespace main_controls;

class Win32WindowTest : public testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<Win32Host>();
        start();
    }
    void TearDown() override {
        script.reset();
        window.reset();
        host.reset();
    }
    void start() {
        script.reset();
        window.reset();
        window = std::make_unique<Win32Window>(host->context());
        script = std::make_unique<DialogScript>(window->main());
        window->show();
    }
    HWND the(std::string_view name) const { return window->control(name); }
    std::string res() const { return textOf(the("res")); }
    void typeInputs(const char* time, const char* cds, const char* size, const char* audio) {
        typeInto(the("Times"), time);
        typeInto(the("ncd"), cds);
        typeInto(the("size"), size);
        typeInto(the("audio"), audio);
    }
    // Moves a drop-down list to item `index` with the keys, from its first.
    static void pickWithKeys(HWND list, int index) {
        SetFocus(list);
        sendKey(VK_HOME);
        for (int i = 0; i < index; ++i) {
            sendKey(VK_DOWN);
        }
        pump();
    }

    std::unique_ptr<Win32Host> host;
    std::unique_ptr<Win32Window> window;
    std::unique_ptr<DialogScript> script;
};

HWND dialogControl(HWND dialog, std::string_view name, const FormDesign& form) {
    return GetDlgItem(dialog, kFirstControlId + static_cast<int>(form.indexOf(name)));
}

TEST_F(Win32WindowTest, OpensAsDesignedWithTheFocusInTheRunningTime) {
    RECT client{};
    GetClientRect(window->main(), &client);
    EXPECT_EQ(client.right, MulDiv(378, systemDpi(), 96));
    EXPECT_EQ(client.bottom, MulDiv(418, systemDpi(), 96));
    EXPECT_EQ(textOf(window->main()), "Kelm's Calc SIX.1a");
    EXPECT_EQ(GetActiveWindow(), window->main());
    EXPECT_EQ(GetFocus(), typingTarget(the("Times")));
    EXPECT_EQ(TabCtrl_GetItemCount(the("PageControl1")), 6);
    EXPECT_EQ(TabCtrl_GetCurSel(the("PageControl1")), 0);
    // Every page's controls are there with their design texts.
    EXPECT_EQ(textOf(the("LdButton")), "Open IFO");
    EXPECT_EQ(textOf(the("ncd")), "1");
    EXPECT_EQ(textOf(the("Algorithm")), "Normal (CBR)");
    EXPECT_FALSE(IsWindowEnabled(the("AlgoOptions")));
    EXPECT_EQ(SendMessageW(the("ComboBox1"), CB_GETCOUNT, 0, 0),
              static_cast<LRESULT>(kAudioChoices.size()));
    EXPECT_EQ(SendMessageW(the("AutoCalc"), BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(Win32WindowTest, TypedRunningTimesGiveTheBitrateInResAndOnTheClipboard) {
    for (const BitrateCase& c : kBitrateCases) {
        SCOPED_TRACE(c.name);
        typeInputs(c.time, c.cds, c.size, c.audio);
        pickWithKeys(the("Algorithm"), c.dezara ? 1 : 0);
        if (c.dezara) {
            script->then([c](HWND d) {
                // Each list from its first item, with the keys.
                for (const auto& [name, index] :
                     {std::pair{"FormatScreen", c.format}, std::pair{"MovIndex", c.movement},
                      std::pair{"Brightness", c.brightness}}) {
                    pickWithKeys(dialogControl(d, name, kDezaraForm), index);
                }
                sendKey(VK_RETURN); // in a list: OK, the default button
            });
            SetFocus(the("AlgoOptions"));
            sendKey(VK_SPACE);
            pump();
        }
        // Enter in the field calculates.
        SetFocus(typingTarget(the("audio")));
        sendKey(VK_RETURN);
        pump();
        EXPECT_EQ(res(), std::to_string(c.result));
        EXPECT_EQ(clipboardText(), std::to_string(c.result));
        EXPECT_TRUE(IsWindowVisible(the("Label17")));
    }
    EXPECT_TRUE(script->done());
}

TEST_F(Win32WindowTest, TheSheetBesideTheResultWithKeys) {
    typeInputs("1h 45m 30s", "1", "700", "128");
    SetFocus(typingTarget(the("audio")));
    sendKey(VK_RETURN);
    pump();
    ASSERT_EQ(res(), "756");
    EXPECT_FALSE(IsWindowVisible(the("FitNote"))); // the file fits the CD-R
    std::string shown;
    std::string afterTyping;
    std::string copied;
    script->then([&](HWND d) {
        const HWND sheet = dialogControl(d, "Sheet", kSheetForm);
        shown = textOf(sheet);
        SetFocus(sheet);
        sendText("x");
        sendKey(VK_DELETE);
        pump();
        afterTyping = textOf(sheet);
        SetFocus(dialogControl(d, "CopyBtn", kSheetForm));
        sendKey(VK_SPACE);
        pump();
        copied = clipboardText();
        sendKey(VK_ESCAPE);
    });
    SetFocus(the("SheetBtn"));
    sendKey(VK_SPACE);
    pump();
    EXPECT_TRUE(script->done());
    // Lines end in CR LF in the control and on the Windows clipboard.
    EXPECT_NE(shown.find("\r\nresult: 756 kbit/s\r\n"), std::string::npos);
    EXPECT_NE(shown.find("\r\nfits: yes\r\n"), std::string::npos);
    EXPECT_EQ(afterTyping, shown); // read-only
    EXPECT_EQ(copied, shown);
    EXPECT_FALSE(IsWindowVisible(window->dialogView(window->sheetView).window()));

    // Dezara's 749 for 2h 05m 10s makes a file too big for the CD-R: the
    // warning shows, the number and the clipboard stay the formula's.
    typeInputs("2h 05m 10s", "1", "700", "96");
    pickWithKeys(the("Algorithm"), 1);
    SetFocus(typingTarget(the("audio")));
    sendKey(VK_RETURN);
    pump();
    EXPECT_EQ(res(), "749");
    EXPECT_EQ(clipboardText(), "749");
    EXPECT_TRUE(IsWindowVisible(the("FitNote")));
}

// A title loaded, the Plan dialog opened with the keyboard, a track
// unticked, a DVD+R, Matroska, two parts, then a size typed a key at a
// time: the bitrate and the picture follow each, as the core plans the same
// choices; Enter uses it, on the Windows clipboard.
TEST_F(Win32WindowTest, ThePlanWithKeysAsANewUserMeetsIt) {
    window->forms->form.LoadIfoFile(
        std::filesystem::path(KELM_TEST_DATA) / "dvd/shadok1/VIDEO_TS/VTS_08_0.IFO", true);
    pump();
    PlanInputs in;
    in.milliseconds = *titleMilliseconds("2h 03m 55s");
    in.target = presetTarget(*mediumPreset("cd700"));
    const auto planned = [&in] {
        const Plan plan = makePlan(in);
        return plan.noBitrate ? std::string() : std::to_string(plan.videoKbps);
    };
    std::vector<std::string> shown;
    std::vector<std::string> expected;
    std::size_t bars = 0;
    script->then([&](HWND d) {
        const auto control = [d](std::string_view name) {
            return dialogControl(d, name, kPlanForm);
        };
        const auto step = [&] {
            pump();
            shown.push_back(textOf(control("VideoKbps")));
            expected.push_back(planned());
        };
        in.audio = {parseAudioTrack("lpcm:2:48000:16").track.value()};
        step(); // two hours of LPCM fill no CD-R
        SetFocus(control("AudioTracks"));
        sendKey(VK_TAB); // to the track's tick
        sendKey(VK_SPACE);
        in.audio.clear();
        step();
        pickWithKeys(control("TargetList"), 5);
        in.target = presetTarget(*mediumPreset("dvd+r"));
        step();
        pickWithKeys(control("ContainerList"), 2);
        in.container = Container::Matroska;
        step();
        typeInto(control("Parts"), "2");
        in.parts = 2;
        step();
        bars = window->planView.fill(plan_controls::Fill).size();
        // A size in MB, a key at a time.
        pickWithKeys(control("TargetList"), 9);
        typeInto(control("Size"), "");
        for (const std::string size : {"4", "47", "470", "4700"}) {
            sendText(size.substr(size.size() - 1));
            in.target = *parseTarget(size + "MB").target;
            step();
        }
        sendKey(VK_RETURN); // Use
        pump();
    });
    SetFocus(the("PlanBtn"));
    sendKey(VK_SPACE);
    pump();
    EXPECT_TRUE(script->done());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(bars, 2u);
    EXPECT_FALSE(IsWindowVisible(window->dialogView(window->planView).window()));
    EXPECT_EQ(res(), expected.back());
    EXPECT_EQ(clipboardText(), expected.back());
    window->forms->form.Timer1Timer(); // it stays while the inputs do
    EXPECT_EQ(res(), expected.back());
}

TEST_F(Win32WindowTest, WhatIsTypedIsWhatIsCalculated) {
    // Each typed text begins an item of its list; the item is not used.
    const struct {
        const char* field;
        const char* typed;
        const char* result;
    } cases[] = {{"size", "6", "-83"}, {"size", "7", "-81"}, {"audio", "12", "1543"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        typeInputs("1:00:00", "1", "700", "96");
        typeInto(the(c.field), c.typed);
        sendKey(VK_RETURN);
        pump();
        EXPECT_EQ(textOf(the(c.field)), c.typed);
        EXPECT_EQ(res(), c.result);
    }
}

TEST_F(Win32WindowTest, AutoInsertWritesBothCodecValuesIntoTheRegistry) {
    const std::unique_ptr<Registry> registry = makeHostRegistry();
    host->realRegistry = registry.get();
    const wchar_t* keys[] = {L"Software\\GNU\\XviD", L"Software\\DivXNetworks\\DivX4Windows"};
    const wchar_t* values[] = {L"rc_bitrate", L"Bitrate"};
    for (const wchar_t* key : keys) {
        HKEY made = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  &made, nullptr),
                  ERROR_SUCCESS);
        RegDeleteValueW(made, key == keys[0] ? values[0] : values[1]);
        RegCloseKey(made);
    }
    start();
    typeInputs("1h 45m 30s", "1", "700", "128");
    sendKey(VK_RETURN);
    pump();
    EXPECT_EQ(res(), "756");
    for (int i = 0; i < 2; ++i) {
        DWORD value = 0;
        DWORD size = sizeof value;
        EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, keys[i], values[i], RRF_RT_REG_DWORD, nullptr,
                               &value, &size),
                  ERROR_SUCCESS);
        EXPECT_EQ(value, 756000u);
    }
    window.reset();
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\GNU");
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\DivXNetworks");
}

TEST_F(Win32WindowTest, ALanguageFileChangesTheCaptions) {
    writeFile(host->exeDir / "Test.lang",
              "[Language]\r\nLabel2=Wie viele CDs?\r\nbutton2=Rechnen & los\r\n"
              "AutoCalc=Automatisch\r\n");
    writeFile(host->currentDir / "Test.lang", "");
    start();
    window->view().setCurrentPage(PageControl1, TabSheet4);
    SetFocus(the("Languages"));
    sendKey(VK_DOWN); // the built-in "English" first,
    sendKey(VK_DOWN); // then the only file
    pump();
    EXPECT_EQ(textOf(the("Label2")), "Wie viele CDs?");
    // A caption is plain text: '&' shows as it is.
    EXPECT_EQ(window->view().text(button2), "Rechnen & los");
    EXPECT_EQ(textOf(the("button2")), "Rechnen && los");
    EXPECT_EQ(textOf(the("AutoCalc")), "Automatisch");
    // A label that fits its text follows its new length.
    RECT label{};
    GetClientRect(the("Label2"), &label);
    const SIZE size =
        measureText(reinterpret_cast<HFONT>(SendMessageW(the("Label2"), WM_GETFONT, 0, 0)),
                    L"Wie viele CDs?", 0);
    EXPECT_EQ(label.right, size.cx);
    sendKey(VK_UP); // "English": the built-in captions again
    pump();
    EXPECT_EQ(textOf(the("Label2")), "How many CD?");
    sendKey(VK_DOWN);
    pump();
    window.reset();
    EXPECT_NE(readFile(host->settingsPath()).find("Language=Test.lang\r\n"), std::string::npos);
}

// Runs `step` once the program's main window is shown and active, from
// inside its own event loop.
std::function<void()> whenShown;

void CALLBACK onTick(HWND, UINT, UINT_PTR, DWORD) {
    if (whenShown) {
        whenShown();
    }
}

TEST_F(Win32WindowTest, ClosingTheWindowWritesTheSettings) {
    // The whole program as main() runs it, closed by its close box.
    script.reset();
    window.reset();
    const AppContext context = host->context();
    Win32FrontEnd frontEnd;
    bool acted = false;
    whenShown = [&] {
        HWND main = frontEnd.mainWindow();
        if (acted || main == nullptr || GetActiveWindow() != main) {
            return;
        }
        acted = true;
        Win32FormView& view = *viewOf(main);
        typeInto(view.hwndOf(size), "650");
        typeInto(view.hwndOf(audio), "128");
        view.setCurrentPage(PageControl1, TabSheet6);
        SetFocus(view.hwndOf(AutoCalc));
        sendKey(VK_SPACE); // unticked
        pump();
        PostMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    };
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, onTick);
    const int exitCode = runProgram(frontEnd, context, {[]() -> std::uint8_t { return 1; }, [] {}});
    KillTimer(nullptr, timer);
    whenShown = nullptr;
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(acted);
    const std::string settings = readFile(host->settingsPath());
    EXPECT_NE(settings.find("CDsize=650\r\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("AudioBitrate=128\r\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("AutoCalc=0\r\n"), std::string::npos) << settings;
}

TEST_F(Win32WindowTest, TheErrorBoxShowsItsTextAsItIs) {
    std::string shownText;
    script->then([&shownText](HWND box) {
        // The message box's text is its static control 0xFFFF.
        shownText = textOf(GetDlgItem(box, 0xFFFF));
        sendKey(VK_RETURN);
    });
    host->dialogs.showError("Kelm's Calc SIX.1a", "Tom & Jerry <b>1</b>.");
    EXPECT_EQ(shownText, "Tom & Jerry <b>1</b>.");
    ASSERT_EQ(script->shown().size(), 1u);
    EXPECT_EQ(script->shown()[0], "Kelm's Calc SIX.1a");
}

TEST_F(Win32WindowTest, OpenIfoTakesATypedNameInTheSystemsOpenDialog) {
    const std::filesystem::path disc = host->root / "disc";
    putDisc(disc, "shadok1");
    const std::filesystem::path file = disc / "VTS_08_0.IFO";
    const std::filesystem::path missing = disc / "VTS_99_0.IFO";
    // A title file by its whole name, then the name of a file that is not there.
    for (const std::filesystem::path& typed : {file, missing}) {
        script->then([typed](HWND) {
            sendText(pathToBytes(typed)); // the file name box has the focus
            sendKey(VK_RETURN);
        });
        SetFocus(the("LdButton"));
        sendKey(VK_SPACE);
        pump();
        if (typed == file) {
            EXPECT_EQ(textOf(the("Times")), "2h 03m 55s");
            EXPECT_FALSE(window->view().items(Times).empty());
        } else {
            // Accepted: the list and the field are emptied.
            EXPECT_EQ(textOf(the("Times")), "");
            EXPECT_TRUE(window->view().items(Times).empty());
        }
    }
    EXPECT_TRUE(script->done());
}

} // namespace
