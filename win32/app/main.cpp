// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry of the Win32 window: builds the real host services and hands
// them, with the Win32 front end, to runProgram.
#include "win32/app/win32frontend.h"
#include "win32/toolkit/hostservices.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    kelm::Win32Clipboard clipboard;
    kelm::Win32ShellOpen shell;
    kelm::Win32Dialogs dialogs;
    kelm::Win32FrontEnd frontEnd;
    return kelm::runOnHost(frontEnd, clipboard, shell, dialogs);
}
