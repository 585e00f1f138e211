// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/udfvolume.h"

#include "platform/encoding.h"
#include "platform/nameorder.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace kelm {

namespace {

constexpr std::uint64_t kAnchorSector = 256;

// Descriptor tag identifiers (ECMA-167 3/7.2.1 and 4/7.2.1).
enum TagId : std::uint16_t {
    kAnchorPointer = 2,
    kVolumePointer = 3,
    kPartitionDescriptor = 5,
    kLogicalVolumeDescriptor = 6,
    kTerminatingDescriptor = 8,
    kFileSetDescriptor = 256,
    kFileIdentifier = 257,
    kAllocationExtent = 258,
    kFileEntry = 261,
    kExtendedFileEntry = 266,
};

constexpr std::size_t kTagSize = 16;
constexpr std::size_t kFileIdentifierHead = 38;

// File characteristics of a file identifier descriptor.
constexpr std::uint8_t kIsFolder = 0x02;
constexpr std::uint8_t kIsDeleted = 0x04;
constexpr std::uint8_t kIsParent = 0x08;

// File types of an ICB tag.
constexpr std::uint8_t kFolderType = 4;
constexpr std::uint8_t kFileType = 5;

// More volume descriptors than any sequence holds: a pointer loop.
constexpr int kMaxVolumeDescriptors = 256;
// More allocation extent descriptors than a 16 MB title file or a 1 MB
// folder needs: a chain that loops.
constexpr int kMaxAllocationExtents = 64;

// CRC-ITU-T (polynomial 0x1021, starting at 0), a byte at a time: every
// descriptor read is checked, so this is most of the reader's work.
constexpr std::array<std::uint16_t, 256> kCrcTable = [] {
    std::array<std::uint16_t, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        unsigned crc = byte << 8;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x8000) != 0 ? (crc << 1) ^ 0x1021 : crc << 1;
        }
        table[byte] = static_cast<std::uint16_t>(crc);
    }
    return table;
}();

std::uint16_t crcItuT(const std::uint8_t* data, std::size_t size) {
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        crc = static_cast<std::uint16_t>((crc << 8) ^ kCrcTable[(crc >> 8) ^ data[i]]);
    }
    return crc;
}

// A fuzzer cannot forge checksums and CRCs; the structures behind them are
// what it is for.
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
constexpr bool kCheckSeals = false;
#else
constexpr bool kCheckSeals = true;
#endif

// Whether the tag at `d` holds its checksum, and the CRC of the `crcLength`
// bytes after it.
bool sealed(const std::uint8_t* d, std::size_t crcLength) {
    std::uint8_t sum = 0;
    for (std::size_t i = 0; i < kTagSize; ++i) {
        if (i != 4) {
            sum = static_cast<std::uint8_t>(sum + d[i]);
        }
    }
    return sum == d[4] && crcItuT(d + kTagSize, crcLength) == le16(d + 8);
}

// The identifier of the descriptor at `d` (with `available` bytes there)
// when its tag is sealed; an unrecorded sector or noise gives nullopt.
std::optional<std::uint16_t> tagId(const std::uint8_t* d, std::size_t available) {
    if (available < kTagSize) {
        return std::nullopt;
    }
    const std::size_t crcLength = le16(d + 10);
    if (crcLength > available - kTagSize || (kCheckSeals && !sealed(d, crcLength))) {
        return std::nullopt;
    }
    return le16(d);
}

std::optional<std::uint16_t> tagId(const Sector& sector) {
    return tagId(sector.data(), sector.size());
}

// A file identifier: OSTA compressed Unicode, one byte a character (code
// 8) or two, big-endian (code 16). nullopt for any other code.
std::optional<std::string> decodeName(std::span<const std::uint8_t> id) {
    std::string name;
    if (id.empty()) {
        return name;
    }
    const std::uint8_t code = id[0];
    id = id.subspan(1);
    if (code == 8) {
        for (const std::uint8_t c : id) {
            appendUtf8(name, c);
        }
        return name;
    }
    if (code != 16 || id.size() % 2 != 0) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < id.size(); i += 2) {
        char32_t unit = static_cast<char32_t>((id[i] << 8) | id[i + 1]);
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < id.size()) {
            const char32_t low = static_cast<char32_t>((id[i + 2] << 8) | id[i + 3]);
            if (low >= 0xDC00 && low < 0xE000) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        appendUtf8(name, unit);
    }
    return name;
}

// What one volume descriptor sequence says about the volume.
struct VolumeFacts {
    struct Partition {
        std::uint16_t number = 0;
        std::uint32_t start = 0;
    };
    std::vector<Partition> partitions;
    std::optional<Sector> logicalVolume;
};

class UdfVolume final : public ImageVolume {
public:
    UdfVolume(ImageSectors& sectors, std::uint32_t partitionStart, std::uint32_t rootEntry)
        : sectors_(sectors), start_(partitionStart), root_(rootEntry) {}

    std::optional<std::vector<ImageEntry>> folder(std::string_view name) override {
        for (const ImageEntry& entry : readFolder(root_, "the root folder")) {
            if (entry.isFolder && equalIgnoringCase(entry.name, name)) {
                return readFolder(static_cast<std::uint32_t>(entry.location),
                                  "the folder " + entry.name);
            }
        }
        return std::nullopt;
    }

    FileLayout layout(const ImageEntry& file) override {
        const std::string what = "the file " + file.name;
        auto [type, layout] = readFileEntry(static_cast<std::uint32_t>(file.location), what);
        if (type != kFileType) {
            throw ImageDamage(what + " has the entry of something that is not a file");
        }
        return layout;
    }

private:
    struct Entry {
        std::uint8_t type = 0;
        FileLayout layout;
    };

    // The file entry (or extended file entry) in logical block `block`, and
    // where its bytes lie (whatever its length: one the image does not hold
    // is damage, told when the bytes are asked for).
    Entry readFileEntry(std::uint32_t block, const std::string& what) {
        const Sector sector = sectors_.read(start_ + std::uint64_t{block}, what);
        const std::optional<std::uint16_t> tag = tagId(sector);
        if (tag != kFileEntry && tag != kExtendedFileEntry) {
            throw ImageDamage(what + " has no valid file entry");
        }
        // Where the lengths of the extended attributes and of the allocation
        // descriptors are, and where the attributes start.
        const bool extended = tag == kExtendedFileEntry;
        const std::size_t lengths = extended ? 208 : 168;
        const std::size_t base = extended ? 216 : 176;
        const std::uint64_t attributes = le32(sector.data() + lengths);
        const std::uint64_t descriptors = le32(sector.data() + lengths + 4);
        if (attributes > kSectorSize - base || descriptors > kSectorSize - base - attributes) {
            throw ImageDamage(what + " has a file entry longer than its block");
        }
        Entry entry;
        entry.type = sector[kTagSize + 11];
        entry.layout.size = le64(sector.data() + 56);
        const std::span<const std::uint8_t> area(sector.data() + base + attributes, descriptors);
        switch (le16(sector.data() + kTagSize + 18) & 0x7) {
        case 0:
            entry.layout.extents = extents(area, 8, entry.layout.size, what);
            break;
        case 1:
            entry.layout.extents = extents(area, 16, entry.layout.size, what);
            break;
        case 3:
            entry.layout.embedded.emplace(area.begin(), area.end());
            break;
        default:
            throw ImageDamage(what + " uses extended allocation descriptors, which a DVD does not");
        }
        return entry;
    }

    // The extents the short (8 bytes) or long (16 bytes) allocation
    // descriptors of `area` describe, as far as `size` bytes need, following
    // allocation extent descriptors where the list goes on elsewhere.
    std::vector<Extent> extents(std::span<const std::uint8_t> area, std::size_t step,
                                std::uint64_t size, const std::string& what) {
        std::vector<Extent> out;
        std::uint64_t covered = 0;
        Sector next{};
        int hops = 0;
        while (covered < size && area.size() >= step) {
            const std::uint32_t length = le32(area.data()) & 0x3FFFFFFF;
            const std::uint32_t kind = le32(area.data()) >> 30;
            const std::uint32_t block = le32(area.data() + 4);
            if (length == 0) {
                break; // the end of the list
            }
            if (step == 16) {
                checkPartition(le16(area.data() + 8), what);
            }
            if (kind == 3) {
                if (++hops > kMaxAllocationExtents) {
                    throw ImageDamage(what + " has a chain of allocation descriptors that loops");
                }
                next = sectors_.read(start_ + std::uint64_t{block}, what);
                const std::uint32_t more = le32(next.data() + 20);
                if (tagId(next) != kAllocationExtent || more > kSectorSize - 24) {
                    throw ImageDamage(what + " has a damaged allocation extent descriptor");
                }
                area = std::span<const std::uint8_t>(next.data() + 24, more);
                continue;
            }
            out.push_back({start_ + std::uint64_t{block}, length, kind == 0});
            covered += length;
            area = area.subspan(step);
        }
        return out;
    }

    static void checkPartition(std::uint16_t reference, const std::string& what) {
        if (reference != 0) {
            throw ImageDamage(what + " lies in a partition the image does not have");
        }
    }

    // The entries of the folder whose file entry is in logical block `block`.
    std::vector<ImageEntry> readFolder(std::uint32_t block, const std::string& what) {
        const Entry entry = readFileEntry(block, what);
        if (entry.type != kFolderType) {
            throw ImageDamage(what + " has the entry of something that is not a folder");
        }
        if (entry.layout.size > kMaxFolderBytes) {
            throw ImageDamage(what + " is too large for a DVD's folder (" +
                              std::to_string(entry.layout.size) + " bytes)");
        }
        const std::vector<std::uint8_t> bytes = sectors_.readFile(entry.layout, what);
        std::vector<ImageEntry> entries;
        std::size_t at = 0;
        while (at < bytes.size()) {
            const std::uint8_t* id = bytes.data() + at;
            const std::size_t left = bytes.size() - at;
            if (left < kFileIdentifierHead) {
                throw ImageDamage(what + " holds a damaged file identifier descriptor");
            }
            const std::uint8_t characteristics = id[18];
            const std::size_t nameLength = id[19];
            const std::size_t implementationUse = le16(id + 36);
            const std::size_t length = kFileIdentifierHead + implementationUse + nameLength;
            if (length > left) {
                throw ImageDamage(what + " ends inside a file identifier descriptor");
            }
            // Its CRC covers the descriptor, padding included, never more: a
            // CRC length reaching into the descriptors after it would make a
            // folder's checking cost its size times its entries.
            const std::size_t padded = std::min((length + 3) & ~std::size_t{3}, left);
            if (tagId(id, padded) != kFileIdentifier) {
                throw ImageDamage(what + " holds a damaged file identifier descriptor");
            }
            at += padded;
            if ((characteristics & (kIsDeleted | kIsParent)) != 0) {
                continue;
            }
            checkPartition(le16(id + 28), what);
            const std::optional<std::string> name = decodeName(std::span<const std::uint8_t>(
                id + kFileIdentifierHead + implementationUse, nameLength));
            if (!name) {
                throw ImageDamage(what + " holds a name in an unknown character coding");
            }
            if (!name->empty()) {
                entries.push_back({*name, (characteristics & kIsFolder) != 0, le32(id + 24), 0});
            }
        }
        return entries;
    }

    ImageSectors& sectors_;
    std::uint32_t start_;
    std::uint32_t root_;
};

// Reads the descriptor sequence in the extent of `length` bytes at
// `location` into `facts`, following volume descriptor pointers; `budget`
// bounds the descriptors read over all sequences.
void readSequence(ImageSectors& sectors, std::uint32_t location, std::uint32_t length,
                  VolumeFacts& facts, int& budget) {
    std::uint64_t sector = location;
    std::uint64_t end = sector + length / kSectorSize;
    while (sector < end) {
        if (--budget < 0) {
            throw ImageDamage("its volume descriptors run in a loop (or never end)");
        }
        const Sector descriptor = sectors.read(sector, "its volume descriptor sequence");
        switch (tagId(descriptor).value_or(0)) {
        case kVolumePointer:
            sector = le32(descriptor.data() + 24);
            end = sector + le32(descriptor.data() + 20) / kSectorSize;
            continue;
        case kPartitionDescriptor:
            facts.partitions.push_back(
                {le16(descriptor.data() + 22), le32(descriptor.data() + 188)});
            break;
        case kLogicalVolumeDescriptor:
            facts.logicalVolume = descriptor;
            break;
        case kTerminatingDescriptor:
        case 0: // unrecorded, or not a descriptor: the sequence ends
            return;
        default:
            break;
        }
        ++sector;
    }
}

// What a partition map of type 2 names (its partition type identifier), said
// of the volume: kinds of UDF that hold together but that no DVD-Video disc
// uses, so not damage.
std::string unsupportedKind(std::string_view identifier) {
    if (identifier == "*UDF Sparable Partition") {
        return "its partition is sparable (as a rewritable disc's is)";
    }
    if (identifier == "*UDF Virtual Partition") {
        return "it has a virtual allocation table (as a disc written in sessions has)";
    }
    if (identifier == "*UDF Metadata Partition") {
        return "it keeps its folders in a metadata partition (UDF 2.50 and later)";
    }
    std::string shown;
    for (const char c : identifier) {
        shown += c >= ' ' && c <= '~' ? c : '?';
    }
    return "it has a partition of the kind '" + shown + "'";
}

// The partition maps of a logical volume descriptor: a DVD has one of type 1;
// a map of type 2 is a kind of UDF this reader does not read.
void checkPartitionMaps(const Sector& volume) {
    constexpr std::size_t kMaps = 440;
    const std::size_t end =
        kMaps + std::min<std::size_t>(le32(volume.data() + 264), kSectorSize - kMaps);
    const std::uint32_t count = le32(volume.data() + 268);
    std::size_t at = kMaps;
    for (std::uint32_t i = 0; i < count && at + 2 <= end; ++i) {
        const std::uint8_t type = volume[at];
        const std::size_t length = volume[at + 1];
        if (length < 2 || length > end - at) {
            throw ImageDamage("its partition maps are damaged");
        }
        if (type == 2 && length >= 28) {
            std::string_view identifier(reinterpret_cast<const char*>(volume.data() + at + 5), 23);
            identifier = identifier.substr(0, identifier.find('\0'));
            throw ImageUnsupported(unsupportedKind(identifier));
        }
        at += length;
    }
}

} // namespace

std::unique_ptr<ImageVolume> openUdfVolume(ImageSectors& sectors) {
    const std::optional<Sector> anchor = sectors.tryRead(kAnchorSector);
    if (!anchor || tagId(*anchor) != kAnchorPointer) {
        return nullptr;
    }
    // The main sequence, and the reserve copy when the main one lacks what
    // is needed.
    VolumeFacts facts;
    int budget = kMaxVolumeDescriptors;
    for (const std::size_t extent : {16, 24}) {
        facts = {};
        readSequence(sectors, le32(anchor->data() + extent + 4), le32(anchor->data() + extent),
                     facts, budget);
        if (facts.logicalVolume && !facts.partitions.empty()) {
            break;
        }
    }
    if (!facts.logicalVolume) {
        throw ImageDamage("it has no logical volume descriptor");
    }
    const Sector& volume = *facts.logicalVolume;
    const std::uint32_t blockSize = le32(volume.data() + 212);
    if (blockSize != kSectorSize) {
        throw ImageDamage("its logical blocks are of " + std::to_string(blockSize) +
                          " bytes, not the 2048 of a DVD");
    }
    checkPartitionMaps(volume);
    // One partition map of type 1 (length 6) naming the one partition.
    if (le32(volume.data() + 268) == 0 || volume[440] != 1 || volume[441] != 6) {
        throw ImageDamage("its partition map is not the one of a DVD");
    }
    const std::uint16_t number = le16(volume.data() + 444);
    const VolumeFacts::Partition* partition = nullptr;
    for (const VolumeFacts::Partition& p : facts.partitions) {
        if (p.number == number) {
            partition = &p; // the last one recorded wins
        }
    }
    if (partition == nullptr) {
        throw ImageDamage("it has no descriptor of partition " + std::to_string(number));
    }
    // The file set descriptor, from the logical volume's contents use.
    if (le16(volume.data() + 256) != 0) {
        throw ImageDamage("its file set descriptor lies in a partition the image does not have");
    }
    const Sector fileSet = sectors.read(partition->start + std::uint64_t{le32(volume.data() + 252)},
                                        "its file set descriptor");
    if (tagId(fileSet) != kFileSetDescriptor) {
        throw ImageDamage("its file set descriptor is missing or damaged");
    }
    if (le16(fileSet.data() + 408) != 0) {
        throw ImageDamage("its root folder lies in a partition the image does not have");
    }
    return std::make_unique<UdfVolume>(sectors, partition->start, le32(fileSet.data() + 404));
}

} // namespace kelm
