// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/encoding.h"
#include "platform/pathtext.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

TEST(Utf8, ValidAndInvalidSequences) {
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"plain", true},
        {"Caf\xC3\xA9", true},
        {"\xE2\x82\xAC", true},         // euro sign
        {"\xF0\x9F\x8E\xAC", true},     // clapper board
        {"Caf\xE9", false},             // Windows-1252
        {"\xC3", false},                // cut short
        {"\xC0\xAF", false},            // overlong "/"
        {"\xED\xA0\x80", false},        // a surrogate
        {"\xF4\x90\x80\x80", false},    // beyond U+10FFFF
        {"\x80", false},                // a lone continuation byte
        {std::string("a\0b", 3), true}, // NUL is a character
    };
    for (const auto& [bytes, valid] : cases) {
        EXPECT_EQ(isValidUtf8(bytes), valid) << bytes;
    }
}

TEST(Utf8, ShownTextNeverLosesAByte) {
    EXPECT_EQ(displayUtf8("Caf\xC3\xA9"), "Caf\xC3\xA9");
    EXPECT_EQ(displayUtf8("Caf\xE9"), "Caf\xC3\xA9");
    EXPECT_EQ(displayUtf8("\x80\x81\x9F"), "\xE2\x82\xAC\xC2\x81\xC5\xB8");
    EXPECT_EQ(windows1252ToUtf8("\xFF"), "\xC3\xBF");
}

TEST(DisplayName, ControlCharactersShowVisiblyAndNothingIsLost) {
    const std::pair<std::string, std::string> cases[] = {
        {"Film 1", "Film 1"},
        {"a\nb", "a\\nb"}, // one line, as `kelmcalc-cli scan` prints it
        {"tab\there\r", "tab\\there\\r"},
        {"\x1b[2J", "\\x1b[2J"},
        {"del\x7f", "del\\x7f"},
        {std::string("nul\0", 4), "nul\\x00"},
        {"csi\xc2\x9b"
         "2J",
         "csi\\xc2\\x9b2J"},               // a C1 control in UTF-8
        {"Caf\xc3\xa9", "Caf\xc3\xa9"},    // UTF-8 as it is
        {"Caf\xe9\n", "Caf\xc3\xa9\\n"},   // Windows-1252 read as such
        {"\x81\x80", "\\x81\xe2\x82\xac"}, // 0x81 is a C1 control there, 0x80 the euro
        {"a\\nb", "a\\nb"},                // a backslash stays one
        {"\xe2\x90\x8a", "\xe2\x90\x8a"},  // U+240A, a picture of a control, stays
    };
    for (const auto& [name, shown] : cases) {
        EXPECT_EQ(displayName(name), shown) << shown;
    }
}

TEST(Utf8, FirstCharactersCountCharactersOfTheEncoding) {
    EXPECT_EQ(firstChars("\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9");
    EXPECT_EQ(firstChars("\xE9\xE9\xE9", 2), "\xE9\xE9"); // one byte a character
    EXPECT_EQ(firstChars("ab", 5), "ab");
}

TEST(PathText, BytesTravelUnchanged) {
#ifdef _WIN32
    const std::string name = "C:\\dvds\\Am\xC3\xA9lie\\\xD0\xA4\xD0\xB8\xD0\xBB\xD1\x8C\xD0\xBC";
    EXPECT_EQ(pathToBytes(pathFromBytes(name)), name);
    EXPECT_EQ(pathFromBytes(name).wstring(),
              L"C:\\dvds\\Am\u00e9lie\\\u0424\u0438\u043b\u044c\u043c");
    // Text in the old 8-bit code page names the same file.
    EXPECT_EQ(pathFromBytes("Am\xE9lie"), pathFromBytes("Am\xC3\xA9lie"));
#else
    for (const std::string name : {"/tmp/Caf\xE9", "/tmp/Caf\xC3\xA9", "\xFF\xFE/x"}) {
        EXPECT_EQ(pathToBytes(pathFromBytes(name)), name);
    }
#endif
    EXPECT_EQ(withSeparator("D:"), std::string("D:") + kPathSeparator);
    EXPECT_EQ(withSeparator(std::string("C:") + kPathSeparator),
              std::string("C:") + kPathSeparator);
    EXPECT_EQ(withSeparator("/x/"), "/x/");
}

} // namespace
} // namespace kelm
