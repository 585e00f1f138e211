// SPDX-License-Identifier: GPL-3.0-or-later
// Functions of the system libraries that only some dialogs need (the
// shell's, COM's and the common dialogs'), loaded from the system folder the
// first time one is called: the program starts quicker and smaller without
// them, and most runs never open those dialogs.
#pragma once

#include <windows.h>

namespace kelm {

// The address of `name` in the system library `library` ("shell32.dll"),
// loading it on the first call; null when either is missing.
FARPROC systemProc(const wchar_t* library, const char* name);

// The same, as the function's own type: systemFunction<decltype(ShellExecuteW)>.
template <typename Function> Function* systemFunction(const wchar_t* library, const char* name) {
    // Through the one function type a cast may take to any other.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(systemProc(library, name)));
}

} // namespace kelm
