// SPDX-License-Identifier: GPL-3.0-or-later
// Why a file could not be read, in words a user can act on: the error a
// reader raises for a file that is there but cannot be read (no permission,
// a read error of the disk, links in a loop), the words for a system error,
// and what a path names when it is no file to read (a FIFO, a device).
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace kelm {

// "Unable to read <path>: <reason>", the path shown as text.
class FileReadError : public std::runtime_error {
public:
    FileReadError(std::string file, std::string reason);
    const std::string& file() const { return file_; }     // the path's bytes
    const std::string& reason() const { return reason_; } // "permission denied", ...
private:
    std::string file_;
    std::string reason_;
};

// "permission denied", "its symbolic links run in a loop", "the disk gave a
// read error", "another program holds it open" (Windows), else the system's
// own words.
std::string failureReason(const std::error_code& error);

// The last system error of this thread (errno, or GetLastError on Windows).
std::error_code lastSystemError();

// Whether `error` says that nothing is there: no such file, or a part of the
// path that is no folder.
bool isNothingThere(const std::error_code& error);

// What a path of this type is when it is no regular file or folder: "a FIFO",
// "a device", "a socket"; nullopt otherwise.
std::optional<std::string_view> specialFileKind(std::filesystem::file_type type);

} // namespace kelm
