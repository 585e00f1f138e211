// SPDX-License-Identifier: GPL-3.0-or-later
// Titles straight from DVD images: the test discs as images give what their
// folders give; broken and foreign images give nothing, and never crash.
#include "core/dvd/titleloader.h"
#include "core/dvd/titles.h"
#include "platform/dvdimage.h"
#include "platform/pathtext.h"
#include "tests/support/dvdimages.h"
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
        if (!canReadDvdImages()) {
            GTEST_SKIP() << "built without an image reader";
        }
        if (!fs::exists(test::kGenisoimage)) {
            GTEST_SKIP() << "genisoimage is not installed";
        }
    }
    fs::path image(const char* disc, bool udf) {
        const fs::path file = dir / (std::string(disc) + (udf ? ".iso" : "-iso9660.ISO"));
        EXPECT_TRUE(test::makeDiscImage(disc, file, udf)) << disc;
        return file;
    }
    // A UDF image "<folder>.iso" of a folder below the test's folder.
    bool imageOf(const std::string& folder) const {
        return test::runProcess(test::kGenisoimage.string(),
                                {"-quiet", "-udf", "-o", (dir / (folder + ".iso")).string(),
                                 (dir / folder).string()})
                   .status == 0;
    }
    std::string bytesOf(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void write(const fs::path& file, const std::string& bytes) const {
        std::ofstream(file, std::ios::binary) << bytes;
    }
};

TEST_F(Images, TestDiscsGiveWhatTheirFoldersGive) {
    for (const char* disc : {"dvd1", "dvd2", "shadok1"}) {
        for (const bool udf : {true, false}) {
            const fs::path file = image(disc, udf);
            EXPECT_TRUE(isDvdImageName(file));
            TitleStore store;
            const Loaded loaded = gather(loadImageTitles(file, store));
            EXPECT_FALSE(loaded.items.empty()) << disc << (udf ? " UDF" : " ISO 9660");
            EXPECT_EQ(loaded, fromFolder(disc)) << disc << (udf ? " UDF" : " ISO 9660");
        }
    }
}

TEST_F(Images, WhatIsNoImageGivesNothing) {
    TitleStore store;
    put("empty.iso", "");
    put("text.iso", std::string(100000, 'x'));
    fs::create_directories(dir / "data" / "films");
    put("data/films/readme.txt", "no VIDEO_TS here");
    ASSERT_TRUE(imageOf("data"));
    for (const char* name : {"empty.iso", "text.iso", "data.iso", "missing.iso"}) {
        EXPECT_TRUE(loadImageTitles(dir / name, store).empty()) << name;
    }
    // Title files that are empty or no title files: read, and no titles.
    put("disc/VIDEO_TS/VTS_01_0.IFO", "");
    put("disc/VIDEO_TS/VTS_02_0.IFO", "DVDVIDEO-VTS but nothing more");
    ASSERT_TRUE(imageOf("disc"));
    const std::vector<IfoTitles> sets = loadImageTitles(dir / "disc.iso", store);
    EXPECT_EQ(sets.size(), 2U);
    EXPECT_EQ(gather(sets), Loaded{});
    EXPECT_FALSE(isDvdImageName(dir / "VTS_01_0.IFO"));
}

TEST_F(Images, DamagedImagesGiveWhatTheyCanAndNeverCrash) {
    for (const bool udf : {true, false}) {
        const fs::path whole = image("shadok1", udf);
        const std::string bytes = bytesOf(whole);
        const std::size_t cuts[] = {1,
                                    2048,
                                    16 * 2048,
                                    16 * 2048 + 1,
                                    20 * 2048,
                                    bytes.size() / 3,
                                    bytes.size() / 2,
                                    bytes.size() - 2048,
                                    bytes.size() - 1};
        for (const std::size_t cut : cuts) {
            const fs::path part = dir / "cut.iso";
            write(part, bytes.substr(0, cut));
            TitleStore store;
            const Loaded loaded = gather(loadImageTitles(part, store));
            EXPECT_LE(loaded.items.size(), fromFolder("shadok1").items.size()) << cut;
        }
    }
}

TEST_F(Images, ADirectoryRecordPointingOutsideTheImage) {
    // ISO 9660 alone, so its records are the ones read: every record of a
    // title file gets an extent far beyond the end.
    std::string bytes = bytesOf(image("dvd1", false));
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
    write(broken, bytes);
    TitleStore store;
    const Loaded loaded = gather(loadImageTitles(broken, store));
    EXPECT_TRUE(loaded.items.empty());
}

TEST_F(Images, NamedAsTheirBytes) {
    const fs::path file = dir / test::oddFolderName() / "Film.iso";
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(test::makeDiscImage("dvd2", file, true));
    TitleStore store;
    EXPECT_EQ(gather(loadImageTitles(file, store)), fromFolder("dvd2"));
}

} // namespace
} // namespace kelm
