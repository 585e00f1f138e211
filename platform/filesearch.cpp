// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filesearch.h"

#include "platform/pathtext.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace kelm {

namespace {

bool isHidden(const std::filesystem::directory_entry& entry, const std::string& name) {
#ifdef _WIN32
    (void)name;
    const DWORD attributes = GetFileAttributesW(entry.path().c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
#else
    (void)entry;
    return !name.empty() && name.front() == '.';
#endif
}

} // namespace

std::vector<FolderEntry> listFolder(const std::filesystem::path& folder) {
    std::vector<FolderEntry> entries;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = pathToBytes(it->path().filename());
        if (isHidden(*it, name)) {
            continue;
        }
        std::error_code typeError;
        const bool isFolder = it->is_directory(typeError);
        const bool isFile = !isFolder && it->is_regular_file(typeError);
        entries.push_back({std::move(name), isFolder, isFile});
    }
    return entries;
}

std::optional<std::string> folderIdentity(const std::filesystem::path& folder) {
#ifdef _WIN32
    // FILE_FLAG_BACKUP_SEMANTICS opens a folder; the handle follows junctions
    // and links to the folder they name.
    const HANDLE handle =
        CreateFileW(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool ok = GetFileInformationByHandle(handle, &info) != 0;
    CloseHandle(handle);
    if (!ok) {
        return std::nullopt;
    }
    return std::to_string(info.dwVolumeSerialNumber) + ":" +
           std::to_string((std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow);
#else
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
#endif
}

} // namespace kelm
