// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bytesource.h"

#include "platform/pathtext.h"
#include "platform/readfailure.h"

#include <algorithm>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kelm {

namespace {

// The host's own file calls, so that a read error is told with its cause.
class FileSource final : public ByteSource {
public:
#ifdef _WIN32
    using Handle = HANDLE;
#else
    using Handle = int;
#endif
    FileSource(Handle handle, std::uint64_t size, std::string path)
        : handle_(handle), size_(size), path_(std::move(path)) {}
    ~FileSource() override {
#ifdef _WIN32
        CloseHandle(handle_);
#else
        ::close(handle_);
#endif
    }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    std::uint64_t size() const override {
        return size_;
    }

    bool read(std::uint64_t offset, std::size_t count, std::uint8_t* out) override {
        if (offset > size_ || count > size_ - offset) {
            return false;
        }
        while (count > 0) {
            const std::size_t got = readSome(offset, count, out);
            if (got == 0) {
                return false; // the file is shorter now than it was
            }
            offset += got;
            out += got;
            count -= got;
        }
        return true;
    }

private:
    // Some bytes at `offset`; 0 at the file's end. A read error is told.
    std::size_t readSome(std::uint64_t offset, std::size_t count, std::uint8_t* out) {
#ifdef _WIN32
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD got = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count, 1 << 30));
        if (!ReadFile(handle_, out, chunk, &got, &at)) {
            if (GetLastError() == ERROR_HANDLE_EOF) {
                return 0;
            }
            throw FileReadError(path_, failureReason(lastSystemError()));
        }
        return got;
#else
        for (;;) {
            const ssize_t got = ::pread(handle_, out, count, static_cast<off_t>(offset));
            if (got >= 0) {
                return static_cast<std::size_t>(got);
            }
            if (errno != EINTR) {
                throw FileReadError(path_, failureReason(lastSystemError()));
            }
        }
#endif
    }

    Handle handle_;
    std::uint64_t size_;
    std::string path_;
};

} // namespace

bool MemorySource::read(std::uint64_t offset, std::size_t count, std::uint8_t* out) {
    if (offset > size_ || count > size_ - offset) {
        return false;
    }
    if (count == 0) {
        return true; // `out` may be null for an empty read
    }
    std::memcpy(out, data_ + offset, count);
    return true;
}

std::unique_ptr<ByteSource> openFileSource(const std::filesystem::path& path) {
    std::string bytes = pathToBytes(path);
    // What the path names is asked first, so that a device or a FIFO is never opened.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec) {
        if (isNothingThere(ec)) {
            return nullptr;
        }
        throw FileReadError(std::move(bytes), failureReason(ec));
    }
    if (!std::filesystem::is_regular_file(status)) {
        return nullptr;
    }
#ifdef _WIN32
    const HANDLE h = CreateFileW(path.c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const std::error_code error = lastSystemError();
        if (isNothingThere(error)) {
            return nullptr;
        }
        throw FileReadError(std::move(bytes), failureReason(error));
    }
    LARGE_INTEGER size{};
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileSizeEx(h, &size)) {
        CloseHandle(h);
        return nullptr;
    }
    return std::make_unique<FileSource>(h, static_cast<std::uint64_t>(size.QuadPart),
                                        std::move(bytes));
#else
    // Non-blocking, so that a FIFO put there since cannot hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const std::error_code error = lastSystemError();
        if (isNothingThere(error)) {
            return nullptr;
        }
        throw FileReadError(std::move(bytes), failureReason(error));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<FileSource>(fd, static_cast<std::uint64_t>(info.st_size),
                                        std::move(bytes));
#endif
}

} // namespace kelm
