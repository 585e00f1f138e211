#include "platform/filesearch.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace kelm {

namespace {

char fold(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool isHidden(const std::filesystem::directory_entry& entry, const std::string& name) {
#ifdef _WIN32
    const DWORD attributes = GetFileAttributesW(entry.path().c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
#else
    (void)entry;
    return !name.empty() && name.front() == '.';
#endif
}

} // namespace

bool lessIgnoringCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(fold(x)) < static_cast<unsigned char>(fold(y));
    });
}

bool nameOrderLess(std::string_view a, std::string_view b) {
    if (lessIgnoringCase(a, b)) {
        return true;
    }
    return !lessIgnoringCase(b, a) && a < b;
}

std::vector<FolderEntry> listFolder(const std::string& folder) {
    std::vector<FolderEntry> entries;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (isHidden(*it, name)) {
            continue;
        }
        std::error_code typeError;
        entries.push_back({std::move(name), it->is_directory(typeError)});
    }
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
        return nameOrderLess(a.name, b.name);
    });
    return entries;
}

bool matchesPattern(std::string_view name, std::string_view pattern) {
    if (pattern == "*.*") {
        pattern = "*";
    }
    // Greedy match with one backtrack point for the last "*".
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starP = std::string_view::npos;
    std::size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || fold(pattern[p]) == fold(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

std::vector<FolderEntry> findEntries(const std::string& folder, std::string_view pattern,
                                     bool withFolders) {
    std::vector<FolderEntry> found;
    for (FolderEntry& entry : listFolder(folder)) {
        if ((withFolders || !entry.isFolder) && matchesPattern(entry.name, pattern)) {
            found.push_back(std::move(entry));
        }
    }
    return found;
}

std::optional<std::string> folderIdentity(const std::string& folder) {
#ifdef _WIN32
    std::error_code ec;
    const auto path = std::filesystem::canonical(folder, ec);
    if (ec) {
        return std::nullopt;
    }
    return path.string();
#else
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
#endif
}

} // namespace kelm
