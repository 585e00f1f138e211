// SPDX-License-Identifier: GPL-3.0-or-later
// Our DVD image reader over images genisoimage made of the test discs: every
// file of VIDEO_TS is the file it was made from, byte for byte, through UDF
// and through ISO 9660; the ways a writer may lay the same things out read
// the same; damaged and hostile images give the error naming the image.
#include "platform/dvdimage.h"
#include "platform/encoding.h"
#include "platform/imagevolume.h"
#include "platform/pathtext.h"
#include "tests/support/dvdimages.h"
#include "tests/support/imagepatch.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kelm {
namespace {

namespace fs = std::filesystem;
using test::getLe;
using test::kSector;
using test::putLe;
using test::reseal;

const fs::path kDvd = fs::path(KELM_TEST_DATA) / "dvd";

// name -> bytes
using Files = std::map<std::string, std::string>;

Files folderFiles(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files[pathToBytes(entry.path().filename())] = test::fileBytes(entry.path());
    }
    return files;
}

Files imageFiles(DvdImage& image, std::string_view folder = "VIDEO_TS") {
    Files files;
    for (const ImageEntry& entry : image.files(folder)) {
        const auto bytes = image.read(entry);
        files[entry.name] = bytes ? std::string(bytes->begin(), bytes->end()) : "(too large)";
    }
    return files;
}

// Counts what is read, to show what the reader leaves alone.
class CountingSource final : public ByteSource {
public:
    explicit CountingSource(std::string bytes) : bytes_(std::move(bytes)) {}
    std::uint64_t size() const override { return bytes_.size(); }
    bool read(std::uint64_t offset, std::size_t count, std::uint8_t* out) override {
        read_ += count;
        return memory().read(offset, count, out);
    }
    std::uint64_t bytesRead() const { return read_; }

private:
    MemorySource memory() const {
        return {reinterpret_cast<const std::uint8_t*>(bytes_.data()), bytes_.size()};
    }
    std::string bytes_;
    std::uint64_t read_ = 0;
};

std::unique_ptr<DvdImage> openBytes(std::string bytes, std::string name = "test.iso") {
    return DvdImage::open(std::make_unique<CountingSource>(std::move(bytes)), std::move(name));
}

class ImageReader : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        if (test::testImageFolder().empty()) {
            GTEST_SKIP() << "the build made no test images (genisoimage was not installed)";
        }
    }
    static std::string image(const char* name) { return test::fileBytes(test::testImage(name)); }
};

TEST_F(ImageReader, EveryFileIsTheFileItWasMadeFrom) {
    for (const char* disc : {"dvd1", "dvd2", "shadok1"}) {
        const Files expected = folderFiles(kDvd / disc / "VIDEO_TS");
        for (const std::string suffix : {".iso", "-iso9660.iso"}) {
            const std::string name = disc + suffix;
            const std::unique_ptr<DvdImage> disc = DvdImage::open(test::testImage(name));
            ASSERT_TRUE(disc) << name;
            EXPECT_EQ(imageFiles(*disc), expected) << name;
            EXPECT_EQ(imageFiles(*disc, "video_ts"), expected) << name;
            EXPECT_TRUE(disc->files("AUDIO").empty()) << name;
        }
    }
}

TEST_F(ImageReader, NamesInAnyLetterCaseAndCharacterCoding) {
    Files lower;
    for (const auto& [name, bytes] : folderFiles(kDvd / "dvd1" / "VIDEO_TS")) {
        std::string folded = name;
        std::transform(folded.begin(), folded.end(), folded.begin(),
                       [](char c) { return static_cast<char>(std::tolower(c)); });
        lower[folded] = bytes;
    }
    for (const char* name : {"lower.iso", "lower-iso9660.iso"}) {
        const std::unique_ptr<DvdImage> disc = DvdImage::open(test::testImage(name));
        ASSERT_TRUE(disc) << name;
        EXPECT_EQ(imageFiles(*disc, "VIDEO_TS"), lower) << name;
    }
    // One byte a character (Latin-1) and two (Cyrillic), both as UTF-8.
    const std::unique_ptr<DvdImage> disc = DvdImage::open(test::testImage("names.iso"));
    ASSERT_TRUE(disc);
    const Files names = imageFiles(*disc);
    EXPECT_EQ(names.size(), 3U);
    EXPECT_EQ(names.count("Caf\xc3\xa9.txt"), 1U);
    EXPECT_EQ(names.count("\xd0\xa4\xd0\xb8\xd0\xbb\xd1\x8c\xd0\xbc.txt"), 1U);
    EXPECT_EQ(names.at("VTS_01_0.IFO"), test::fileBytes(kDvd / "dvd2/VIDEO_TS/VTS_01_0.IFO"));
}

TEST_F(ImageReader, ReadsOnlyTheSectorsItNeeds) {
    // 2 MB of video beside the title files: never read.
    auto source = std::make_unique<CountingSource>(image("film.iso"));
    CountingSource& counted = *source;
    const std::unique_ptr<DvdImage> disc = DvdImage::open(std::move(source), "film.iso");
    ASSERT_TRUE(disc);
    std::uint64_t titleBytes = 0;
    for (const ImageEntry& file : disc->files("VIDEO_TS")) {
        if (file.name.ends_with(".IFO")) {
            titleBytes += disc->read(file)->size();
        }
    }
    EXPECT_EQ(titleBytes, 6144U + 12288U);
    EXPECT_LT(counted.bytesRead(), titleBytes + 40 * kSector) << "of " << counted.size();
}

TEST_F(ImageReader, EachFileSystemReadsOnItsOwn) {
    const Files expected = folderFiles(kDvd / "dvd1" / "VIDEO_TS");
    std::string udfOnly = image("dvd1.iso");
    std::fill_n(udfOnly.begin() + 16 * kSector, 2 * kSector, '\0'); // the ISO 9660 descriptors
    std::string isoOnly = image("dvd1.iso");
    std::fill_n(isoOnly.begin() + 256 * kSector, kSector, '\0'); // the UDF anchor
    for (std::string* bytes : {&udfOnly, &isoOnly}) {
        const std::unique_ptr<DvdImage> disc = openBytes(*bytes);
        ASSERT_TRUE(disc);
        EXPECT_EQ(imageFiles(*disc), expected);
    }
}

// Layouts other writers choose for the same files, made from genisoimage's.
TEST_F(ImageReader, OtherLayoutsOfTheSameFilesReadTheSame) {
    const Files expected = folderFiles(kDvd / "dvd1" / "VIDEO_TS");
    const std::string base = image("dvd1.iso");
    using Change = std::function<void(std::string&)>;
    const std::pair<const char*, Change> layouts[] = {
        {"long allocation descriptors",
         [](std::string& b) {
             const std::size_t fe = test::udfEntry(b, "VTS_01_0.IFO");
             const std::uint32_t length = getLe(b, fe + 176, 4);
             const std::uint32_t block = getLe(b, fe + 180, 4);
             putLe(b, fe + 172, 16, 4);
             putLe(b, fe + 176, length, 4);
             putLe(b, fe + 180, block, 4);
             putLe(b, fe + 184, 0, 4); // partition 0, nothing of the implementation's
             putLe(b, fe + 188, 0, 4);
             putLe(b, fe + 34, (getLe(b, fe + 34, 2) & ~7U) | 1, 2);
             reseal(b, fe, 176 + 16 - 16);
         }},
        {"a folder kept inside its file entry",
         [](std::string& b) {
             const std::size_t fe = test::udfEntry(b, "VIDEO_TS");
             const std::uint32_t length = getLe(b, fe + 56, 4);
             const std::uint32_t block = getLe(b, fe + 180, 4);
             const std::size_t partition = getLe(b, test::udfDescriptor(b, 5) + 188, 4);
             const std::string identifiers = b.substr((partition + block) * kSector, length);
             b.replace(fe + 176, length, identifiers);
             putLe(b, fe + 172, length, 4);
             putLe(b, fe + 34, getLe(b, fe + 34, 2) | 3, 2);
             reseal(b, fe, 176 + length - 16);
         }},
        {"extended file entries",
         [](std::string& b) {
             for (const char* name : {"VTS_01_0.IFO", "VTS_02_0.IFO"}) {
                 const std::size_t fe = test::udfEntry(b, name);
                 const std::string allocation = b.substr(fe + 176, 8);
                 std::fill_n(b.begin() + static_cast<std::ptrdiff_t>(fe + 64), kSector - 64, '\0');
                 putLe(b, fe, 266, 2);
                 putLe(b, fe + 208, 0, 4);
                 putLe(b, fe + 212, 8, 4);
                 b.replace(fe + 216, 8, allocation);
                 reseal(b, fe, 216 + 8 - 16);
             }
         }},
    };
    for (const auto& [what, change] : layouts) {
        std::string bytes = base;
        change(bytes);
        const std::unique_ptr<DvdImage> disc = openBytes(bytes);
        ASSERT_TRUE(disc) << what;
        EXPECT_EQ(imageFiles(*disc), expected) << what;
    }
}

TEST_F(ImageReader, AnIsoFileOfTwoExtentsReadsAsOne) {
    // VTS_02_0.IFO's record becomes the second half of VTS_01_0.IFO.
    std::string bytes = image("dvd1-iso9660.iso");
    const std::size_t first = test::isoRecord(bytes, "VTS_01_0.IFO;1");
    const std::size_t second = test::isoRecord(bytes, "VTS_02_0.IFO;1");
    ASSERT_EQ(second, first + static_cast<std::uint8_t>(bytes[first]));
    bytes[second + 33 + 5] = '1';
    const std::uint32_t start = getLe(bytes, first + 2, 4);
    putLe(bytes, first + 10, 3 * kSector, 4);
    bytes[first + 25] = static_cast<char>(0x80);
    putLe(bytes, second + 2, start + 3, 4);
    putLe(bytes, second + 10, 3 * kSector, 4);
    const std::unique_ptr<DvdImage> disc = openBytes(bytes);
    ASSERT_TRUE(disc);
    const Files files = imageFiles(*disc);
    EXPECT_EQ(files.size(), 2U);
    EXPECT_EQ(files.at("VTS_01_0.IFO"), test::fileBytes(kDvd / "dvd1/VIDEO_TS/VTS_01_0.IFO"));
}

TEST_F(ImageReader, WhatIsNoImageOpensAsNothing) {
    put("empty.iso", "");
    put("text.iso", std::string(600000, 'x'));
    put("zeros.iso", std::string(600000, '\0'));
    fs::create_directories(dir / "folder.iso");
    for (const char* name : {"empty.iso", "text.iso", "zeros.iso", "folder.iso", "missing.iso"}) {
        EXPECT_FALSE(DvdImage::open(dir / name)) << name;
    }
    // Too short to hold a volume descriptor whole.
    EXPECT_FALSE(openBytes(image("dvd1-iso9660.iso").substr(0, 16 * kSector + 100)));
    // Readable, without the folder.
    const std::unique_ptr<DvdImage> data = DvdImage::open(test::testImage("data.iso"));
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->files("VIDEO_TS").empty());
    EXPECT_EQ(data->files("FILMS").size(), 1U);
    EXPECT_EQ(readDvdImageFolder(test::testImage("data.iso"), "films",
                                 [](std::string_view) { return true; })[0]
                  .bytes,
              std::vector<std::uint8_t>({'n', 'o', ' ', 'V', 'I', 'D', 'E', 'O', '_', 'T', 'S', ' ',
                                         'h', 'e', 'r', 'e', '\n'}));
}

TEST_F(ImageReader, ATitleFileLargerThanAnyIsNotReadWhenTheImageHoldsIt) {
    std::string bytes = image("dvd1.iso");
    const std::size_t partition = getLe(bytes, test::udfDescriptor(bytes, 5) + 188, 4);
    const std::size_t start = bytes.size() / kSector;
    bytes.resize(bytes.size() + kMaxImageFileBytes + kSector, '\0');
    const std::size_t fe = test::udfEntry(bytes, "VTS_01_0.IFO");
    putLe(bytes, fe + 56, kMaxImageFileBytes + 1, 8);
    putLe(bytes, fe + 176, kMaxImageFileBytes + 1, 4);
    putLe(bytes, fe + 180, start - partition, 4);
    reseal(bytes, fe);
    const std::unique_ptr<DvdImage> disc = openBytes(bytes);
    ASSERT_TRUE(disc);
    Files expected = folderFiles(kDvd / "dvd1" / "VIDEO_TS");
    expected["VTS_01_0.IFO"] = "(too large)";
    EXPECT_EQ(imageFiles(*disc), expected);
}

// A folder as large as a reader takes (1 MB, some 26,000 identifiers) reads
// as the folder it grew from. An identifier whose CRC reaches past itself
// into those after it, even with that CRC right, is damage: checking such
// identifiers would cost the folder's size for each of them.
TEST_F(ImageReader, TheLargestFolderReadsAndACrcPastItsDescriptorIsDamage) {
    const Files expected = folderFiles(kDvd / "dvd1" / "VIDEO_TS");
    using Entry = std::size_t (*)(const std::string&);
    const std::pair<const char*, Entry> folders[] = {
        {"the folder VIDEO_TS", [](const std::string& b) { return test::udfEntry(b, "VIDEO_TS"); }},
        {"the root folder", test::udfRootEntry},
    };
    for (const auto& [what, entry] : folders) {
        std::string honest = image("dvd1.iso");
        test::growFolder(honest, entry(honest), kMaxFolderBytes, false);
        const std::unique_ptr<DvdImage> disc = openBytes(honest);
        ASSERT_TRUE(disc) << what;
        EXPECT_EQ(imageFiles(*disc), expected) << what;

        std::string crafted = image("dvd1.iso");
        test::growFolder(crafted, entry(crafted), 16 * 1024, true);
        try {
            imageFiles(*openBytes(crafted));
            ADD_FAILURE() << what << ": no error";
        } catch (const DvdImageError& e) {
            EXPECT_EQ(e.reason(),
                      std::string(what) + " holds a damaged file identifier descriptor");
            EXPECT_FALSE(e.unsupported());
        }
    }
}

// Kinds of UDF that hold together but that no DVD-Video disc uses are not
// supported, which is not damage: the DVD-RW's sparable partition and the
// CD-R's virtual allocation table as mkudffs makes them, and a metadata
// partition (UDF 2.50, which mkudffs does not make) named in dvd1's image.
TEST_F(ImageReader, KindsOfUdfNoDvdUsesAreNotSupported) {
    std::string metadata = image("dvd1.iso");
    for (std::size_t from : {16, 40}) { // main and reserve
        const std::size_t lvd = test::udfDescriptor(metadata, 6, from);
        putLe(metadata, lvd + 264, 6 + 64, 4);
        putLe(metadata, lvd + 268, 2, 4);
        const std::size_t map = lvd + 446;
        metadata[map] = 2;
        metadata[map + 1] = 64;
        metadata.replace(map + 5, 23, std::string("*UDF Metadata Partition"));
        reseal(metadata, lvd, 440 + 6 + 64 - 16);
    }
    std::vector<std::pair<std::string, std::string>> images = {
        {metadata, "it keeps its folders in a metadata partition (UDF 2.50 and later)"}};
    for (const auto& [name, reason] :
         {std::pair<const char*, const char*>{"sparable.iso",
                                              "its partition is sparable (as a rewritable disc's "
                                              "is)"},
          {"vat.iso", "it has a virtual allocation table (as a disc written in sessions has)"}}) {
        if (fs::exists(test::testImage(name))) {
            images.emplace_back(image(name), reason);
        } else {
            std::cout << "no " << name << ": the build had no mkudffs (udftools)\n";
        }
    }
    for (const auto& [bytes, reason] : images) {
        try {
            openBytes(bytes, "disc.iso");
            ADD_FAILURE() << reason << ": no error";
        } catch (const DvdImageError& e) {
            EXPECT_TRUE(e.unsupported()) << reason;
            EXPECT_EQ(e.reason(), reason);
            EXPECT_EQ(std::string(e.what()), "DVD image disc.iso is not supported: " + reason);
        }
    }
}

// However an image is made, reading it is bounded: a hostile image whose
// entries all name the same large extent costs at most so much.
TEST(ImageSectors, ReadingAnImageIsBounded) {
    const std::vector<std::uint8_t> zeros(kMaxImageFileBytes + kSectorSize);
    MemorySource source(zeros.data(), zeros.size());
    ImageSectors sectors(source);
    EXPECT_EQ(sectors.count(), kMaxImageFileBytes / kSectorSize + 1);
    EXPECT_FALSE(sectors.tryRead(sectors.count()));
    const FileLayout large{kMaxImageFileBytes, {{1, kMaxImageFileBytes, true}}, std::nullopt};
    for (std::uint64_t read = 0; read < kMaxImageReadBytes; read += kMaxImageFileBytes) {
        EXPECT_EQ(sectors.readFile(large, "the file").size(), kMaxImageFileBytes);
    }
    EXPECT_THROW(sectors.readFile(large, "the file"), ImageDamage);
    EXPECT_THROW(sectors.read(0, "a sector"), ImageDamage);
    // Extents not recorded read as zeros.
    ImageSectors fresh(source);
    const FileLayout sparse{3, {{0, 2, false}, {zeros.size(), 1, false}}, std::nullopt};
    EXPECT_EQ(fresh.readFile(sparse, "the file"), std::vector<std::uint8_t>(3));
}

struct Damage {
    const char* what;
    const char* image;
    std::function<void(std::string&)> change;
    const char* reason; // a part of the reason given
};

void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.what;
}

class DamagedImages : public ImageReader, public testing::WithParamInterface<Damage> {};

// Each damage gives the error, naming the image, with its reason: never a
// crash, a hang, nor titles read from the wrong place.
TEST_P(DamagedImages, GiveTheErrorNamingTheImage) {
    const Damage& damage = GetParam();
    std::string bytes = image(damage.image);
    damage.change(bytes);
    const fs::path file = dir / "Film.iso"; // in a folder whose name is no UTF-8
    test::writeBytes(file, bytes);
    try {
        const std::unique_ptr<DvdImage> disc = DvdImage::open(file);
        ASSERT_TRUE(disc);
        imageFiles(*disc);
        ADD_FAILURE() << "no error";
    } catch (const DvdImageError& e) {
        EXPECT_EQ(e.image(), pathToBytes(file));
        EXPECT_NE(e.reason().find(damage.reason), std::string::npos) << e.reason();
        EXPECT_NE(std::string(e.what()).find(e.reason()), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(displayUtf8(e.image())), std::string::npos);
    }
}

std::size_t descriptorAt(const std::string& b, std::uint16_t id) {
    return test::udfDescriptor(b, id);
}

INSTANTIATE_TEST_SUITE_P(
    Udf, DamagedImages,
    testing::Values(Damage{"both volume descriptor sequences outside the image", "dvd1.iso",
                           [](std::string& b) {
                               const std::size_t anchor = 256 * kSector;
                               putLe(b, anchor + 20, 0x7FFFFFF0, 4);
                               putLe(b, anchor + 28, 0x7FFFFFF0, 4);
                               reseal(b, anchor);
                           },
                           "volume descriptor sequence lies beyond the end of the image"},
                    Damage{"a volume descriptor pointer to itself", "dvd1.iso",
                           [](std::string& b) {
                               const std::size_t first = getLe(b, 256 * kSector + 20, 4) * kSector;
                               std::fill_n(b.begin() + static_cast<std::ptrdiff_t>(first), kSector,
                                           '\0');
                               putLe(b, first, 3, 2);
                               putLe(b, first + 2, 2, 2);
                               putLe(b, first + 12, first / kSector, 4);
                               putLe(b, first + 20, 16 * kSector, 4);
                               putLe(b, first + 24, first / kSector, 4);
                               reseal(b, first, 512 - 16);
                           },
                           "volume descriptors run in a loop"},
                    Damage{"blocks of 512 bytes", "dvd1.iso",
                           [](std::string& b) {
                               for (std::size_t from : {16, 40}) { // main and reserve
                                   const std::size_t lvd = test::udfDescriptor(b, 6, from);
                                   putLe(b, lvd + 212, 512, 4);
                                   reseal(b, lvd);
                               }
                           },
                           "logical blocks are of 512 bytes"},
                    Damage{"the file set descriptor outside the image", "dvd1.iso",
                           [](std::string& b) {
                               for (std::size_t from : {16, 40}) {
                                   const std::size_t lvd = test::udfDescriptor(b, 6, from);
                                   putLe(b, lvd + 252, 0x7FFFFFF0, 4);
                                   reseal(b, lvd);
                               }
                           },
                           "file set descriptor lies beyond the end of the image"},
                    Damage{"a title file outside the image", "dvd1.iso",
                           [](std::string& b) {
                               const std::size_t fe = test::udfEntry(b, "VTS_02_0.IFO");
                               putLe(b, fe + 180, 0x7FFFFF00, 4);
                               reseal(b, fe);
                           },
                           "the file VTS_02_0.IFO lies beyond the end of the image"},
                    Damage{"a title file of 16 MB and a byte beyond the end", "dvd1.iso",
                           [](std::string& b) {
                               const std::size_t fe = test::udfEntry(b, "VTS_01_0.IFO");
                               putLe(b, fe + 56, kMaxImageFileBytes + 1, 8);
                               putLe(b, fe + 176, kMaxImageFileBytes + 1, 4);
                               reseal(b, fe);
                           },
                           "the file VTS_01_0.IFO lies beyond the end of the image"},
                    Damage{"a title file of a terabyte", "dvd1.iso",
                           [](std::string& b) {
                               const std::size_t fe = test::udfEntry(b, "VTS_01_0.IFO");
                               putLe(b, fe + 56, std::uint64_t{1} << 40, 8);
                               reseal(b, fe);
                           },
                           "the file VTS_01_0.IFO is cut short"},
                    Damage{"a title file longer than its extents", "dvd1.iso",
                           [](std::string& b) {
                               const std::size_t fe = test::udfEntry(b, "VTS_01_0.IFO");
                               putLe(b, fe + 56, 5 * 12288, 8);
                               reseal(b, fe);
                           },
                           "the file VTS_01_0.IFO is cut short"},
                    Damage{"a huge VIDEO_TS folder", "dvd1.iso",
                           [](std::string& b) {
                               const std::size_t fe = test::udfEntry(b, "VIDEO_TS");
                               putLe(b, fe + 56, std::uint64_t{1} << 40, 8);
                               putLe(b, fe + 176, 0x3FFFF800, 4);
                               reseal(b, fe);
                           },
                           "the folder VIDEO_TS is too large"},
                    Damage{"allocation extent descriptors in a loop", "dvd1.iso",
                           [](std::string& b) {
                               // The file's extent goes on in an allocation extent
                               // descriptor that goes on in itself.
                               const std::size_t fe = test::udfEntry(b, "VTS_01_0.IFO");
                               const std::size_t partition = getLe(b, descriptorAt(b, 5) + 188, 4);
                               // The free block after the last file entry.
                               const std::size_t spare =
                                   test::udfEntry(b, "VTS_02_0.IFO") + kSector;
                               const std::size_t block = spare / kSector - partition;
                               putLe(b, fe + 176, (3U << 30) | kSector, 4);
                               putLe(b, fe + 180, block, 4);
                               reseal(b, fe);
                               std::fill_n(b.begin() + static_cast<std::ptrdiff_t>(spare), kSector,
                                           '\0');
                               putLe(b, spare, 258, 2);
                               putLe(b, spare + 2, 2, 2);
                               putLe(b, spare + 12, block, 4);
                               putLe(b, spare + 20, 8, 4);
                               putLe(b, spare + 24, (3U << 30) | kSector, 4);
                               putLe(b, spare + 28, block, 4);
                               reseal(b, spare, 24 + 8 - 16);
                           },
                           "allocation descriptors that loops"},
                    Damage{"a damaged file identifier", "dvd1.iso",
                           [](std::string& b) {
                               const std::size_t id = test::udfIdentifier(b, "VTS_01_0.IFO");
                               b[id + 30] ^= 0x55; // not sealed again: the CRC tells
                           },
                           "damaged file identifier descriptor"},
                    Damage{"a name in an unknown character coding", "dvd1.iso",
                           [](std::string& b) {
                               const std::size_t id = test::udfIdentifier(b, "VTS_01_0.IFO");
                               b[id + 38] = 9;
                               reseal(b, id);
                           },
                           "unknown character coding"},
                    Damage{"a cut after the folders, before the last title file", "dvd1.iso",
                           [](std::string& b) {
                               const std::string last =
                                   test::fileBytes(kDvd / "dvd1" / "VIDEO_TS" / "VTS_02_0.IFO");
                               b.resize(b.find(last) + kSector);
                           },
                           "the file VTS_02_0.IFO lies beyond the end of the image"}));

INSTANTIATE_TEST_SUITE_P(
    Iso9660, DamagedImages,
    testing::Values(
        Damage{"blocks of 512 bytes", "dvd1-iso9660.iso",
               [](std::string& b) { putLe(b, 16 * kSector + 128, 512, 2); },
               "logical blocks are of 512 bytes"},
        Damage{"a huge VIDEO_TS folder", "dvd1-iso9660.iso",
               [](std::string& b) { putLe(b, test::isoRecord(b, "VIDEO_TS") + 10, 0x7FFFFFFF, 4); },
               "the folder VIDEO_TS is too large"},
        Damage{"the VIDEO_TS folder outside the image", "dvd1-iso9660.iso",
               [](std::string& b) { putLe(b, test::isoRecord(b, "VIDEO_TS") + 2, 0x7FFFFFF0, 4); },
               "the folder VIDEO_TS lies beyond the end of the image"},
        Damage{"a title file outside the image", "dvd1-iso9660.iso",
               [](std::string& b) {
                   putLe(b, test::isoRecord(b, "VTS_01_0.IFO;1") + 2, 0xF0F0F0F0, 4);
               },
               "the file VTS_01_0.IFO lies beyond the end of the image"},
        Damage{"a title file of 16 MB and a byte", "dvd1-iso9660.iso",
               [](std::string& b) {
                   putLe(b, test::isoRecord(b, "VTS_01_0.IFO;1") + 10, 0x01000001, 4);
               },
               "the file VTS_01_0.IFO lies beyond the end of the image"},
        Damage{"a directory record shorter than its head", "dvd1-iso9660.iso",
               [](std::string& b) { b[test::isoRecord(b, "VTS_01_0.IFO;1")] = 20; },
               "damaged directory record"},
        Damage{"a name longer than its directory record", "dvd1-iso9660.iso",
               [](std::string& b) {
                   b[test::isoRecord(b, "VTS_02_0.IFO;1") + 32] = static_cast<char>(240);
               },
               "damaged directory record"},
        Damage{"only a supplementary volume descriptor", "dvd1-iso9660.iso",
               [](std::string& b) { b[16 * kSector] = 2; }, "no primary volume descriptor"}));

} // namespace
} // namespace kelm
