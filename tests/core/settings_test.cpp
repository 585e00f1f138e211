#include "core/app/languages.h"
#include "core/app/settings.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace kelm {
namespace {

using TempFolder = test::TempFolderTest;

using IniFileValues = TempFolder;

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

TEST_F(SettingsFile, FirstStartGivesTheDefaultsAndWritesEveryKeyInOrder) {
    IniFile file(dir / "KelmCalc6.ini");
    const Settings s = readSettings(file, 2, "/home/user/");
    EXPECT_EQ(s.audioBitrate, "96");
    EXPECT_EQ(s.cdSize, "700");
    EXPECT_EQ(s.movieTimeAlgorithm, 0);
    EXPECT_EQ(s.startDir, "/home/user/");
    EXPECT_EQ(s.language, "");
    EXPECT_EQ(s.dvdSel, (std::vector<bool>{true, true}));

    Settings out = s;
    out.language.reset(); // nothing selected in the list
    writeSettings(file, out);
    file.updateFile();
    EXPECT_EQ(contents("KelmCalc6.ini"),
              "[Settings]\r\nAudioBitrate=96\r\nNumberCDs=1\r\nCDsize=700\r\n"
              "MovieTimeAlgorithm=0\r\nOutputScreenX=800\r\nOutputScreenY=600\r\n"
              "Percentual=75\r\nScreenSizeAlgorithm=0\r\nAutoCalc=1\r\nAutoInsert=1\r\n"
              "AutoDVD=1\r\nAutoDir=1\r\nStartDir=/home/user/\r\nDirLevel=1\r\n"
              "DVDSel0=1\r\nDVDSel1=1\r\n");
}

TEST_F(SettingsFile, SavedValuesComeBack) {
    put("KelmCalc6.ini", "[Settings]\r\nAudioBitrate=\r\nCDsize=abc\r\nMovieTimeAlgorithm=5\r\n"
                         "ScreenSizeAlgorithm=one\r\nLanguage=Deutsch.lang\r\nAutoDVD=0x0\r\n"
                         "AutoDir=yes\r\nDVDSel1=0\r\nDVDSel7=0\r\nDirLevel=abc\r\n");
    IniFile file(dir / "KelmCalc6.ini");
    const Settings s = readSettings(file, 3, "C:\\");
    EXPECT_EQ(s.audioBitrate, ""); // present and empty: the empty text
    EXPECT_EQ(s.cdSize, "abc");    // texts come back as typed
    EXPECT_EQ(s.movieTimeAlgorithm, 5);
    EXPECT_EQ(s.screenSizeAlgorithm, 0); // not an integer: like a missing key
    EXPECT_EQ(s.language, "Deutsch.lang");
    EXPECT_FALSE(s.autoDvd);
    EXPECT_TRUE(s.autoDir);
    EXPECT_EQ(s.dirLevel, "abc");
    EXPECT_EQ(s.dvdSel, (std::vector<bool>{true, false, true}));

    Settings out = s;
    out.movieTimeAlgorithm = -1;
    out.language = "English.lang";
    writeSettings(file, out);
    file.updateFile();
    const IniFile again(dir / "KelmCalc6.ini");
    EXPECT_EQ(again.readString("Settings", "MovieTimeAlgorithm", ""), "-1");
    EXPECT_EQ(again.readString("Settings", "Language", ""), "English.lang");
    EXPECT_EQ(again.readString("Settings", "DVDSel7", ""), "0"); // beyond the list: kept
}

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

TEST_F(LanguageFiles, ListedInNameOrderWithCaseIgnored) {
    for (const char* name :
         {"b.lang", "A.LANG", ".hidden.lang", "c.lang.txt", "notes.txt", "a.Lang"}) {
        put(name, "");
    }
    std::filesystem::create_directory(dir / "folder.lang");
    EXPECT_EQ(listLanguageFiles(dir), (std::vector<std::string>{".hidden.lang", "A.LANG", "a.Lang",
                                                                "b.lang", "folder.lang"}));
    EXPECT_TRUE(listLanguageFiles(dir / "missing").empty());
}

TEST(LanguageNames, OnlyBareFileNames) {
    EXPECT_TRUE(isBareFileName("Deutsch.lang"));
    EXPECT_TRUE(isBareFileName(".hidden.lang"));
    for (const char* name :
         {"", "../x.lang", "sub/x.lang", "sub\\x.lang", "/etc/passwd", "..", "a..lang"}) {
        EXPECT_FALSE(isBareFileName(name)) << name;
    }
}

TEST_F(LanguageFiles, CaptionsSkipEmptyAndUnknownKeys) {
    put("de.lang", "[Language]\r\nLabel1=Film\r\nlabel2=  \r\nNoSuchControl=x\r\n"
                   "button2=\"Rechnen!\"\r\n");
    const std::string_view controls[] = {"Label1", "Label2", "button2", "Label3"};
    const auto captions = readCaptions(IniFile(dir / "de.lang"), controls);
    EXPECT_EQ(captions,
              (std::map<std::string, std::string>{{"Label1", "Film"}, {"button2", "Rechnen!"}}));
}

} // namespace
} // namespace kelm
