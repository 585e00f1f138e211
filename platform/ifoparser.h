// SPDX-License-Identifier: GPL-3.0-or-later
// Our reader of DVD title-set information files ("VTS_xx_0.IFO"): the
// identifier, the program chain table (VTS_PGCI) and each chain's playing
// time. Every count and offset taken from the file is checked against the
// data's size before it is used, and only the bytes needed are read.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace kelm {

// Random access to the bytes of one file (or of a buffer, for tests and fuzzing).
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

// Opens a file for reading; nullptr when it cannot be opened.
std::unique_ptr<ByteSource> openFileSource(const std::filesystem::path& path);

struct PgcTime {
    std::uint8_t hours = 0;
    std::uint8_t minutes = 0;
    std::uint8_t seconds = 0;
    std::uint8_t frames = 0; // BCD frames with the rate in the top two bits, as stored
    std::uint32_t pgcOffset = 0;
};

// The playing times of all program chains; nullopt when the data is not a
// title-set information file or its chain table lies outside the data. A
// chain whose record lies outside the data ends the list there.
std::optional<std::vector<PgcTime>> parseIfoTitles(ByteSource& source);

} // namespace kelm
