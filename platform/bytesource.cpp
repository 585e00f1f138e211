// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bytesource.h"

#include <cstring>
#include <fstream>

namespace kelm {

namespace {

class FileSource final : public ByteSource {
public:
    FileSource(std::ifstream in, std::uint64_t size) : in_(std::move(in)), size_(size) {}
    std::uint64_t size() const override { return size_; }
    bool read(std::uint64_t offset, std::size_t count, std::uint8_t* out) override {
        if (offset > size_ || count > size_ - offset) {
            return false;
        }
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(offset));
        in_.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
        return in_.gcount() == static_cast<std::streamsize>(count);
    }

private:
    std::ifstream in_;
    std::uint64_t size_;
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
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return nullptr;
    }
    const std::uint64_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return nullptr;
    }
    return std::make_unique<FileSource>(std::move(in), size);
}

} // namespace kelm
