// SPDX-License-Identifier: GPL-3.0-or-later
// The windows at every scale a user picks (100 to 200 %) on the work areas
// people have: the main window and every dialog open wholly on the work
// area of their monitor; a window told its DPI changed (WM_DPICHANGED)
// looks as one made at that DPI, every control, font, picture and caption,
// and stays on the work area.
#include "tests/win32/support.h"

#include "window/rules/kinds.h"

using namespace kelm;
using namespace kelm::test;

namespace {

constexpr int kScales[] = {96, 120, 144, 168, 192};

struct WorkArea {
    const char* name;
    RECT area;
};

// A task bar takes 40 pixels at the bottom of the primary monitor.
constexpr WorkArea kWorkAreas[] = {
    {"1600x1000", {0, 0, 1600, 960}},
    {"1920x1080", {0, 0, 1920, 1040}},
    {"1366x768", {0, 0, 1366, 728}},
    {"a second monitor on the left, 1280x1024", {-1280, 0, 0, 1024}},
    {"a second monitor on the right, 2560x1440", {1920, 0, 4480, 1440}},
};

std::string shown(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " to " + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

// Wholly on the area; one wider or higher than the area starts at its left
// or top edge, so its caption can be reached.
::testing::AssertionResult onWorkArea(HWND window, const RECT& area) {
    RECT frame{};
    GetWindowRect(window, &frame);
    const auto along = [](LONG from, LONG to, LONG areaFrom, LONG areaTo) {
        return to - from <= areaTo - areaFrom ? from >= areaFrom && to <= areaTo : from == areaFrom;
    };
    if (along(frame.left, frame.right, area.left, area.right) &&
        along(frame.top, frame.bottom, area.top, area.bottom)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the frame " << shown(frame) << " is not on the work area " << shown(area);
}

// The client area the form's table gives, at the window's scale.
::testing::AssertionResult designSized(Win32FormView& view) {
    RECT client{};
    GetClientRect(view.window(), &client);
    const Scale& scale = view.scale();
    const FormDesign& form = view.design();
    if (client.right == scale.scaled(form.clientWidth) &&
        client.bottom == scale.scaled(form.clientHeight)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << form.name << " is " << client.right << "x"
                                         << client.bottom << " at " << scale.dpi << " DPI";
}

// Opens `dialog` modally as the program does and notes its frame, then
// closes it with Escape.
RECT openedFrame(DialogScript& script, FormView& dialog) {
    RECT frame{};
    script.then([&frame](HWND shown) {
        GetWindowRect(shown, &frame);
        sendKey(VK_ESCAPE);
    });
    Win32Dialogs dialogs;
    dialogs.showModal(dialog);
    return frame;
}

TEST(Win32Dpi, EveryWindowOpensWhollyOnItsWorkAreaAtEveryScale) {
    Win32Host host;
    for (const WorkArea& place : kWorkAreas) {
        for (const int dpi : kScales) {
            SCOPED_TRACE(std::string(place.name) + " at " + std::to_string(dpi) + " DPI");
            Win32Window window(host.context(), Screen(Monitor{place.area, dpi}));
            DialogScript script(window.main());
            window.show();
            EXPECT_TRUE(onWorkArea(window.main(), place.area));
            EXPECT_TRUE(designSized(window.view()));
            for (FormView* dialog : {&window.chooserView, &window.dezaraView, &window.sheetView}) {
                SCOPED_TRACE(std::string(dialog->design().name));
                const RECT frame = openedFrame(script, *dialog);
                HWND shown = window.dialogView(*dialog).window();
                EXPECT_TRUE(designSized(window.dialogView(*dialog)));
                EXPECT_TRUE(onWorkArea(shown, place.area));
                // Centred on it, where it fits.
                const LONG width = frame.right - frame.left;
                if (width <= place.area.right - place.area.left) {
                    EXPECT_LE(
                        std::abs((frame.left - place.area.left) - (place.area.right - frame.right)),
                        1);
                }
            }
            EXPECT_TRUE(script.done());
        }
    }
}

// Sends the window the system's message of a new DPI, with the frame the
// system suggests for it.
void dpiChanged(HWND window, int dpi, const RECT& suggested) {
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    pump();
}

TEST(Win32Dpi, ARescaledWindowLooksAsOneMadeAtItsNewScale) {
    const RECT area{0, 0, 1920, 1040};
    const std::pair<int, int> changes[] = {{96, 192}, {192, 96}, {120, 168}, {144, 120}};
    for (const auto& [from, to] : changes) {
        SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to) + " DPI");
        Win32Host rescaledHost;
        Win32Host madeHost;
        Win32Window rescaled(rescaledHost.context(), Screen(Monitor{area, from}));
        Win32Window made(madeHost.context(), Screen(Monitor{area, to}));
        rescaled.show();
        made.show();
        for (const auto& [mine, theirs] : {std::pair{&rescaled.mainView, &made.mainView},
                                           std::pair{&rescaled.chooserView, &made.chooserView},
                                           std::pair{&rescaled.dezaraView, &made.dezaraView},
                                           std::pair{&rescaled.sheetView, &made.sheetView}}) {
            Win32FormView& view = rescaled.dialogView(*mine);
            SCOPED_TRACE(std::string(view.design().name));
            RECT frame{};
            GetWindowRect(view.window(), &frame);
            dpiChanged(view.window(), to, frame);
            EXPECT_EQ(view.scale().dpi, to);
            EXPECT_TRUE(designSized(view));
            EXPECT_EQ(looks(view), looks(rescaled.dialogView(*theirs)));
            const FormDesign& form = view.design();
            for (std::size_t i = 0; i < form.controls.size(); ++i) {
                if (hasCaption(form.controls[i].kind)) {
                    EXPECT_EQ(cutCaption(view, form.idAt(i)), "");
                }
            }
        }
    }
}

TEST(Win32Dpi, ARescaledWindowStaysOnTheWorkArea) {
    const RECT area{0, 0, 1600, 960};
    Win32Host host;
    Win32Window window(host.context(), Screen(Monitor{area, 96}));
    window.show();
    // Dragged to the bottom right corner as its monitor's scale doubles.
    dpiChanged(window.main(), 192, RECT{1400, 800, 1800, 1250});
    EXPECT_TRUE(onWorkArea(window.main(), area));
    EXPECT_TRUE(designSized(window.view()));
    // Where the system suggests a place on the area, it goes there.
    dpiChanged(window.main(), 144, RECT{10, 20, 300, 400});
    RECT frame{};
    GetWindowRect(window.main(), &frame);
    EXPECT_EQ(frame.left, 10);
    EXPECT_EQ(frame.top, 20);
    EXPECT_TRUE(designSized(window.view()));
}

} // namespace
