// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program with an argument vector (no shell, so no quoting rules but
// the host's own), and collects its exit status, standard output and standard
// error. On Windows the arguments are UTF-8 and passed as wide text.
#pragma once

#include "tests/support/tempfolder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace kelm::test {

struct ProcessResult {
    int status = -1; // the exit status; -1 when it did not start or end normally
    std::string out;
    std::string err;
};

class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::string& input = {}) {
        folder_ = uniqueTempFolder("kelm-proc");
        outFile_ = (folder_ / "out").string();
        errFile_ = (folder_ / "err").string();
        inFile_ = (folder_ / "in").string();
        std::ofstream(inFile_, std::ios::binary) << input;
        start(program, args);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { wait(); }

    ProcessResult wait() {
        if (!waited_) {
            waited_ = true;
            result_.status = finish();
            result_.out = slurp(outFile_);
            result_.err = slurp(errFile_);
            std::error_code ec;
            std::filesystem::remove_all(folder_, ec);
        }
        return result_;
    }

private:
    // Lines as the program meant them: a Windows program's text output ends
    // its lines in CR LF.
    static std::string slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
#ifdef _WIN32
        for (std::size_t at = text.find("\r\n"); at != std::string::npos;
             at = text.find("\r\n", at)) {
            text.erase(at, 1);
        }
#endif
        return text;
    }

#ifdef _WIN32
    static std::wstring wide(const std::string& utf8) {
        const int n =
            MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
        std::wstring out(static_cast<std::size_t>(n), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
        return out;
    }

    // Quoted so that CommandLineToArgvW gives the argument back unchanged.
    static std::wstring quoted(const std::wstring& arg) {
        std::wstring out = L"\"";
        std::size_t slashes = 0;
        for (wchar_t c : arg) {
            if (c == L'\\') {
                ++slashes;
                continue;
            }
            out.append(c == L'"' ? slashes * 2 + 1 : slashes, L'\\');
            slashes = 0;
            out += c;
        }
        out.append(slashes * 2, L'\\');
        return out + L"\"";
    }

    HANDLE inheritable(const std::string& path, bool write) {
        SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
        return CreateFileW(wide(path).c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, &sa,
                           write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    }

    void start(const std::string& program, const std::vector<std::string>& args) {
        std::wstring line = quoted(wide(program));
        for (const std::string& arg : args) {
            line += L" " + quoted(wide(arg));
        }
        STARTUPINFOW si{};
        si.cb = sizeof si;
        si.dwFlags = STARTF_USESTDHANDLES;
        si.hStdInput = inheritable(inFile_, false);
        si.hStdOutput = inheritable(outFile_, true);
        si.hStdError = inheritable(errFile_, true);
        PROCESS_INFORMATION pi{};
        started_ = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                  &si, &pi) != 0;
        CloseHandle(si.hStdInput);
        CloseHandle(si.hStdOutput);
        CloseHandle(si.hStdError);
        if (started_) {
            CloseHandle(pi.hThread);
            process_ = pi.hProcess;
        }
    }

    int finish() {
        if (!started_) {
            return -1;
        }
        WaitForSingleObject(process_, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(process_, &code);
        CloseHandle(process_);
        return static_cast<int>(code);
    }

    HANDLE process_ = nullptr;
#else
    void start(const std::string& program, const std::vector<std::string>& args) {
        std::vector<std::string> all{program};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, inFile_.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, outFile_.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, errFile_.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        started_ =
            posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
    }

    int finish() {
        if (!started_) {
            return -1;
        }
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0) {
            if (errno != EINTR) {
                return -1;
            }
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t pid_ = 0;
#endif

    std::string outFile_;
    std::string errFile_;
    std::string inFile_;
    std::filesystem::path folder_;
    bool started_ = false;
    bool waited_ = false;
    ProcessResult result_;
};

#ifdef _WIN32
// Runs `program` with a wide command line as it is, for arguments no UTF-8
// text can spell (a lone surrogate).
inline ProcessResult runWithWideArguments(const std::string& program, const std::wstring& args) {
    const std::filesystem::path folder = uniqueTempFolder("kelm-wide");
    const auto out = folder / "out";
    const auto err = folder / "err";
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    const auto open = [&sa](const std::filesystem::path& p) {
        return CreateFileW(p.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &sa, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = open(out);
    si.hStdError = open(err);
    std::wstring line = L"\"" + std::filesystem::path(program).wstring() + L"\" " + args;
    PROCESS_INFORMATION pi{};
    ProcessResult result;
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si,
                       &pi)) {
        WaitForSingleObject(pi.hProcess, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(pi.hProcess, &code);
        result.status = static_cast<int>(code);
        CloseHandle(pi.hProcess);
        CloseHandle(pi.hThread);
    }
    CloseHandle(si.hStdOutput);
    CloseHandle(si.hStdError);
    const auto slurp = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    result.out = slurp(out);
    result.err = slurp(err);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return result;
}
#endif

inline ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                                const std::string& input = {}) {
    return ChildProcess(program, args, input).wait();
}

} // namespace kelm::test
