// SPDX-License-Identifier: GPL-3.0-or-later
// Where a part of the film goes: a disc counted by its sectors with the file
// system a burning program writes on it, a FAT32 stick whose limit is a
// file's size, or any size given in decimal or binary units; and the room a
// user keeps free on each.
#pragma once

#include "core/calc/filefit.h" // kCdSizes, kCdSectorBytes

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kelm {

// The file system a disc preset is written with, as Debian's genisoimage
// writes an image to burn: ISO 9660 with Rock Ridge and Joliet ("-J -r"),
// with UDF beside them on a DVD ("-udf"), padded with 150 sectors. Measured
// with genisoimage: 181 sectors besides the files' own for one file on a
// CD, one sector more for each further file with UDF.
enum class FileSystem { None, IsoJoliet, IsoJolietUdf };

struct FileSystemInfo {
    FileSystem kind;
    std::string_view label;
    std::int64_t fixedSectors;   // volume descriptors, path tables, root folders, padding
    std::int64_t sectorsPerFile; // a directory record or file entry, counted whole
};
inline constexpr std::array<FileSystemInfo, 2> kFileSystems{{
    {FileSystem::IsoJoliet,
     "ISO 9660 with Rock Ridge and Joliet, as genisoimage -J -r writes it (150 sectors of "
     "padding included)",
     180, 1},
    {FileSystem::IsoJolietUdf,
     "ISO 9660 with Rock Ridge and Joliet and UDF, as genisoimage -J -r -udf writes it (150 "
     "sectors of padding included)",
     423, 1},
}};
inline constexpr std::int64_t kDiscSectorBytes = kCdSectorBytes;

// The largest file FAT32 holds: its size field has 32 bits.
inline constexpr std::int64_t kFat32FileLimit = 4'294'967'295;

struct MediumPreset {
    std::string_view name;  // as the command line takes it: "cd700"
    std::string_view label; // "80-minute CD-R"
    std::int64_t sectors;   // 0 for a file-size limit
    FileSystem fileSystem;
};

inline constexpr std::array<MediumPreset, 9> kMediumPresets{{
    {"cd650", "74-minute CD-R (650)", kCdSizes[0].sectors, FileSystem::IsoJoliet},
    {"cd700", "80-minute CD-R (700)", kCdSizes[1].sectors, FileSystem::IsoJoliet},
    {"cd800", "90-minute CD-R (800)", kCdSizes[2].sectors, FileSystem::IsoJoliet},
    {"cd870", "99-minute CD-R (870)", kCdSizes[3].sectors, FileSystem::IsoJoliet},
    {"dvd-r", "DVD-R", 2'298'496, FileSystem::IsoJolietUdf},
    {"dvd+r", "DVD+R", 2'295'104, FileSystem::IsoJolietUdf},
    {"dvd-r-dl", "DVD-R DL", 4'171'712, FileSystem::IsoJolietUdf},
    {"dvd+r-dl", "DVD+R DL", 4'173'824, FileSystem::IsoJolietUdf},
    {"fat32", "a file on FAT32", 0, FileSystem::None},
}};

struct Target {
    std::optional<MediumPreset> preset;
    std::int64_t bytes = 0;     // one medium, or the largest file
    std::string given;          // the size as typed, for a size
    bool fileLimitOnly = false; // only the film's own file counts (FAT32)
    FileSystem fileSystem = FileSystem::None;
};

Target presetTarget(const MediumPreset& preset);
std::optional<MediumPreset> mediumPreset(std::string_view name);

// A size with its unit: "700MB", "4.7GB", "4GiB", "703.125 MiB", "650000kB".
// kB/KB, MB, GB and TB count powers of 1000, KiB, MiB, GiB and TiB powers
// of 1024; a fraction of a byte is dropped.
struct ParsedTarget {
    std::optional<Target> target;
    std::string problem;
};
ParsedTarget parseTarget(std::string_view text);

const FileSystemInfo* fileSystemInfo(FileSystem kind);

// The bytes a file system takes on one medium beside the files' own: its
// own sectors and the unused end of each file's last sector.
struct FileSystemLoad {
    std::int64_t sectors = 0; // its own
    std::int64_t bytes = 0;   // its own sectors and the files' unused ends
};
FileSystemLoad fileSystemLoad(FileSystem kind, std::span<const std::int64_t> files);

// How much of each medium the user keeps free.
struct Reserve {
    enum class Kind { None, Bytes, Percent };
    Kind kind = Kind::None;
    std::int64_t bytes = 0;
    std::int64_t percentMillionths = 0; // the percentage × 1,000,000
    std::string given;
};
// "10" or "10MB" (1,000,000 bytes a MB), "2%", "0.5%". nullopt and a problem
// when the text is none of these or over 100 %.
struct ParsedReserve {
    std::optional<Reserve> reserve;
    std::string problem;
};
ParsedReserve parseReserve(std::string_view text);
// Bytes kept free on a medium of `capacity` bytes, rounded up.
std::int64_t reserveBytes(const Reserve& reserve, std::int64_t capacity);

// A decimal number: "12", "4.7". nullopt for anything else, or more
// than `maxFraction` decimals or beyond 64 bits. value = units ÷ scale.
struct Decimal {
    std::int64_t units = 0;
    std::int64_t scale = 1;
};
std::optional<Decimal> parseDecimal(std::string_view text, int maxFraction);
// units × multiplier ÷ scale, rounded down or up; throws CalcError beyond 64 bits.
std::int64_t scaleDecimal(const Decimal& d, std::int64_t multiplier, bool roundUp);

} // namespace kelm
