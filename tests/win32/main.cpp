// SPDX-License-Identifier: GPL-3.0-or-later
// The Win32 window tests' entry: before any window exists, the process gets
// a window station and a desktop of its own, so tests run side by side never
// share a focus, a foreground window or a clipboard.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

bool ownDesktop() {
    const std::wstring name = L"kelmtest-" + std::to_wstring(GetCurrentProcessId());
    HWINSTA station = CreateWindowStationW(name.c_str(), 0, WINSTA_ALL_ACCESS, nullptr);
    if (station == nullptr || !SetProcessWindowStation(station)) {
        return false;
    }
    HDESK desktop = CreateDesktopW(L"Default", nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    return desktop != nullptr && SetThreadDesktop(desktop);
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!testing::GTEST_FLAG(list_tests) && !ownDesktop()) {
        std::fprintf(stderr, "no window station and desktop of our own (error %lu)\n",
                     GetLastError());
        return 1;
    }
    return RUN_ALL_TESTS();
}
