/*
 * Tests IniDocument parsing and editing, and the loadIniFile and saveIniFile functions that move
 * it to and from disk. The read cases build a document from bytes and look up one value. They
 * check that names ignore case, blanks and one matching pair of quotes are dropped, the first
 * section and first key win, any line end is accepted, values stop at 2047 characters and
 * Windows-1252 bytes come back as UTF-8. The write cases set one value and compare the whole
 * output, so every other byte must survive. ProfileFile repeats load, change and save in a
 * temporary folder, including saves that must fail and leave the old file as it was.
 */
#include "platform/inifile.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace kelm {
namespace {

// value is nullopt when the key must be reported as absent.
struct ReadCase {
    const char* name;
    std::string file;
    const char* section;
    const char* key;
    std::optional<std::string> value;
};

// Googletest prints the case name instead of dumping the struct's bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ProfileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, FollowsTheHostRules) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(IniDocument::fromBytes(c.file).value(c.section, c.key), c.value);
}

// Longer than the 2047 characters a read keeps.
const std::string kLong(3000, 'x');

// The last argument names each instance after its case, so the names must be unique and valid test
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Files, ProfileRead,
    testing::Values(
        ReadCase{"Plain", "[Settings]\r\nCDsize=700\r\n", "Settings", "CDsize", "700"},
        ReadCase{"CaseOfNames", "[settings]\r\ncdSIZE=700\r\n", "SETTINGS", "CDsize", "700"},
        ReadCase{"BlanksDropped", "[Settings]\r\n  CDsize \t=  7 00 \t\r\n", "Settings", "CDsize",
                 "7 00"},
        ReadCase{"DoubleQuotes", "[S]\r\nk=\" padded \"\r\n", "S", "k", " padded "},
        ReadCase{"SingleQuotes", "[S]\r\nk='x'\r\n", "S", "k", "x"},
        ReadCase{"UnmatchedQuotes", "[S]\r\nk=\"x'\r\n", "S", "k", "\"x'"},
        ReadCase{"OnlyOnePair", "[S]\r\nk=\"\"x\"\"\r\n", "S", "k", "\"x\""},
        ReadCase{"LoneQuote", "[S]\r\nk=\"\r\n", "S", "k", "\""},
        ReadCase{"EmptyValue", "[S]\r\nk=\r\n", "S", "k", ""},
        ReadCase{"MissingKey", "[S]\r\nother=1\r\n", "S", "k", std::nullopt},
        ReadCase{"MissingSection", "[T]\r\nk=1\r\n", "S", "k", std::nullopt},
        ReadCase{"KeyOutsideSection", "k=1\r\n[S]\r\n", "S", "k", std::nullopt},
        ReadCase{"KeyInLaterSection", "[S]\r\na=1\r\n[T]\r\nk=2\r\n", "S", "k", std::nullopt},
        ReadCase{"LineFeedsOnly", "[S]\nk=lf\nz=1\n", "S", "k", "lf"},
        ReadCase{"CarriageReturnsOnly", "[S]\rk=cr\rz=1", "S", "k", "cr"},
        ReadCase{"NoFinalLineEnd", "[S]\r\nk=last", "S", "k", "last"},
        ReadCase{"FirstSectionWins", "[S]\r\na=1\r\n[s]\r\nk=2\r\n", "S", "k", std::nullopt},
        ReadCase{"FirstKeyWins", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "1"},
        ReadCase{"EqualsInValue", "[S]\r\nk=a=b\r\n", "S", "k", "a=b"},
        ReadCase{"CutAt2047", "[S]\r\nk=" + kLong + "\r\n", "S", "k", std::string(2047, 'x')},
        ReadCase{"Utf8Kept",
                 "[S]\r\nk=Gr\xC3\xB6\xC3\x9F"
                 "e\r\n",
                 "S", "k",
                 "Gr\xC3\xB6\xC3\x9F"
                 "e"},
        ReadCase{"Windows1252Read",
                 "[S]\r\nk=Gr\xF6\xDF"
                 "e \x80\r\n",
                 "S", "k",
                 "Gr\xC3\xB6\xC3\x9F"
                 "e \xE2\x82\xAC"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// 2100 two-byte characters are cut to 2047 characters, which is 4094 bytes, so no character is
// split.
TEST(ProfileRead, CutCountsCharactersNotBytes) {
    std::string value;
    for (int i = 0; i < 2100; ++i) {
        value += "\xC3\xA9"; // é
    }
    const auto read = IniDocument::fromBytes("[S]\r\nk=" + value + "\r\n").value("S", "k");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), 2047u * 2);
}

// before is the whole file, after is the exact bytes toBytes must give back.
struct WriteCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class ProfileWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWrite, ChangesOnlyItsLine) {
    const WriteCase& c = GetParam();
    IniDocument doc = IniDocument::fromBytes(c.before);
    doc.setValue(c.section, c.key, c.value);
    EXPECT_EQ(doc.toBytes(), c.after);
}

// In ReplaceInPlace the changed line keeps the key and the spacing before '=', drops the old value
// and comment, and ends in CR LF although the file uses LF. New lines and sections also end in CR
// LF, after a line end is added to an unterminated last line. Line breaks inside a value become
// blanks.
INSTANTIATE_TEST_SUITE_P(
    Files, ProfileWrite,
    testing::Values(
        WriteCase{"NewFile", "", "Settings", "CDsize", "700", "[Settings]\r\nCDsize=700\r\n"},
        WriteCase{"ReplaceInPlace", "; note\n[S]\nA = 1 \nk = old ; x\nz=2\n", "S", "K", "new",
                  "; note\n[S]\nA = 1 \nk =new\r\nz=2\n"},
        WriteCase{"MiddleSectionEnd", "[A]\r\na=1\r\n\r\n[S]\r\nb=2\r\n\r\n[C]\r\nc=3\r\n", "s",
                  "k", "v", "[A]\r\na=1\r\n\r\n[S]\r\nb=2\r\nk=v\r\n\r\n[C]\r\nc=3\r\n"},
        WriteCase{"EmptySection", "[S]\r\n[T]\r\n", "S", "k", "v", "[S]\r\nk=v\r\n[T]\r\n"},
        WriteCase{"NoFinalLineEnd", "[S]\r\na=1", "S", "k", "v", "[S]\r\na=1\r\nk=v\r\n"},
        WriteCase{"NewSectionAfterOthers", "[T]\nx=1", "S", "k", "v", "[T]\nx=1\r\n[S]\r\nk=v\r\n"},
        WriteCase{"FirstOfDuplicates", "[S]\r\nk=1\r\n[S]\r\nk=2\r\n", "S", "k", "9",
                  "[S]\r\nk=9\r\n[S]\r\nk=2\r\n"},
        WriteCase{"OtherBytesUntouched", "\xEF\xBB\xBFjunk\rline\n[S]\r\n  weird line\r\n\t\r\n",
                  "S", "k", "v", "\xEF\xBB\xBFjunk\rline\n[S]\r\n  weird line\r\nk=v\r\n\t\r\n"},
        WriteCase{"NoLineBreaksFromValues", "", "S", "k", "a\r\n[S]\nb=1",
                  "[S]\r\nk=a  [S] b=1\r\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// Each test gets a fresh dir from TempFolderTest. file is the settings path inside it.
class ProfileFile : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        file = dir / "KelmCalc6.ini";
    }
    // The base helper takes a name inside dir, so only the file name is passed on.
    std::string contents(const std::filesystem::path& path) const {
        return TempFolderTest::contents(path.filename().string());
    }
    std::filesystem::path file;
};

// The first load of a missing file finds nothing. The save must create the file, and a later load
// must find the value with names in other case. No ".tmp" file may remain.
TEST_F(ProfileFile, MissingFileReadsEmptyAndIsCreated) {
    EXPECT_EQ(loadIniFile(file).value("S", "k"), std::nullopt);
    IniDocument doc = loadIniFile(file);
    doc.setValue("S", "k", "v");
    saveIniFile(file, doc);
    EXPECT_EQ(contents(file), "[S]\r\nk=v\r\n");
    EXPECT_EQ(loadIniFile(file).value("s", "K"), "v");
    EXPECT_FALSE(std::filesystem::exists(dir / "KelmCalc6.ini.tmp"));
}

// Both failures must throw IniWriteError with the "Unable to write to" message and leave the old
// bytes in place.
TEST_F(ProfileFile, FileThatCannotBeReplacedStaysIntact) {
    put("KelmCalc6.ini", "[S]\r\nk=old\r\n");
    IniDocument doc = loadIniFile(file);
    doc.setValue("S", "k", "new");

    // The temporary file cannot be created: a folder stands in its place.
    std::filesystem::create_directory(dir / "KelmCalc6.ini.tmp");
    try {
        saveIniFile(file, doc);
        FAIL() << "no error";
    } catch (const IniWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + file.string());
    }
    EXPECT_EQ(contents(file), "[S]\r\nk=old\r\n");
    std::filesystem::remove(dir / "KelmCalc6.ini.tmp");

    // A read-only file is not replaced, as on Windows.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read);
    EXPECT_THROW(saveIniFile(file, doc), IniWriteError);
    EXPECT_EQ(contents(file), "[S]\r\nk=old\r\n");
}

// A folder at the path reads as empty, and saving must fail rather than remove or replace the
// folder.
TEST_F(ProfileFile, FolderInsteadOfFileReadsEmptyAndIsNotReplaced) {
    std::filesystem::create_directory(file);
    EXPECT_EQ(loadIniFile(file).value("S", "k"), std::nullopt);
    EXPECT_THROW(saveIniFile(file, IniDocument{}), IniWriteError);
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

} // namespace
} // namespace kelm
