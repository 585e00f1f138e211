// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profilefile.h"

#include <gtest/gtest.h>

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

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ProfileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, FollowsTheHostRules) {
    const ReadCase& c = GetParam();
    // Same read rules as IniDocument: case-blind names, trimmed blanks, one quote pair removed, a
    // 2047-character cut and Windows-1252 turned into UTF-8.
    EXPECT_EQ(ProfileDocument::fromBytes(c.file).value(c.section, c.key), c.value);
}

const std::string kLong(3000, 'x');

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

// The cut counts characters, so 2100 two-byte characters come back as 4094 bytes with no character
// split.
TEST(ProfileRead, CutCountsCharactersNotBytes) {
    std::string value;
    for (int i = 0; i < 2100; ++i) {
        value += "\xC3\xA9"; // é
    }
    const auto read = ProfileDocument::fromBytes("[S]\r\nk=" + value + "\r\n").value("S", "k");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), 2047u * 2);
}

// value is a std::string so cases can build long values and values with a leading blank.
struct WriteCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    std::string value;
    std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class ProfileWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWrite, ChangesOnlyItsLine) {
    const WriteCase& c = GetParam();
    ProfileDocument doc = ProfileDocument::fromBytes(c.before);
    doc.setValue(c.section, c.key, c.value);
    EXPECT_EQ(doc.toBytes(), c.after);
}

// Unlike IniDocument, a replaced line keeps its own LF, and new lines end as the file's first line
// end does (LF in NewSectionAfterOthers). Values that reading would change (a leading blank,
// surrounding quotes) are written in double quotes. Setting the value a line already reads as
// leaves its bytes alone, and so does setting a long value to its 2047-character read form.
INSTANTIATE_TEST_SUITE_P(
    Files, ProfileWrite,
    testing::Values(
        WriteCase{"NewFile", "", "Settings", "CDsize", "700", "[Settings]\r\nCDsize=700\r\n"},
        WriteCase{"ReplaceInPlace", "; note\n[S]\nA = 1 \nk = old ; x\nz=2\n", "S", "K", "new",
                  "; note\n[S]\nA = 1 \nk =new\nz=2\n"},
        WriteCase{"MiddleSectionEnd", "[A]\r\na=1\r\n\r\n[S]\r\nb=2\r\n\r\n[C]\r\nc=3\r\n", "s",
                  "k", "v", "[A]\r\na=1\r\n\r\n[S]\r\nb=2\r\nk=v\r\n\r\n[C]\r\nc=3\r\n"},
        WriteCase{"EmptySection", "[S]\r\n[T]\r\n", "S", "k", "v", "[S]\r\nk=v\r\n[T]\r\n"},
        WriteCase{"NoFinalLineEnd", "[S]\r\na=1", "S", "k", "v", "[S]\r\na=1\r\nk=v\r\n"},
        WriteCase{"NewSectionAfterOthers", "[T]\nx=1", "S", "k", "v", "[T]\nx=1\n[S]\nk=v\n"},
        WriteCase{"FirstOfDuplicates", "[S]\r\nk=1\r\n[S]\r\nk=2\r\n", "S", "k", "9",
                  "[S]\r\nk=9\r\n[S]\r\nk=2\r\n"},
        // The first line end (after "junk") is a lone CR: the added line ends so.
        WriteCase{"OtherBytesUntouched", "\xEF\xBB\xBFjunk\rline\n[S]\r\n  weird line\r\n\t\r\n",
                  "S", "k", "v", "\xEF\xBB\xBFjunk\rline\n[S]\r\n  weird line\r\nk=v\r\t\r\n"},
        WriteCase{"NoLineBreaksFromValues", "", "S", "k", "a\r\n[S]\nb=1",
                  "[S]\r\nk=a  [S] b=1\r\n"},
        // What reading would drop is kept by quotes.
        WriteCase{"LeadingBlankQuoted", "", "S", "k", " 2", "[S]\r\nk=\" 2\"\r\n"},
        WriteCase{"QuotesQuoted", "", "S", "k", "'x'", "[S]\r\nk=\"'x'\"\r\n"},
        WriteCase{"InnerQuotesAsTheyAre", "", "S", "k", "a \"b\"", "[S]\r\nk=a \"b\"\r\n"},
        // Writing the value that is there changes no byte.
        WriteCase{"SameValueKeepsItsBytes", "[S]\nk = \"96\" \n", "S", "K", "96",
                  "[S]\nk = \"96\" \n"},
        WriteCase{"SameTextInWindows1252", "[S]\nk=Caf\xe9\n", "S", "k", "Caf\xC3\xA9",
                  "[S]\nk=Caf\xe9\n"},
        WriteCase{"ByteOrderMarkKept", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "S", "k", "2",
                  "\xEF\xBB\xBF[S]\r\nk=2\r\n"},
        // A value longer than is read: the text read is what is written back.
        WriteCase{"LongValueWrittenAsRead", "[S]\r\nk=" + kLong + "\r\nz=1\r\n", "S", "k",
                  std::string(2047, 'x'), "[S]\r\nk=" + std::string(2047, 'x') + "\r\nz=1\r\n"},
        WriteCase{"LongQuotedValueWrittenAsRead", "[S]\r\nk=\" " + kLong + "\"\r\n", "S", "k",
                  " " + std::string(2046, 'x'),
                  "[S]\r\nk=\" " + std::string(2046, 'x') + "\"\r\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// rawValue also stops at 2047 bytes. Writing those bytes back with setRawValue must give a line
// that reads back as the same 2047 bytes.
TEST(ProfileWrite, LongValueReadAsBytesIsWrittenAsRead) {
    // A path longer than is read: the bytes read are the bytes written back.
    const std::string path = "/m/" + std::string(2100, 'p');
    ProfileDocument doc = ProfileDocument::fromBytes("[S]\r\nStartDir=" + path + "\r\n");
    const auto read = doc.rawValue("S", "StartDir");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), 2047u);
    doc.setRawValue("S", "StartDir", *read);
    EXPECT_EQ(doc.toBytes(), "[S]\r\nStartDir=" + *read + "\r\n");
    EXPECT_EQ(ProfileDocument::fromBytes(doc.toBytes()).rawValue("S", "StartDir"), read);
}

// New and changed lines end as the file's lines do: the first line end found
// decides for new lines (CR LF when there is none); a changed line keeps its
// own end, and gets the file's when it had none.
struct LineEndCase {
    // The file before the three changes in the test body, and the exact bytes expected after them.
    const char* name;
    std::string before;
    std::string after;
};

void PrintTo(const LineEndCase& c, std::ostream* os) {
    *os << c.name;
}

class ProfileLineEnds : public testing::TestWithParam<LineEndCase> {};

// Changes an existing key, adds a key to S and adds a new section T. The second half reads the
// result and sets the same values again, and it must not change a byte.
TEST_P(ProfileLineEnds, NewAndChangedLinesEndAsTheFileDoes) {
    const LineEndCase& c = GetParam();
    ProfileDocument doc = ProfileDocument::fromBytes(c.before);
    doc.setValue("S", "k", "new");
    doc.setValue("S", "added", "a");
    doc.setValue("T", "x", "1");
    EXPECT_EQ(doc.toBytes(), c.after);
    // Saving again changes nothing.
    ProfileDocument again = ProfileDocument::fromBytes(c.after);
    again.setValue("S", "k", "new");
    again.setValue("T", "x", "1");
    EXPECT_EQ(again.toBytes(), c.after);
}

// In MixedCrLfFirst the changed line "k=old" had no end, so it gets CR LF, the file's first line
// end. In MixedLfFirst, "k=new" keeps its own CR LF while new lines take LF. NoLineEnd and NewFile
// have no line end, so new lines take CR LF.
INSTANTIATE_TEST_SUITE_P(
    Files, ProfileLineEnds,
    testing::Values(
        LineEndCase{"CrLf", "[S]\r\nk=old\r\nz=1\r\n",
                    "[S]\r\nk=new\r\nz=1\r\nadded=a\r\n[T]\r\nx=1\r\n"},
        LineEndCase{"Lf", "[S]\nk=old\nz=1\n", "[S]\nk=new\nz=1\nadded=a\n[T]\nx=1\n"},
        LineEndCase{"LoneCr", "[S]\rk=old\rz=1\r", "[S]\rk=new\rz=1\radded=a\r[T]\rx=1\r"},
        LineEndCase{"LfWithoutFinalEnd", "[S]\nz=1\nk=old", "[S]\nz=1\nk=new\nadded=a\n[T]\nx=1\n"},
        LineEndCase{"LoneCrWithByteOrderMark", "\xEF\xBB\xBF[S]\rk=old\r",
                    "\xEF\xBB\xBF[S]\rk=new\radded=a\r[T]\rx=1\r"},
        LineEndCase{"MixedLfFirst", "[S]\nk=old\r\nz=1\r\n",
                    "[S]\nk=new\r\nz=1\r\nadded=a\n[T]\nx=1\n"},
        LineEndCase{"MixedCrLfFirst", "; c\r\n[S]\nz=1\rk=old",
                    "; c\r\n[S]\nz=1\rk=new\r\nadded=a\r\n[T]\r\nx=1\r\n"},
        LineEndCase{"NoLineEnd", "[S]", "[S]\r\nk=new\r\nadded=a\r\n[T]\r\nx=1\r\n"},
        LineEndCase{"NewFile", "", "[S]\r\nk=new\r\nadded=a\r\n[T]\r\nx=1\r\n"}),
    [](const testing::TestParamInfo<LineEndCase>& info) { return std::string(info.param.name); });

// value decodes each line on its own, while rawValue returns the stored bytes unchanged.
TEST(ProfileRead, EachValueDecodedOnItsOwn) {
    // A file of mixed encodings: the UTF-8 line stays UTF-8, the other is Windows-1252.
    const auto doc = ProfileDocument::fromBytes("[S]\r\nu=Caf\xC3\xA9\r\nw=Caf\xE9\r\n");
    EXPECT_EQ(doc.value("S", "u"), "Caf\xC3\xA9");
    EXPECT_EQ(doc.value("S", "w"), "Caf\xC3\xA9");
    EXPECT_EQ(doc.rawValue("S", "w"), "Caf\xE9"); // a path keeps its bytes
}

// The mark is skipped only at byte 0. After a newline it counts as part of the "[S]" line, so no S
// section is found.
TEST(ProfileRead, ByteOrderMarkIsReadPast) {
    const auto doc = ProfileDocument::fromBytes("\xEF\xBB\xBF[Settings]\r\nCDsize=650\r\n");
    EXPECT_EQ(doc.value("Settings", "CDsize"), "650");
    // Only at the very start does it mark the encoding.
    EXPECT_EQ(ProfileDocument::fromBytes("\n\xEF\xBB\xBF[S]\nk=1\n").value("S", "k"), std::nullopt);
}

// Each value is one that reading could change: edge blanks, quotes, '=', '[', ';', invalid UTF-8,
// a NUL byte and tabs. Each is set on a replaced line, an added line and a line in a new section.
TEST(ProfileWrite, ReadAfterWriteGivesTheValueBack) {
    const std::string values[] = {
        "plain",   "",           " 2",
        "2 ",      "\"quoted\"", "'x'",
        "\"",      "''",         "a=b",
        "[S]",     ";x",         "Caf\xC3\xA9",
        "Caf\xE9", "\xFF\xFE",   std::string("nul\0byte", 8),
        "\t\ttab",
    };
    for (const std::string& v : values) {
        ProfileDocument doc = ProfileDocument::fromBytes("[S]\r\nk=old\r\n");
        doc.setRawValue("S", "k", v);
        doc.setRawValue("S", "new", v);
        doc.setRawValue("T", "k", v);
        // Checks the value in memory and again after a full toBytes and fromBytes round trip.
        for (const auto& [section, key] : {std::pair{"S", "k"}, {"S", "new"}, {"T", "k"}}) {
            EXPECT_EQ(doc.rawValue(section, key), v) << section << "/" << key;
            EXPECT_EQ(ProfileDocument::fromBytes(doc.toBytes()).rawValue(section, key), v)
                << section << "/" << key << " from " << doc.toBytes();
        }
    }
}

// A second set in other case updates the line the first set added, so only one line is written.
TEST(ProfileWrite, KeyAddedTwiceIsWrittenOnce) {
    ProfileDocument doc = ProfileDocument::fromBytes("[S]\r\na=1\r\n");
    doc.setValue("S", "k", "1");
    doc.setValue("s", "K", "2");
    doc.setValue("T", "x", "1");
    doc.setValue("T", "X", "2");
    EXPECT_EQ(doc.toBytes(), "[S]\r\na=1\r\nk=2\r\n[T]\r\nx=2\r\n");
}

// New keys go after the last key line of the first matching section and before its blank line. In
// the second [A], "z=9" stays as it is. The unterminated "c=1" gets "\n", the file's first line
// end, before the added line.
TEST(ProfileWrite, RewrittenAndAddedLinesInSeveralSections) {
    ProfileDocument doc = ProfileDocument::fromBytes("[A]\na=1\n\n[B]\nb=1\n[A]\nz=9\n[C]\nc=1");
    doc.setValue("C", "c", "2");
    doc.setValue("B", "new", "n");
    doc.setValue("A", "a", "2");
    doc.setValue("A", "z", "3"); // the second [A] is not the section
    doc.setValue("C", "d", "4");
    EXPECT_EQ(doc.toBytes(), "[A]\na=2\nz=3\n\n[B]\nb=1\nnew=n\n[A]\nz=9\n[C]\nc=2\nd=4\n");
}

// 20000 keys among 60001 lines. The lookups must find the first and last key and report one past
// the end as absent.
TEST(ProfileIndex, ManyKeysAndLinesReadAsFew) {
    std::string file = "[S]\n";
    for (int i = 0; i < 20000; ++i) {
        file += "key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
        file += "; a comment\n\n";
    }
    ProfileDocument doc = ProfileDocument::fromBytes(file);
    EXPECT_EQ(doc.value("S", "KEY0"), "0");
    EXPECT_EQ(doc.value("S", "key19999"), "19999");
    EXPECT_EQ(doc.value("S", "key20000"), std::nullopt);
    doc.setValue("S", "key7", "seven");
    EXPECT_EQ(doc.value("S", "key7"), "seven");
    // Replacing "7" with "seven" adds exactly 4 bytes, so no other line was rewritten.
    EXPECT_EQ(doc.toBytes().size(), file.size() + 4); // "seven" for "7"
}

} // namespace
} // namespace kelm
