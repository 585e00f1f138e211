// SPDX-License-Identifier: GPL-3.0-or-later
// Links for the tests: a symbolic link on POSIX; on Windows a junction for a
// folder (which needs no privilege) and a symbolic link for a file. Each
// returns an empty text when the link was made, else why it was not.
#pragma once

#include <cstring>
#include <filesystem>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include <vector>
#include <winioctl.h>
#endif

namespace kelm::test {

#ifdef _WIN32
// Wine 8 answers that a symbolic link was made and makes none.
inline std::string made(const std::filesystem::path& link) {
    return GetFileAttributesW(link.c_str()) != INVALID_FILE_ATTRIBUTES
               ? std::string()
               : "this system reports a link made but makes none (as Wine 8 does)";
}
#endif

inline std::string makeFolderLink(const std::filesystem::path& target,
                                  const std::filesystem::path& link) {
#ifdef _WIN32
    // A mount-point reparse point: "\??\" and the full target path.
    const std::wstring full = std::filesystem::absolute(target).make_preferred().wstring();
    const std::wstring substitute = L"\\??\\" + full;
    if (!CreateDirectoryW(link.c_str(), nullptr)) {
        return "the link's folder cannot be made";
    }
    const HANDLE h =
        CreateFileW(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        RemoveDirectoryW(link.c_str());
        return "the link's folder cannot be opened";
    }
    const std::size_t subBytes = substitute.size() * sizeof(wchar_t);
    const std::size_t printBytes = full.size() * sizeof(wchar_t);
    const std::size_t pathBytes = subBytes + sizeof(wchar_t) + printBytes + sizeof(wchar_t);
    std::vector<unsigned char> buffer(8 + 8 + pathBytes);
    const auto put16 = [&buffer](std::size_t at, std::size_t v) {
        buffer[at] = static_cast<unsigned char>(v & 0xFF);
        buffer[at + 1] = static_cast<unsigned char>(v >> 8);
    };
    const DWORD tag = IO_REPARSE_TAG_MOUNT_POINT;
    std::memcpy(buffer.data(), &tag, 4);
    put16(4, 8 + pathBytes);               // ReparseDataLength
    put16(8, 0);                           // SubstituteNameOffset
    put16(10, subBytes);                   // SubstituteNameLength
    put16(12, subBytes + sizeof(wchar_t)); // PrintNameOffset
    put16(14, printBytes);                 // PrintNameLength
    std::memcpy(buffer.data() + 16, substitute.c_str(), subBytes);
    std::memcpy(buffer.data() + 16 + subBytes + sizeof(wchar_t), full.c_str(), printBytes);
    DWORD returned = 0;
    const bool ok =
        DeviceIoControl(h, FSCTL_SET_REPARSE_POINT, buffer.data(),
                        static_cast<DWORD>(buffer.size()), nullptr, 0, &returned, nullptr) != 0;
    const DWORD error = GetLastError();
    CloseHandle(h);
    if (ok) {
        return {};
    }
    RemoveDirectoryW(link.c_str());
    // Where junctions are not made, a symbolic link to a folder may be.
    constexpr DWORD kFolderLink = 0x1 | 0x2; // DIRECTORY | ALLOW_UNPRIVILEGED_CREATE
    if (CreateSymbolicLinkW(link.c_str(), full.c_str(), kFolderLink) ||
        CreateSymbolicLinkW(link.c_str(), full.c_str(), 0x1)) {
        return made(link);
    }
    return "this system makes no junctions (error " + std::to_string(error) +
           ") and no folder links (error " + std::to_string(GetLastError()) + ") here";
#else
    std::error_code ec;
    std::filesystem::create_directory_symlink(target, link, ec);
    return ec ? "this system makes no folder links here: " + ec.message() : std::string();
#endif
}

inline std::string makeFileLink(const std::filesystem::path& target,
                                const std::filesystem::path& link) {
#ifdef _WIN32
    constexpr DWORD kUnprivileged = 0x2; // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
    if (CreateSymbolicLinkW(link.c_str(), target.c_str(), kUnprivileged) ||
        CreateSymbolicLinkW(link.c_str(), target.c_str(), 0)) {
        return made(link);
    }
    return "this system makes no file links here (error " + std::to_string(GetLastError()) + ")";
#else
    std::error_code ec;
    std::filesystem::create_symlink(target, link, ec);
    return ec ? "this system makes no file links here: " + ec.message() : std::string();
#endif
}

} // namespace kelm::test
