// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/messages.h"

#include "cli/escape.h"
#include "platform/pathtext.h"

#include <filesystem>

namespace kelm::cli {

namespace {

namespace fs = std::filesystem;

std::string quoted(const std::string& path) {
    return "'" + escapedName(path) + "'";
}

// What the path names; a text when that cannot be found out or is nothing.
std::optional<std::string> statusProblem(const std::string& path, fs::file_status& status) {
    std::error_code ec;
    status = fs::status(pathFromBytes(path), ec);
    if (status.type() == fs::file_type::not_found) {
        return quoted(path) + " does not exist";
    }
    if (ec) {
        return quoted(path) + " cannot be reached: " + failureReason(ec);
    }
    return std::nullopt;
}

std::optional<std::string> listingProblem(const std::string& path) {
    std::error_code ec;
    const fs::directory_iterator listing(pathFromBytes(path), ec);
    if (ec) {
        return quoted(path) + " cannot be listed: " + failureReason(ec);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> folderProblem(const std::string& path) {
    fs::file_status status;
    if (auto problem = statusProblem(path, status)) {
        return problem;
    }
    if (!fs::is_directory(status)) {
        return quoted(path) + " is not a folder";
    }
    return listingProblem(path);
}

std::optional<std::string> titlePathProblem(const std::string& path) {
    fs::file_status status;
    if (auto problem = statusProblem(path, status)) {
        return problem;
    }
    if (const auto kind = specialFileKind(status.type())) {
        return quoted(path) + " is " + std::string(*kind) +
               ", not a title file, a folder or a DVD image";
    }
    if (fs::is_directory(status)) {
        return listingProblem(path);
    }
    return std::nullopt;
}

std::string unreadText(const FileReadError& error) {
    return quoted(error.file()) + " cannot be read: " + error.reason();
}

std::string tooManyTitlesText(const TooManyTitlesError& error) {
    return quoted(error.source()) + TooManyTitlesError::kTail;
}

} // namespace kelm::cli
