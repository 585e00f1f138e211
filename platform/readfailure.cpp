// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/readfailure.h"

#include "platform/encoding.h"

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#endif

namespace kelm {

FileReadError::FileReadError(std::string file, std::string reason)
    : std::runtime_error("Unable to read " + displayName(file) + ": " + reason),
      file_(std::move(file)), reason_(std::move(reason)) {}

std::string failureReason(const std::error_code& error) {
#ifdef _WIN32
    if (error.category() == std::system_category()) {
        switch (error.value()) {
        case ERROR_ACCESS_DENIED:
            return "permission denied";
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return "another program holds it open";
        case ERROR_CRC:
        case ERROR_READ_FAULT:
        case ERROR_SECTOR_NOT_FOUND:
        case ERROR_IO_DEVICE:
            return "the disk gave a read error";
        case ERROR_CANT_RESOLVE_FILENAME:
            return "its symbolic links run in a loop";
        default:
            break;
        }
    }
#endif
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
        return "permission denied";
    }
    if (error == std::errc::too_many_symbolic_link_levels) {
        return "its symbolic links run in a loop";
    }
    if (error == std::errc::io_error) {
        return "the disk gave a read error";
    }
    std::string words = error.message();
    // The system's sentence, as a part of ours.
    while (!words.empty() && (words.back() == '.' || words.back() == '\n' || words.back() == '\r' ||
                              words.back() == ' ')) {
        words.pop_back();
    }
    if (!words.empty() && words.front() >= 'A' && words.front() <= 'Z' &&
        (words.size() < 2 || words[1] < 'A' || words[1] > 'Z')) {
        words.front() = static_cast<char>(words.front() - 'A' + 'a');
    }
    return words.empty() ? "error " + std::to_string(error.value()) : words;
}

std::error_code lastSystemError() {
#ifdef _WIN32
    return {static_cast<int>(GetLastError()), std::system_category()};
#else
    return {errno, std::generic_category()};
#endif
}

bool isNothingThere(const std::error_code& error) {
#ifdef _WIN32
    if (error.category() == std::system_category() &&
        (error.value() == ERROR_FILE_NOT_FOUND || error.value() == ERROR_PATH_NOT_FOUND ||
         error.value() == ERROR_INVALID_NAME || error.value() == ERROR_BAD_NETPATH)) {
        return true;
    }
#endif
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

std::optional<std::string_view> specialFileKind(std::filesystem::file_type type) {
    switch (type) {
    case std::filesystem::file_type::fifo:
        return "a FIFO";
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character:
        return "a device";
    case std::filesystem::file_type::socket:
        return "a socket";
    default:
        return std::nullopt;
    }
}

} // namespace kelm
