// SPDX-License-Identifier: GPL-3.0-or-later
// Random access to the bytes of one file, or of a buffer in memory (tests and
// fuzzing): what the title-set reader and the DVD image reader read from.
// Every read is checked against the size; nothing is read past the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace kelm {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t size() const = 0;
    // Fills `out` with `count` bytes from `offset`; false when they are not all there.
    virtual bool read(std::uint64_t offset, std::size_t count, std::uint8_t* out) = 0;
};

class MemorySource final : public ByteSource {
public:
    MemorySource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint64_t size() const override { return size_; }
    bool read(std::uint64_t offset, std::size_t count, std::uint8_t* out) override;

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

// Opens a regular file for reading; nullptr when nothing is there or it is
// no regular file (a folder, a FIFO, a device). A file that is there but
// cannot be opened (no permission, links in a loop), and a read error of an
// open file, throw FileReadError (platform/readfailure.h) saying why.
std::unique_ptr<ByteSource> openFileSource(const std::filesystem::path& path);

} // namespace kelm
