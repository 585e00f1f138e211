// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/isovolume.h"

#include "platform/encoding.h"
#include "platform/nameorder.h"

#include <algorithm>
#include <cstring>

namespace kelm {

namespace {

constexpr std::uint64_t kFirstDescriptor = 16;
// More volume descriptors than any image has: the set never ends.
constexpr std::uint64_t kMaxDescriptors = 64;
constexpr std::uint8_t kPrimary = 1;
constexpr std::uint8_t kSetTerminator = 255;
constexpr std::size_t kRootRecord = 156;
constexpr std::size_t kRecordHead = 33;

// File flags of a directory record.
constexpr std::uint8_t kIsFolder = 0x02;
constexpr std::uint8_t kNotFinal = 0x80; // more records of the same file follow

// A directory record's file, where its bytes lie.
struct Record {
    std::string name;
    bool isFolder = false;
    bool interleaved = false;
    bool continues = false;
    Extent extent;
};

// The record at `r` (with `left` bytes there, at least kRecordHead).
Record parseRecord(const std::uint8_t* r, std::size_t left, const std::string& what) {
    const std::size_t length = r[0];
    const std::size_t nameLength = r[32];
    if (length < kRecordHead + 1 || length > left || kRecordHead + nameLength > length) {
        throw ImageDamage(what + " holds a damaged directory record");
    }
    Record record;
    std::string name(reinterpret_cast<const char*>(r + kRecordHead), nameLength);
    // "NAME.EXT;1": the version is no part of the name, nor is a lone dot.
    name = name.substr(0, name.find(';'));
    if (!name.empty() && name.back() == '.') {
        name.pop_back();
    }
    record.name = displayUtf8(name);
    record.isFolder = (r[25] & kIsFolder) != 0;
    record.continues = (r[25] & kNotFinal) != 0;
    record.interleaved = r[26] != 0 || r[27] != 0;
    // Its extended attribute record comes first, in blocks of its own.
    record.extent = {std::uint64_t{le32(r + 2)} + r[1], le32(r + 10), true};
    return record;
}

class IsoVolume final : public ImageVolume {
public:
    IsoVolume(ImageSectors& sectors, const Record& root) : sectors_(sectors), root_(root) {}

    std::optional<std::vector<ImageEntry>> folder(std::string_view name) override {
        for (const Record& record : readFolder(root_.extent, "the root folder")) {
            if (!record.isFolder || !equalIgnoringCase(record.name, name)) {
                continue;
            }
            files_ = readFolder(record.extent, "the folder " + record.name);
            std::vector<ImageEntry> entries;
            for (std::size_t i = 0; i < files_.size(); ++i) {
                if (!continuesBefore(i)) {
                    entries.push_back(
                        {files_[i].name, files_[i].isFolder, i, files_[i].extent.bytes});
                }
            }
            return entries;
        }
        return std::nullopt;
    }

    FileLayout layout(const ImageEntry& file) override {
        const std::string what = "the file " + file.name;
        if (file.location >= files_.size()) {
            throw ImageDamage(what + " is not in the folder read last");
        }
        FileLayout layout;
        for (std::size_t i = file.location; i == file.location || continuesBefore(i); ++i) {
            if (files_[i].interleaved) {
                throw ImageDamage(what + " is recorded interleaved, which a DVD's files are not");
            }
            layout.extents.push_back(files_[i].extent);
            layout.size += files_[i].extent.bytes;
        }
        return layout;
    }

private:
    // Whether record `i` (of files_, if any) is a later extent of the file
    // before it.
    bool continuesBefore(std::size_t i) const {
        return i > 0 && i < files_.size() && files_[i - 1].continues &&
               files_[i - 1].name == files_[i].name;
    }

    // The records of a folder but "." and "..".
    std::vector<Record> readFolder(const Extent& extent, const std::string& what) {
        if (extent.bytes > kMaxFolderBytes) {
            throw ImageDamage(what + " is too large for a DVD's folder (" +
                              std::to_string(extent.bytes) + " bytes)");
        }
        const std::vector<std::uint8_t> bytes =
            sectors_.readFile(FileLayout{extent.bytes, {extent}, std::nullopt}, what);
        std::vector<Record> records;
        // Records never cross a sector's end; a zero length byte pads it.
        for (std::size_t start = 0; start < bytes.size(); start += kSectorSize) {
            const std::size_t end = std::min<std::size_t>(start + kSectorSize, bytes.size());
            std::size_t at = start;
            while (at < end && bytes[at] != 0) {
                if (end - at < kRecordHead) {
                    throw ImageDamage(what + " holds a damaged directory record");
                }
                const std::uint8_t* r = bytes.data() + at;
                Record record = parseRecord(r, end - at, what);
                at += r[0];
                const bool selfOrParent =
                    r[32] == 1 && (r[kRecordHead] == 0 || r[kRecordHead] == 1);
                if (!selfOrParent && !record.name.empty()) {
                    records.push_back(std::move(record));
                }
            }
        }
        return records;
    }

    ImageSectors& sectors_;
    Record root_;
    std::vector<Record> files_; // of the folder read last, by ImageEntry::location
};

} // namespace

std::unique_ptr<ImageVolume> openIsoVolume(ImageSectors& sectors) {
    bool anyDescriptor = false;
    for (std::uint64_t s = kFirstDescriptor; s < kFirstDescriptor + kMaxDescriptors; ++s) {
        const std::optional<Sector> descriptor = sectors.tryRead(s);
        if (!descriptor || std::memcmp(descriptor->data() + 1, "CD001", 5) != 0) {
            break;
        }
        anyDescriptor = true;
        const std::uint8_t type = (*descriptor)[0];
        if (type == kSetTerminator) {
            break;
        }
        if (type != kPrimary) {
            continue;
        }
        const std::uint16_t blockSize = le16(descriptor->data() + 128);
        if (blockSize != kSectorSize) {
            throw ImageDamage("its logical blocks are of " + std::to_string(blockSize) +
                              " bytes, not the 2048 of a DVD");
        }
        const Record root = parseRecord(descriptor->data() + kRootRecord, 34, "the root folder");
        return std::make_unique<IsoVolume>(sectors, root);
    }
    if (anyDescriptor) {
        throw ImageDamage("it has no primary volume descriptor");
    }
    return nullptr;
}

} // namespace kelm
