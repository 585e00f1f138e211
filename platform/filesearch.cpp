// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filesearch.h"

#include "platform/pathtext.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace kelm {

#ifdef _WIN32

namespace {

// What a path names, through a handle that follows links and junctions
// (FILE_FLAG_BACKUP_SEMANTICS opens a folder too). nullopt for a path that
// leads nowhere.
std::optional<BY_HANDLE_FILE_INFORMATION> fileInformation(const std::filesystem::path& path) {
    const HANDLE h =
        CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool ok = GetFileInformationByHandle(h, &info) != 0;
    CloseHandle(h);
    return ok ? std::optional(info) : std::nullopt;
}

} // namespace

// The host's own file search, which reports hidden and system entries and
// tells links from what they name.
std::vector<FolderEntry> listFolder(const std::filesystem::path& folder) {
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAW data{};
    const HANDLE search = FindFirstFileW((folder / L"*").c_str(), &data);
    if (search == INVALID_HANDLE_VALUE) {
        return entries;
    }
    do {
        const std::wstring name = data.cFileName;
        if (name == L"." || name == L".." ||
            (data.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0) {
            continue;
        }
        DWORD attributes = data.dwFileAttributes;
        bool named = true;
        if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
            // A link or junction stands for what it names, if anything.
            const auto target = fileInformation(folder / name);
            named = target.has_value();
            attributes = named ? target->dwFileAttributes : 0;
        }
        FolderEntry entry{pathToBytes(std::filesystem::path(name)), false, false};
        if (named) {
            entry.isFolder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
            entry.isFile = !entry.isFolder && (attributes & FILE_ATTRIBUTE_DEVICE) == 0;
        }
        entries.push_back(std::move(entry));
    } while (FindNextFileW(search, &data));
    FindClose(search);
    return entries;
}

#else

std::vector<FolderEntry> listFolder(const std::filesystem::path& folder) {
    std::vector<FolderEntry> entries;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = pathToBytes(it->path().filename());
        if (!name.empty() && name.front() == '.') {
            continue; // hidden, as POSIX has it
        }
        std::error_code typeError;
        const bool isFolder = it->is_directory(typeError); // links followed
        const bool isFile = !isFolder && it->is_regular_file(typeError);
        entries.push_back({std::move(name), isFolder, isFile});
    }
    return entries;
}

#endif

std::optional<std::string> folderIdentity(const std::filesystem::path& folder) {
#ifdef _WIN32
    const auto info = fileInformation(folder);
    if (!info) {
        return std::nullopt;
    }
    return std::to_string(info->dwVolumeSerialNumber) + ":" +
           std::to_string((std::uint64_t{info->nFileIndexHigh} << 32) | info->nFileIndexLow);
#else
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
#endif
}

} // namespace kelm
