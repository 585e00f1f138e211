// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows clipboard as the program opens it: a clipboard another thread
// holds open is reported, and the text placed is the text read.
#include "platform/clipboard.h"
#include "tests/support/windowsclipboard.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

namespace kelm {
namespace {

using test::clipboardText;

TEST(WindowsClipboard, BusyClipboardIsReportedAndTheTextArrivesOtherwise) {
    std::atomic<bool> opened = false;
    std::atomic<bool> release = false;
    std::thread holder([&] {
        // Opened for a window of this thread, as another program's would be.
        const HWND owner = CreateWindowExW(0, L"STATIC", L"holder", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                           nullptr, nullptr, nullptr);
        opened = OpenClipboard(owner) != 0;
        while (!release) {
            Sleep(5);
        }
        CloseClipboard();
        DestroyWindow(owner);
    });
    while (!opened) {
        Sleep(5);
    }
    EXPECT_THROW(setClipboardText("756"), ClipboardError);
    release = true;
    holder.join();

    setClipboardText("1299");
    EXPECT_EQ(clipboardText(), "1299");
}

} // namespace
} // namespace kelm
