// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/commandline.h"

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h> // after windows.h, which it needs
#else
#include <unistd.h>
#endif

namespace kelm {

std::optional<std::vector<std::string>> utf8Arguments(int argc, char** argv, std::string& error) {
#ifdef _WIN32
    (void)argc;
    (void)argv;
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        error = "the command line cannot be read";
        return std::nullopt;
    }
    std::vector<std::string> args;
    for (int i = 0; i < count; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide[i], -1, nullptr, 0,
                                             nullptr, nullptr);
        if (size <= 0) {
            LocalFree(wide);
            error = "argument " + std::to_string(i) + " is not valid text";
            return std::nullopt;
        }
        std::string arg(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide[i], -1, arg.data(), size, nullptr,
                            nullptr);
        arg.resize(static_cast<std::size_t>(size) - 1); // the closing zero
        args.push_back(std::move(arg));
    }
    LocalFree(wide);
    return args;
#else
    (void)error;
    return std::vector<std::string>(argv, argv + argc);
#endif
}

void useUtf8Console() {
#ifdef _WIN32
    SetConsoleOutputCP(CP_UTF8);
#endif
}

bool errorIsTerminal() {
#ifdef _WIN32
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
#else
    return isatty(STDERR_FILENO) == 1;
#endif
}

} // namespace kelm
