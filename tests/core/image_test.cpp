// SPDX-License-Identifier: GPL-3.0-or-later
// Titles straight from DVD images: the test discs as images give what their
// folders give; foreign files give nothing; damaged images give the error
// naming the image, and never a crash.
#include "core/dvd/dvdsearch.h"
#include "core/dvd/titleloader.h"
#include "core/dvd/titles.h"
#include "platform/dvdimage.h"
#include "platform/pathtext.h"
#include "tests/support/dvdimages.h"
#include "tests/support/imagepatch.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kelm {
namespace {

namespace fs = std::filesystem;

// The title list and picture size a set of loads leaves, as the window keeps them.
struct Loaded {
    std::vector<std::string> items;
    std::optional<PictureSize> picture;
    bool operator==(const Loaded&) const = default;
};

Loaded gather(std::vector<IfoTitles> sets) {
    Loaded out;
    for (IfoTitles& titles : sets) {
        insertTitles(out.items, std::move(titles.texts));
        if (titles.picture) {
            out.picture = titles.picture;
        }
    }
    return out;
}

Loaded fromFolder(const char* disc) {
    const std::string dir =
        withSeparator(std::string(KELM_TEST_DATA) + "/dvd/" + disc + "/VIDEO_TS");
    TitleStore store;
    return gather(loadFolderTitles(dir, store));
}

class Images : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        if (test::testImageFolder().empty()) {
            GTEST_SKIP() << "the build made no test images (genisoimage was not installed)";
        }
    }
    // A copy of the image `name` the build made, as `as` in the test's folder.
    fs::path copy(const char* name, const fs::path& as) {
        fs::create_directories((dir / as).parent_path());
        fs::copy_file(test::testImage(name), dir / as);
        return dir / as;
    }
};

TEST_F(Images, TestDiscsGiveWhatTheirFoldersGive) {
    for (const std::string disc : {"dvd1", "dvd2", "shadok1"}) {
        // Made without UDF; named ".ISO", as any case counts.
        const std::pair<std::string, std::string> images[] = {
            {disc + ".iso", disc + ".iso"}, {disc + "-iso9660.iso", disc + "-iso9660.ISO"}};
        for (const auto& [made, name] : images) {
            const fs::path file = copy(made.c_str(), name);
            EXPECT_TRUE(isDvdImageName(file));
            TitleStore store;
            const Loaded loaded = gather(loadImageTitles(file, store));
            EXPECT_FALSE(loaded.items.empty()) << name;
            EXPECT_EQ(loaded, fromFolder(disc.c_str())) << name;
            EXPECT_EQ(gather(loadFileTitles(file, store)), loaded) << name;
        }
    }
    // Folder and title files named in lower case.
    for (const char* name : {"lower.iso", "lower-iso9660.iso"}) {
        TitleStore store;
        EXPECT_EQ(gather(loadImageTitles(test::testImage(name), store)), fromFolder("dvd1"));
    }
}

TEST_F(Images, AnImageFoundLoadsAsAFolderDoes) {
    // The DVD search lists an image as its path without a closing separator.
    const fs::path file = copy("shadok1.iso", "saved/Film.iso");
    const std::string find = pathToBytes(file);
    ASSERT_TRUE(isImageFind(find));
    TitleStore store;
    EXPECT_EQ(gather(loadFolderTitles(find, store)), fromFolder("shadok1"));
    EXPECT_EQ(store.TitleCount, 1); // the last title set, VTS_09_0.IFO
    // A folder named like an image is a folder.
    fs::create_directories(dir / "Disc.iso");
    fs::copy_file(fs::path(KELM_TEST_DATA) / "dvd/dvd2/VIDEO_TS/VTS_01_0.IFO",
                  dir / "Disc.iso" / "VTS_01_0.IFO");
    const std::string folder = pathToBytes(dir / "Disc.iso");
    EXPECT_FALSE(isImageFind(folder));
    EXPECT_EQ(gather(loadFolderTitles(withSeparator(folder), store)), fromFolder("dvd2"));
}

TEST_F(Images, WhatIsNoImageGivesNothing) {
    TitleStore store;
    put("empty.iso", "");
    put("text.iso", std::string(100000, 'x'));
    copy("data.iso", "data.iso"); // no VIDEO_TS folder
    for (const char* name : {"empty.iso", "text.iso", "data.iso", "missing.iso"}) {
        EXPECT_TRUE(loadImageTitles(dir / name, store).empty()) << name;
    }
    // Title files that are empty or no title files: read, and no titles.
    const std::vector<IfoTitles> sets = loadImageTitles(test::testImage("notitles.iso"), store);
    EXPECT_EQ(sets.size(), 2U);
    EXPECT_EQ(gather(sets), Loaded{});
    EXPECT_FALSE(isDvdImageName(dir / "VTS_01_0.IFO"));
}

// A cut image: too short to be one, damaged, or whole as far as the titles go.
TEST_F(Images, CutImagesGiveTheErrorOrAllTheirTitles) {
    for (const char* name : {"shadok1.iso", "shadok1-iso9660.iso"}) {
        const std::string bytes = test::fileBytes(test::testImage(name));
        const std::string last =
            test::fileBytes(fs::path(KELM_TEST_DATA) / "dvd/shadok1/VIDEO_TS/VTS_09_0.IFO");
        const std::size_t titlesEnd = bytes.find(last) + last.size();
        ASSERT_NE(bytes.find(last), std::string::npos);
        const std::size_t descriptors = 17 * test::kSector; // sector 16 whole
        const std::size_t cuts[] = {1,
                                    2048,
                                    16 * 2048,
                                    descriptors - 1,
                                    descriptors,
                                    20 * 2048,
                                    256 * 2048 + 100,
                                    257 * 2048,
                                    titlesEnd / 2,
                                    titlesEnd - 1,
                                    titlesEnd,
                                    bytes.size() - 2048,
                                    bytes.size() - 1};
        for (const std::size_t cut : cuts) {
            if (cut > bytes.size()) {
                continue;
            }
            const fs::path part = dir / "cut.iso";
            test::writeBytes(part, bytes.substr(0, cut));
            TitleStore store;
            try {
                const Loaded loaded = gather(loadImageTitles(part, store));
                if (cut < descriptors) {
                    EXPECT_EQ(loaded, Loaded{}) << name << " " << cut;
                } else {
                    EXPECT_GE(cut, titlesEnd) << name << " " << cut << ": no error";
                    EXPECT_EQ(loaded, fromFolder("shadok1")) << name << " " << cut;
                }
            } catch (const DvdImageError& e) {
                EXPECT_GE(cut, descriptors) << name << " " << cut;
                EXPECT_LT(cut, titlesEnd) << name << " " << cut;
                EXPECT_EQ(e.image(), pathToBytes(part));
            }
        }
    }
}

TEST_F(Images, ADirectoryRecordPointingOutsideTheImage) {
    // ISO 9660 alone, so its records are the ones read: every record of a
    // title file gets an extent far beyond the end.
    std::string bytes = test::fileBytes(test::testImage("dvd1-iso9660.iso"));
    int patched = 0;
    for (std::size_t at = bytes.find("VTS_0"); at != std::string::npos;
         at = bytes.find("VTS_0", at + 1)) {
        if (at < 33 || bytes[at - 1] != static_cast<char>(14)) {
            continue; // not the name of a directory record ("VTS_01_0.IFO;1": 14 bytes)
        }
        const std::size_t record = at - 33;
        for (int i = 0; i < 4; ++i) {
            bytes[record + 2 + i] = static_cast<char>(0xF0);     // extent, little-endian
            bytes[record + 6 + 3 - i] = static_cast<char>(0xF0); // and big-endian
        }
        ++patched;
    }
    ASSERT_GT(patched, 0);
    const fs::path broken = dir / "broken.iso";
    test::writeBytes(broken, bytes);
    TitleStore store;
    try {
        loadImageTitles(broken, store);
        ADD_FAILURE() << "no error";
    } catch (const DvdImageError& e) {
        EXPECT_EQ(e.image(), pathToBytes(broken));
        EXPECT_EQ(e.reason(), "the file VTS_01_0.IFO lies beyond the end of the image");
    }
}

TEST_F(Images, NamedAsTheirBytes) {
    // The test's folder is named in Windows-1252 on POSIX; the image too.
#ifdef _WIN32
    const std::string image = pathToBytes(dir / u8"Film\u00e9.iso");
#else
    const std::string image = pathToBytes(dir / "Film\xe9.iso");
#endif
    fs::copy_file(test::testImage("dvd2.iso"), pathFromBytes(image));
    TitleStore store;
    EXPECT_EQ(gather(loadImageTitles(pathFromBytes(image), store)), fromFolder("dvd2"));
    EXPECT_EQ(gather(loadFolderTitles(image, store)), fromFolder("dvd2"));
    // And the error names it so.
    std::string bytes = test::fileBytes(pathFromBytes(image));
    bytes.resize(bytes.size() / 2);
    test::writeBytes(pathFromBytes(image), bytes);
    try {
        loadFolderTitles(image, store);
        ADD_FAILURE() << "no error";
    } catch (const DvdImageError& e) {
        EXPECT_EQ(e.image(), pathToBytes(pathFromBytes(image)));
    }
}

} // namespace
} // namespace kelm
