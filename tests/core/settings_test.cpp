// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/languages.h"
#include "core/app/settings.h"
#include "platform/pathtext.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kelm {
namespace {

using TempFolder = test::TempFolderTest;

using IniFileValues = TempFolder;

// readBool is true for any integer but zero, 0x0 included. For text that is no integer it gives
// the default, so "false" reads true only because the default is true. readInteger accepts a
// leading space, and an empty value reads as "" for a string but gives the default for numbers.
TEST_F(IniFileValues, BooleansAndIntegers) {
    put("a.ini", "[S]\r\nzero=0\r\nhexzero=0x0\r\nseven=7\r\nminus=-1\r\nyes=yes\r\n"
                 "false=false\r\nempty=\r\nblank= 5\r\n");
    const IniFile file(dir / "a.ini");
    const std::pair<const char*, bool> bools[] = {
        {"zero", false}, {"hexzero", false}, {"seven", true}, {"minus", true},
        {"yes", true},   {"false", true},    {"empty", true}, {"missing", true},
    };
    for (const auto& [key, value] : bools) {
        EXPECT_EQ(file.readBool("S", key, true), value) << key;
    }
    EXPECT_FALSE(file.readBool("S", "yes", false)); // not an integer: the default
    EXPECT_EQ(file.readInteger("S", "seven", 3), 7);
    EXPECT_EQ(file.readInteger("S", "blank", 3), 5);
    EXPECT_EQ(file.readInteger("S", "yes", 3), 3);
    EXPECT_EQ(file.readInteger("S", "empty", 3), 3);
    EXPECT_EQ(file.readString("S", "empty", "d"), "");
    EXPECT_EQ(file.readString("S", "missing", "d"), "d");
}

using SettingsFile = TempFolder;

// With no file, readSettings gives every default, the start folder passed in and one drive check
// per drive counted. writeSettings then writes each key in table order with CRLF, checked after
// updateFile.
TEST_F(SettingsFile, FirstStartGivesTheDefaultsAndWritesEveryKeyInOrder) {
    IniFile file(dir / "KelmCalc6.ini");
    const Settings s = readSettings(file, 2, "/home/user/");
    EXPECT_EQ(s.text("AudioBitrate"), "96");
    EXPECT_EQ(s.text("CDsize"), "700");
    EXPECT_EQ(s.index("MovieTimeAlgorithm"), 0);
    EXPECT_EQ(s.text("StartDir"), "/home/user/");
    EXPECT_EQ(s.text("Language"), "");
    EXPECT_TRUE(s.flag("AutoDVD"));
    EXPECT_EQ(s.driveChecks, (std::vector<bool>{true, true}));

    writeSettings(file, s); // nothing selected in the language list
    file.updateFile();
    EXPECT_EQ(contents("KelmCalc6.ini"),
              "[Settings]\r\nAudioBitrate=96\r\nNumberCDs=1\r\nCDsize=700\r\n"
              "MovieTimeAlgorithm=0\r\nOutputScreenX=800\r\nOutputScreenY=600\r\n"
              "Percentual=75\r\nScreenSizeAlgorithm=0\r\nAutoCalc=1\r\nAutoInsert=1\r\n"
              "AutoDVD=1\r\nAutoDir=1\r\nStartDir=/home/user/\r\nDirLevel=1\r\n"
              "PlanTarget=1\r\nPlanSize=700\r\nPlanParts=1\r\nPlanContainer=0\r\n"
              "PlanReserve=\r\nDVDSel0=1\r\nDVDSel1=1\r\n");
}

TEST_F(SettingsFile, SavedValuesComeBack) {
    // The drive count of three means DVDSel0 to DVDSel2 are read, missing ones default to checked,
    // and DVDSel7 is not read.
    put("KelmCalc6.ini", "[Settings]\r\nAudioBitrate=\r\nCDsize=abc\r\nMovieTimeAlgorithm=5\r\n"
                         "ScreenSizeAlgorithm=one\r\nLanguage=Deutsch.lang\r\nAutoDVD=0x0\r\n"
                         "AutoDir=yes\r\nDVDSel1=0\r\nDVDSel7=0\r\nDirLevel=abc\r\n");
    IniFile file(dir / "KelmCalc6.ini");
    Settings s = readSettings(file, 3, "C:\\");
    EXPECT_EQ(s.text("AudioBitrate"), ""); // present and empty: the empty text
    EXPECT_EQ(s.text("CDsize"), "abc");    // texts come back as typed
    EXPECT_EQ(s.index("MovieTimeAlgorithm"), 5);
    EXPECT_EQ(s.index("ScreenSizeAlgorithm"), 0); // not an integer: like a missing key
    EXPECT_EQ(s.text("Language"), "Deutsch.lang");
    // "0x0" is zero, so false. "yes" is no integer, so AutoDir keeps its default of 1.
    EXPECT_FALSE(s.flag("AutoDVD"));
    EXPECT_TRUE(s.flag("AutoDir"));
    EXPECT_EQ(s.text("DirLevel"), "abc");
    EXPECT_EQ(s.driveChecks, (std::vector<bool>{true, false, true}));

    // Index keys take an int32 and text keys a std::string. The saved file must hold -1 and the
    // new name exactly.
    s.set("MovieTimeAlgorithm", -1);
    s.set("Language", std::string("English.lang"));
    writeSettings(file, s);
    file.updateFile();
    const IniFile again(dir / "KelmCalc6.ini");
    EXPECT_EQ(again.readString("Settings", "MovieTimeAlgorithm", ""), "-1");
    EXPECT_EQ(again.readString("Settings", "Language", ""), "English.lang");
    EXPECT_EQ(again.readString("Settings", "DVDSel7", ""), "0"); // beyond the list: kept
}

// A row's kind decides which alternative of the variant its default holds, and settingIndex maps
// each key back to its row. PlanReserve closes the table, as it closes the written file above.
TEST(SettingsTable, EveryRowHasAValueOfItsKind) {
    const Settings s = firstStartSettings(0, "/home/x/");
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
        const SettingKey& row = kSettingKeys[i];
        const SettingValue& v = s.values[i];
        switch (row.kind) {
        case SettingKind::Text:
        case SettingKind::Bytes:
            EXPECT_TRUE(std::holds_alternative<std::string>(v)) << row.key;
            break;
        case SettingKind::ItemIndex:
            EXPECT_TRUE(std::holds_alternative<std::int32_t>(v)) << row.key;
            break;
        case SettingKind::Boolean:
            EXPECT_TRUE(std::holds_alternative<bool>(v)) << row.key;
            break;
        }
        EXPECT_EQ(settingIndex(row.key), i);
    }
    EXPECT_EQ(kSettingKeys.back().key, "PlanReserve");
}

// Files as people have them: written by hand or by older copies in
// Windows-1252, by editors that add a byte-order mark, mixed, or broken.
struct Fixture {
    const char* name;
    std::string file;
    const char* startDir; // the bytes read, which name the folder
    const char* audio;    // the text read, as UTF-8
};

void PrintTo(const Fixture& f, std::ostream* os) {
    *os << f.name;
}

// Combines the temp-folder fixture with a Fixture parameter.
class SettingsBytes : public test::TempFolderTest, public testing::WithParamInterface<Fixture> {};

// Reads once to learn the values, then reads, writes and saves three times. Every read must equal
// the first, and the second and third saves must leave the file byte for byte as the first left
// it.
TEST_P(SettingsBytes, ThreeSavesInARowLeaveEveryValueAsTheFirstWroteIt) {
    const Fixture& f = GetParam();
    put("KelmCalc6.ini", f.file);
    const std::filesystem::path path = dir / "KelmCalc6.ini";

    Settings first = readSettings(IniFile(path), 1, "/");
    EXPECT_EQ(first.text("StartDir"), f.startDir);
    EXPECT_EQ(first.text("AudioBitrate"), f.audio);

    std::string afterFirst;
    for (int cycle = 0; cycle < 3; ++cycle) {
        IniFile file(path);
        const Settings read = readSettings(file, 1, "/");
        EXPECT_EQ(read.values, first.values) << "cycle " << cycle;
        writeSettings(file, read);
        file.updateFile();
        if (cycle == 0) {
            afterFirst = contents("KelmCalc6.ini");
        } else {
            EXPECT_EQ(contents("KelmCalc6.ini"), afterFirst) << "cycle " << cycle;
        }
    }
    // Lines nobody changed keep their bytes, whatever the rest holds.
    EXPECT_NE(afterFirst.find("; Kommentar f\xFCr Caf\xE9\r\n"), std::string::npos) << afterFirst;
}

// StartDir is expected back as the file's exact bytes, and AudioBitrate as UTF-8, converted where
// the file's bytes were not UTF-8 already. A byte-order mark is skipped, and a lone carriage
// return ends a line.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsBytes,
    testing::Values(
        Fixture{"Windows1252",
                "; Kommentar f\xFCr Caf\xE9\r\n[Settings]\r\nStartDir=~/Filme/Caf\xE9/\r\n"
                "AudioBitrate=128 \xB5\r\nLanguage=Fran\xE7"
                "ais.lang\r\n",
                "~/Filme/Caf\xE9/", "128 \xC2\xB5"},
        Fixture{"Utf8",
                "; Kommentar f\xFCr Caf\xE9\r\n[Settings]\r\nStartDir=~/Filme/Caf\xC3\xA9/\r\n"
                "AudioBitrate=128 \xC2\xB5\r\n",
                "~/Filme/Caf\xC3\xA9/", "128 \xC2\xB5"},
        Fixture{"ByteOrderMark",
                "\xEF\xBB\xBF; Kommentar f\xFCr Caf\xE9\r\n[Settings]\r\nStartDir=/m/\r\n"
                "AudioBitrate=64\r\n",
                "/m/", "64"},
        Fixture{"InvalidInBoth",
                "; Kommentar f\xFCr Caf\xE9\r\n[Settings]\r\nStartDir=/m/\x81\x8D\xC3/\r\n"
                "AudioBitrate=\x81\r\n",
                "/m/\x81\x8D\xC3/", "\xC2\x81"},
        Fixture{"LoneCarriageReturns",
                "; Kommentar f\xFCr Caf\xE9\r\n[Settings]\rStartDir=/m/\rAudioBitrate=96\r", "/m/",
                "96"}),
    [](const testing::TestParamInfo<Fixture>& info) { return std::string(info.param.name); });

// A changed text value is saved as UTF-8 and reads back equal. StartDir is set as raw path bytes
// and must read back as those same bytes, unconverted.
TEST_F(SettingsFile, AValueChangedIsWrittenAsUtf8AndReadBackTheSame) {
    put("KelmCalc6.ini", "[Settings]\r\nStartDir=Caf\xE9\r\nAudioBitrate=1\r\n");
    IniFile file(dir / "KelmCalc6.ini");
    Settings s = readSettings(file, 0, "/");
    s.set("AudioBitrate", std::string("\xC2\xB5 2"));
    s.set("StartDir", std::string("/new/Caf\xE9/")); // a chosen folder, as its bytes
    writeSettings(file, s);
    file.updateFile();
    const Settings back = readSettings(IniFile(dir / "KelmCalc6.ini"), 0, "/");
    EXPECT_EQ(back.text("AudioBitrate"), "\xC2\xB5 2");
    EXPECT_EQ(back.text("StartDir"), "/new/Caf\xE9/");
}

TEST_F(SettingsFile, AValueLongerThanIsReadIsSavedAsItWasRead) {
    // The controls hold the first 2,047 characters; that is what is saved.
    const std::string audio(3000, '7');
    const std::string startDir = "/m/Caf\xE9" + std::string(3000, 'd') + "/";
    put("KelmCalc6.ini",
        "[Settings]\r\nAudioBitrate=" + audio + "\r\nStartDir=" + startDir + "\r\nCDsize=650\r\n");
    IniFile file(dir / "KelmCalc6.ini");
    const Settings read = readSettings(file, 0, "/");
    EXPECT_EQ(read.text("AudioBitrate"), audio.substr(0, 2047));
    EXPECT_EQ(read.text("StartDir"), startDir.substr(0, 2047));
    writeSettings(file, read);
    file.updateFile();
    const std::string saved = contents("KelmCalc6.ini");
    EXPECT_EQ(saved.rfind("[Settings]\r\nAudioBitrate=" + audio.substr(0, 2047) +
                              "\r\nStartDir=" + startDir.substr(0, 2047) + "\r\nCDsize=650\r\n",
                          0),
              0u);
    EXPECT_EQ(readSettings(IniFile(dir / "KelmCalc6.ini"), 0, "/").values, read.values);
}

// The start folder always ends in one separator, appended only when missing. An empty home gives
// the root, and on Windows the expected result is the drive root.
TEST(SettingsDefaults, StartFolder) {
#ifdef _WIN32
    EXPECT_EQ(defaultStartFolder("C:\\Users\\x"), "C:\\");
#else
    EXPECT_EQ(defaultStartFolder("/home/x"), "/home/x/");
    EXPECT_EQ(defaultStartFolder("/home/x/"), "/home/x/");
    EXPECT_EQ(defaultStartFolder(""), "/");
#endif
}

using LanguageFiles = TempFolder;

// Every entry whose name ends in .lang, in any case, is listed, hidden names and folders included,
// sorted with case ignored. A .lang.txt file is left out, and a missing folder gives an empty
// list.
TEST_F(LanguageFiles, ListedInNameOrderWithCaseIgnored) {
    for (const char* name :
         {"b.lang", "A.LANG", ".hidden.lang", "c.lang.txt", "notes.txt", "a.Lang"}) {
        put(name, "");
    }
    std::filesystem::create_directory(dir / "folder.lang");
#ifdef _WIN32
    // Names that differ only in case are one file here.
    EXPECT_EQ(listLanguageFiles(dir),
              (std::vector<std::string>{".hidden.lang", "A.LANG", "b.lang", "folder.lang"}));
#else
    EXPECT_EQ(listLanguageFiles(dir), (std::vector<std::string>{".hidden.lang", "A.LANG", "a.Lang",
                                                                "b.lang", "folder.lang"}));
#endif
    EXPECT_TRUE(listLanguageFiles(dir / "missing").empty());
}

// A bare name is non-empty, is neither . nor .., and has no separator of either kind. Dots inside
// the name are allowed.
TEST(LanguageNames, OnlyBareFileNames) {
    for (const char* name : {"Deutsch.lang", ".hidden.lang", "a..b.lang", "..x.lang"}) {
        EXPECT_TRUE(isBareFileName(name)) << name;
    }
    for (const char* name :
         {"", ".", "..", "../x.lang", "sub/x.lang", "sub\\x.lang", "/etc/passwd"}) {
        EXPECT_FALSE(isBareFileName(name)) << name;
    }
}

// An exact name returns that path. Otherwise a match with case ignored is found and compared with
// equivalent, so either spelling passes. A name with a separator or .. is refused.
TEST_F(LanguageFiles, FoundByExactNameElseWithCaseIgnored) {
    put("Alpha.lang", "");
    put("a..b.lang", "");
    EXPECT_EQ(findLanguageFile(dir, "Alpha.lang"), dir / "Alpha.lang");
    const auto other = findLanguageFile(dir, "alpha.LANG");
    ASSERT_TRUE(other);
    EXPECT_TRUE(std::filesystem::equivalent(*other, dir / "Alpha.lang"));
    EXPECT_EQ(findLanguageFile(dir, "a..b.lang"), dir / "a..b.lang");
    EXPECT_EQ(findLanguageFile(dir, "Beta.lang"), std::nullopt);
    EXPECT_EQ(findLanguageFile(dir / "sub", "../Alpha.lang"), std::nullopt);
}

// The file starts with a byte-order mark. Blank values, unknown keys and controls with no key are
// skipped, surrounding quotes are removed, and values come back as UTF-8.
TEST_F(LanguageFiles, CaptionsSkipEmptyAndUnknownKeys) {
    put("de.lang", "\xEF\xBB\xBF[Language]\r\nLabel1=Film\r\nlabel2=  \r\nNoSuchControl=x\r\n"
                   "button2=\"Rechnen!\"\r\nLabel3=Gr\xF6\xDF"
                   "e\r\n");
    const std::string_view controls[] = {"Label1", "Label2", "button2", "Label3", "Label4"};
    const auto captions = readCaptions(IniFile(dir / "de.lang"), controls);
    EXPECT_EQ(captions, (std::map<std::string, std::string>{{"Label1", "Film"},
                                                            {"button2", "Rechnen!"},
                                                            {"Label3", "Gr\xC3\xB6\xC3\x9F"
                                                                       "e"}}));
}

} // namespace
} // namespace kelm
