// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filereplace.h"

#include "platform/bytesource.h"
#include "platform/encoding.h"
#include "platform/pathtext.h"
#include "platform/readfailure.h"

#include <algorithm>
#include <fstream>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kelm {

FileWriteError::FileWriteError(const std::filesystem::path& file)
    : std::runtime_error("Unable to write to " + displayName(pathToBytes(file))) {}

std::optional<std::filesystem::path> linkTarget(const std::filesystem::path& file) {
#ifdef _WIN32
    return file;
#else
    std::filesystem::path at = file;
    // As many links as the system follows before it calls the chain a loop.
    for (int hops = 0; hops <= 40; ++hops) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(at, ec))) {
            return at;
        }
        const std::filesystem::path next = std::filesystem::read_symlink(at, ec);
        if (ec) {
            return std::nullopt;
        }
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return std::nullopt;
#endif
}

std::string readFileBytes(const std::filesystem::path& file) {
    const std::unique_ptr<ByteSource> source = openFileSource(file);
    if (!source) {
        return {};
    }
    std::string bytes(static_cast<std::size_t>(source->size()), '\0');
    if (!source->read(0, bytes.size(), reinterpret_cast<std::uint8_t*>(bytes.data()))) {
        throw FileReadError(pathToBytes(file), "it changed while it was read");
    }
    return bytes;
}

namespace {

#ifdef _WIN32

// Like the host's profile functions: a read-only file is not written.
bool mayReplace(const std::filesystem::path& file) {
    const DWORD attributes = GetFileAttributesW(file.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) == 0;
}

// A new file beside `file` that no one else has: CREATE_NEW never opens an
// existing file or link.
HANDLE createTempBeside(const std::filesystem::path& file, std::filesystem::path& temp) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = file;
        temp += L".tmp" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(GetTickCount64()) + L"-" + std::to_wstring(++counter);
        const HANDLE h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
            return h;
        }
    }
    return INVALID_HANDLE_VALUE;
}

bool writeAll(HANDLE h, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 30));
        DWORD written = 0;
        if (!WriteFile(h, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
            return false;
        }
        done += written;
    }
    return true;
}

bool replaceWith(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temp;
    const HANDLE h = createTempBeside(file, temp);
    if (h == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool ok = writeAll(h, bytes);
    ok = FlushFileBuffers(h) != 0 && ok; // on disk before it replaces the old file
    ok = CloseHandle(h) != 0 && ok;
    ok = ok && MoveFileExW(temp.c_str(), file.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) {
        DeleteFileW(temp.c_str());
    }
    return ok;
}

// Windows cannot rename over a file another handle holds, so the lock is
// taken on a companion file that is never replaced. The system deletes it
// when the last program holding it closes it (or ends), so it is there only
// while a save runs, never left beside the settings.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& file) {
        std::filesystem::path lockFile = file;
        lockFile += L".lock";
        // One just closed by its last holder refuses opens until it is gone:
        // a moment's wait, bounded (a folder we may not write refuses too).
        for (int tries = 0; tries < 200; ++tries) {
            handle_ = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE,
                                  nullptr);
            if (handle_ != INVALID_HANDLE_VALUE || GetLastError() != ERROR_ACCESS_DENIED) {
                break;
            }
            Sleep(10);
        }
        if (handle_ != INVALID_HANDLE_VALUE) {
            OVERLAPPED whole{};
            if (!LockFileEx(handle_, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
                CloseHandle(handle_);
                handle_ = INVALID_HANDLE_VALUE;
            }
        }
    }
    ~FileLock() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            OVERLAPPED whole{};
            UnlockFileEx(handle_, 0, MAXDWORD, MAXDWORD, &whole);
            CloseHandle(handle_);
        }
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

#else

// Read-only as on Windows (no write permission for anyone), or not writable
// by this user as the system decides it.
bool mayReplace(const std::filesystem::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 && (info.st_mode & 0222) != 0 &&
           ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Gives the new file the old one's owner and group as far as this process
// may: root any, a user only a group they belong to. What it may not give
// stays this user's, as in any file they make.
void keepOwner(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        [[maybe_unused]] const int groupOnly = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
}

bool replaceWith(const std::filesystem::path& file, std::string_view bytes) {
    struct stat old {};
    const bool existed = ::stat(file.c_str(), &old) == 0;
    // mkstemp creates the file exclusively under a fresh name: a link or a
    // FIFO planted at a fixed name, or a copy saving at the same time, is
    // never touched.
    std::string temp = file.native() + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return false;
    }
    bool ok = writeAll(fd, bytes);
    if (existed) {
        keepOwner(fd, old);
    }
    // After the owner, whose change may clear the set-id bits.
    ok = ::fchmod(fd, existed ? (old.st_mode & 07777) : newFileMode()) == 0 && ok;
    ok = ::fsync(fd) == 0 && ok; // on disk before it replaces the old file
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
    }
    return ok;
}

// An advisory lock on the file itself. A save renames a new file over the
// locked one, so after waiting the lock is checked to be on the file the
// path names now, and taken again when it is not.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& file) {
        for (;;) {
            // Non-blocking, so a FIFO at the path cannot hang the open.
            fd_ = ::open(file.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
            if (fd_ < 0) {
                return; // the save itself will report what is wrong
            }
            struct stat held {};
            if (::fstat(fd_, &held) != 0 || !S_ISREG(held.st_mode)) {
                release();
                return;
            }
            int rc = 0;
            do {
                rc = ::flock(fd_, LOCK_EX);
            } while (rc != 0 && errno == EINTR);
            if (rc != 0) {
                release(); // no locks here (some network file systems): save unlocked
                return;
            }
            struct stat now {};
            if (::stat(file.c_str(), &now) == 0 && now.st_dev == held.st_dev &&
                now.st_ino == held.st_ino) {
                return;
            }
            release(); // replaced while we waited: lock the file there now
        }
    }
    ~FileLock() { release(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    void release() {
        if (fd_ >= 0) {
            ::close(fd_); // also drops the lock
            fd_ = -1;
        }
    }
    int fd_ = -1;
};

#endif

// `target` is the file at the end of `file`'s links; messages name `file`.
void replaceTarget(const std::filesystem::path& file, const std::filesystem::path& target,
                   std::string_view bytes) {
    std::error_code ec;
    const auto status = std::filesystem::status(target, ec);
    if (std::filesystem::exists(status) &&
        (!std::filesystem::is_regular_file(status) || !mayReplace(target))) {
        throw FileWriteError(file);
    }
    if (!replaceWith(target, bytes)) {
        throw FileWriteError(file);
    }
}

std::filesystem::path targetOrThrow(const std::filesystem::path& file) {
    auto target = linkTarget(file);
    if (!target) {
        throw FileWriteError(file);
    }
    return std::move(*target);
}

} // namespace

void replaceFileBytes(const std::filesystem::path& file, std::string_view bytes) {
    replaceTarget(file, targetOrThrow(file), bytes);
}

void updateFileBytes(const std::filesystem::path& file,
                     const std::function<std::string(std::string)>& change) {
    const std::filesystem::path target = targetOrThrow(file);
    const FileLock lock(target);
    replaceTarget(file, target, change(readFileBytes(target)));
}

} // namespace kelm
