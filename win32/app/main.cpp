// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry of the Win32 window: builds the real host services and hands
// them, with the Win32 front end, to runProgram.
#include "win32/app/win32frontend.h"
#include "win32/toolkit/hostservices.h"

#include <objbase.h>
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // The shell's folder browser needs a single-threaded apartment.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    kelm::Win32Clipboard clipboard;
    kelm::Win32ShellOpen shell;
    kelm::Win32Dialogs dialogs;
    int exitCode = 0;
    {
        kelm::Win32FrontEnd frontEnd;
        exitCode = kelm::runOnHost(frontEnd, clipboard, shell, dialogs);
    }
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }
    return exitCode;
}
