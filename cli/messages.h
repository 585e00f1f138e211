// SPDX-License-Identifier: GPL-3.0-or-later
// What the commands say of the paths they were given and of what they could
// not read: a path's fault is said before a command works on it, so that a
// mistyped, unreadable or odd path never reads as "nothing found". Each text
// is the message's end after the option's name, with the path quoted and
// escaped as names are ("'PATH' does not exist").
#pragma once

#include "core/dvd/titleloader.h"
#include "platform/readfailure.h"

#include <optional>
#include <string>

namespace kelm::cli {

// A folder to search: one that does not exist, is no folder, or cannot be
// reached or listed.
std::optional<std::string> folderProblem(const std::string& path);

// A title file, a folder or an image to read titles from: one that does not
// exist, cannot be reached, is a FIFO, a device or a socket, or is a folder
// that cannot be listed.
std::optional<std::string> titlePathProblem(const std::string& path);

// "'PATH' cannot be read: REASON" for a file that is there but could not be read.
std::string unreadText(const FileReadError& error);

// "'PATH' holds more than 65535 titles, ..." for a load that was refused.
std::string tooManyTitlesText(const TooManyTitlesError& error);

} // namespace kelm::cli
