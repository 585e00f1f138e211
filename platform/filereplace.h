// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a small file's contents safely. The new bytes go to a temporary
// file of their own in the file's folder, are flushed to disk and renamed
// over the file, so a crash or a full disk never leaves half a file. A
// symbolic link is written through: the file at the end of its chain is
// replaced in that file's folder and the link stays. The file's mode, owner
// and group are kept where the process may set them. A read-change-replace
// runs under an advisory lock, so two programs saving at once each start
// from the other's result.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelm {

// "Unable to write to <path>", the path as text to show.
class FileWriteError : public std::runtime_error {
public:
    explicit FileWriteError(const std::filesystem::path& file);
};

// The file a path names: the path itself, or the end of its chain of
// symbolic links (a relative link read from its own folder), which may not
// exist yet. Nothing for a chain that loops. On Windows, where the standard
// library reads no links, the path itself.
std::optional<std::filesystem::path> linkTarget(const std::filesystem::path& file);

// The bytes of a regular file (through links). A missing file, or one that is
// not a regular file, gives no bytes; a file that is there but cannot be read
// (no permission, a read error of the disk) throws FileReadError
// (platform/readfailure.h).
std::string readFileBytes(const std::filesystem::path& file);

// Replaces the file (through links) with `bytes`. A file that is read-only
// or that this user may not write is not replaced, nor is anything that is
// not a regular file. Throws FileWriteError, leaving the old file whole.
void replaceFileBytes(const std::filesystem::path& file, std::string_view bytes);

// Reads the file, hands its bytes to `change` and replaces it with what
// `change` returns, all under an advisory lock on the file. A file that cannot
// be read is never replaced: FileReadError.
void updateFileBytes(const std::filesystem::path& file,
                     const std::function<std::string(std::string)>& change);

} // namespace kelm
