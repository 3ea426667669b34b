// The profile file: the Windows private-profile reading rules on the table of files that the
// reference test proves under Wine, values that survive the round trip, and writes that keep the
// rest of the file in its own encoding and line ends.
#include "profilecases.h"

#include "platform/privateprofile.h"
#include "tests/fixtures/tempdir.h"

#include "rowname.h"

#include <gtest/gtest.h>

namespace {

// One integer text and the number it must give when the default is 77. The text views a string
// literal, so it needs no owner.
struct IntegerCase
{
    const char* name;
    std::u16string_view text;
    int value;
};
PRINT_ROW_AS_NAME(IntegerCase)

class ProfileInteger : public testing::TestWithParam<IntegerCase>
{};

TEST_P(ProfileInteger, ReadsLikeGetPrivateProfileInt)
{
    // Among the rows only the empty text expects 77, so a reader that wrongly falls back to the
    // default cannot pass for one that read 0.
    EXPECT_EQ(ReadProfileInteger(GetParam().text, 77), GetParam().value);
}

// The number is kept modulo 2^32 and taken as signed: 99999999999 less 23 times 4294967296 is
// 1215752191, and 4294967295 becomes -1. Only the first 29 characters count, so the row of many
// zeros loses its 345 and gives 12. Prefixes work in lower case only: 0X1f stops at the X and
// gives 0. A sign must stand directly before the digits.
INSTANTIATE_TEST_SUITE_P(
    Values, ProfileInteger,
    testing::Values(
        IntegerCase{"EmptyGivesDefault", u"", 77}, IntegerCase{"Decimal", u"12", 12},
        IntegerCase{"Negative", u"-1", -1}, IntegerCase{"Plus", u"+7", 7},
        IntegerCase{"LeadingBlanks", u"  9", 9},
        IntegerCase{"LeadingControlCharacters", u"\x01\x1F 9", 9},
        IntegerCase{"BlankAfterTheSign", u"- 9", 0}, IntegerCase{"Hexadecimal", u"0x1F", 31},
        IntegerCase{"Octal", u"0o17", 15}, IntegerCase{"Binary", u"0b101", 5},
        IntegerCase{"CapitalHexadecimalPrefix", u"0X1f", 0},
        IntegerCase{"CapitalOctalPrefix", u"0O17", 0},
        IntegerCase{"CapitalBinaryPrefix", u"0B11", 0}, IntegerCase{"StopsAtText", u"12abc", 12},
        IntegerCase{"Text", u"abc", 0}, IntegerCase{"FullWidthDigit", u"\uFF11", 0},
        IntegerCase{"WrapsAround", u"99999999999", 1215752191},
        IntegerCase{"AllOnes", u"4294967295", -1},
        IntegerCase{"OnlyTwentyNineCharacters", u"00000000000000000000000000012345", 12},
        IntegerCase{"PrefixWithoutDigits", u"0x", 0}),
    RowName());

class ProfileFiles : public testing::TestWithParam<ProfileCase>
{};

// Checks text and number for each answer. Section, key and text are UTF-8 in the table and go
// through ProgramTextOf first, because the profile takes and returns text in the system's
// encoding.
void ExpectAnswers(const PrivateProfile& profile, const std::vector<ProfileAnswer>& answers)
{
    for (const ProfileAnswer& answer : answers) {
        SCOPED_TRACE(std::string(answer.section) + "/" + answer.key);
        const std::string section = ProgramTextOf(answer.section);
        const std::string key = ProgramTextOf(answer.key);
        // An answer without text stands for a key that is not found, so the reader must hand back
        // the default it was given.
        EXPECT_EQ(profile.GetString(section, key, kDefaultText),
                  ProgramTextOf(answer.text.value_or(kDefaultText)));
        EXPECT_EQ(profile.GetInt(section, key, kDefaultNumber), answer.number);
    }
}

TEST_P(ProfileFiles, ReadAsWindowsReadsThem)
{
    // The bytes are handed over directly, so this checks the reading rules without writing a file
    // first.
    ExpectAnswers(PrivateProfile("p.INI", FileBytes(GetParam().encoding, GetParam().text)),
                  GetParam().answers);
}

TEST_P(ProfileFiles, SavedInTheirOwnEncodingAndLineEndsWithEveryOtherKeyKept)
{
    TempDir dir;
    WriteFile(dir / "p.INI", FileBytes(GetParam().encoding, GetParam().text));
    // The profile has to be opened after the row's file is written, since the save must keep that
    // file's encoding, line ends and other keys.
    PrivateProfile profile(dir / "p.INI");
    for (const ProfileWrite& write : ProfileWrites())
        profile.WriteString(write.section, write.key, ProgramTextOf(write.text));
    ASSERT_TRUE(profile.Save());
    // The raw bytes are checked before the answers: a save in the wrong encoding could still read
    // back correctly.
    ExpectSavedInTheRowsEncodingAndLineEnds(GetParam(), ReadFile(dir / "p.INI"));
    // A new profile reads from disk, so the answers cannot come from what the first one holds in
    // memory.
    ExpectAnswers(PrivateProfile(dir / "p.INI"), AnswersAfterWrites(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(AsOnWindows, ProfileFiles, testing::ValuesIn(ProfileCases()), RowName());

INSTANTIATE_TEST_SUITE_P(InTheSystemsEncoding, ProfileFiles,
                         testing::ValuesIn(SystemProfileCases()), RowName());

TEST(PrivateProfile, UnicodeFileOfOddLengthKeepsItsLastByte)
{
    // The 9 is stored as the two bytes 39 00, and the added "7" is a lone byte 37. The reader has
    // to complete it to the character 7, which makes the value 97.
    const std::string file = FileBytes(ProfileEncoding::utf16le, "[MAIN]\r\nINPUT=9") + "7";
    PrivateProfile profile("p.INI", file);
    EXPECT_EQ(profile.GetInt("MAIN", "INPUT", 0), 97);
    profile.WriteInt("MAIN", "USE_KP", 1);
    // Writing another key shows the completed 7 as a full two-byte character. The last line, which
    // had no line end, gets one before USE_KP follows.
    EXPECT_EQ(profile.Content(),
              FileBytes(ProfileEncoding::utf16le, "[MAIN]\r\nINPUT=97\r\nUSE_KP=1\r\n"));
}

TEST(PrivateProfile, SavedUnicodeFileChangesOnlyInTheWrittenLine)
{
    const std::string before = "; Einstellungen\r\n"
                               "\r\n"
                               "[MAIN]\r\n"
                               "   input =  alt   \r\n"
                               "UNBEKANNT = bleibt\r\n"
                               "\r\n"
                               "[Ende]\r\n";
    PrivateProfile profile("p.INI", FileBytes(ProfileEncoding::utf16le, before));
    // The written line is replaced whole: the indent, the small letters and the blanks around the
    // old value go. The blanks around the equals sign of UNBEKANNT have to stay.
    profile.WriteString("MAIN", "INPUT", ProgramTextOf("12,50 €"));
    EXPECT_EQ(profile.Content(), FileBytes(ProfileEncoding::utf16le, "; Einstellungen\r\n"
                                                                     "\r\n"
                                                                     "[MAIN]\r\n"
                                                                     "INPUT=12,50 €\r\n"
                                                                     "UNBEKANNT = bleibt\r\n"
                                                                     "\r\n"
                                                                     "[Ende]\r\n"));
}

TEST(PrivateProfile, LookupRules)
{
    TempDir dir;
    // [other] comes first with its own INPUT, so a lookup that ignores sections would return
    // "wrong". The mark in front must not hide that first section, and [ Main ] has to match
    // without its blanks and in any case.
    WriteFile(dir / "p.INI", "\xEF\xBB\xBF[other]\r\n"
                             "INPUT=wrong\r\n"
                             "; INPUT=comment\r\n"
                             "  [ Main ]  \r\n"
                             "  currency_in = 9  \r\n"
                             "INPUT=\"  1,5 \"\r\n"
                             "EMPTY=\r\n"
                             "SINGLE='x'\r\n"
                             "INPUT=second\r\n");
    const PrivateProfile profile(dir / "p.INI");
    EXPECT_EQ(profile.GetInt("MAIN", "CURRENCY_IN", 2), 9);
    // The quotes go but the blanks inside them stay, and the first of the two INPUT lines wins
    // over "second".
    EXPECT_EQ(profile.GetString("MAIN", "INPUT", "0"), "  1,5 ");
    EXPECT_EQ(profile.GetString("main", "empty", "0"), "");
    // An empty value counts as found for GetString, which returns it empty, but GetInt gives the
    // default for it.
    EXPECT_EQ(profile.GetInt("MAIN", "EMPTY", 4), 4);
    EXPECT_EQ(profile.GetString("MAIN", "SINGLE", ""), "x");
    EXPECT_EQ(profile.GetString("OTHER", "INPUT", ""), "wrong");
    EXPECT_EQ(profile.GetString("MAIN", "MISSING", "default"), "default");
    EXPECT_EQ(profile.GetInt("NOWHERE", "CURRENCY_IN", 2), 2);
}

TEST(PrivateProfile, MissingOrUnreadableFileGivesDefaults)
{
    TempDir dir;
    EXPECT_EQ(PrivateProfile(dir / "missing.INI").GetInt("MAIN", "X", 5), 5);
    // The path of a directory exists but cannot be read as a file; it has to act like a missing
    // one.
    EXPECT_EQ(PrivateProfile(dir.Path()).GetString("MAIN", "X", "d"), "d");
}

// The quotes of a value are discarded before it is cut to the buffer (Wine cuts one character
// more here, see the reference test).
TEST(PrivateProfile, QuotedValueThatJustFillsTheBufferComesBackWhole)
{
    // 4095 characters are the most a value may have, and 27 zeros with 12 make the 29 that an
    // integer may have. If the opening quote counted towards the limit, the 2 would fall off and
    // USE_KP would read 1.
    const PrivateProfile profile("p.INI", "[MAIN]\nINPUT=\"" + std::string(4095, 'c') +
                                              "\"\nUSE_KP=\"" + std::string(27, '0') + "12\"\n");
    EXPECT_EQ(profile.GetString("MAIN", "INPUT", ""), std::string(4095, 'c'));
    EXPECT_EQ(profile.GetInt("MAIN", "USE_KP", 0), 12);
}

class ProfileDefaults : public testing::TestWithParam<DefaultText>
{};

// From a file without the key and from a missing file.
TEST_P(ProfileDefaults, ComeBackWithoutTheirTrailingSpaces)
{
    const std::string given = ProgramTextOf(GetParam().given);
    const std::string read = ProgramTextOf(GetParam().read);
    const PrivateProfile profile("p.INI", kFileWithoutTheKeys);
    for (const auto& [section, key] : kKeysGivingTheDefault) {
        SCOPED_TRACE(std::string(section) + "/" + key);
        EXPECT_EQ(profile.GetString(section, key, given), read);
    }
    TempDir dir;
    // With no file at all, the default has to lose its trailing spaces in the same way.
    EXPECT_EQ(PrivateProfile(dir / "missing.INI").GetString("MAIN", "INPUT", given), read);
}

INSTANTIATE_TEST_SUITE_P(Defaults, ProfileDefaults, testing::ValuesIn(DefaultTexts()), RowName());

// The documented stripping of trailing blanks leaves nothing of a default of only spaces (Wine
// keeps one, see the reference test).
TEST(PrivateProfile, DefaultOfOnlySpacesComesBackEmpty)
{
    const PrivateProfile profile("p.INI", kFileWithoutTheKeys);
    EXPECT_EQ(profile.GetString("MAIN", "CURRENCY_IN", "   "), "");
    EXPECT_EQ(profile.GetString("MAIN", "CURRENCY_IN", " "), "");
}

class ProfileRoundTrip : public testing::TestWithParam<StoredValue>
{};

// Into a new file and into a Unicode one.
TEST_P(ProfileRoundTrip, ValueReadsBackAsWritten)
{
    for (const std::string& file : {std::string(), std::string("\xFF\xFE")}) {
        SCOPED_TRACE(file.empty() ? "new file" : "Unicode file");
        TempDir dir;
        WriteFile(dir / "p.INI", file);
        PrivateProfile profile(dir / "p.INI");
        profile.WriteString("MAIN", "INPUT", ProgramTextOf(GetParam().written));
        // A second key right after the value shows that the stored form ends where it should and
        // does not swallow or damage the next line.
        profile.WriteInt("MAIN", "AFTER", 1);
        ASSERT_TRUE(profile.Save());
        const PrivateProfile reread(dir / "p.INI");
        EXPECT_EQ(reread.GetString("MAIN", "INPUT", "default"), ProgramTextOf(GetParam().read));
        EXPECT_EQ(reread.GetInt("MAIN", "AFTER", 0), 1);
        // This key is never written, so the default 2 must come back. The row with line breaks
        // contains CURRENCY_IN=7; if its break reached the file, 7 would be read here.
        EXPECT_EQ(reread.GetInt("MAIN", "CURRENCY_IN", 2), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, ProfileRoundTrip, testing::ValuesIn(StoredValues()), RowName());

TEST(PrivateProfile, WritingKeepsTheRestOfTheFile)
{
    TempDir dir;
    WriteFile(dir / "p.INI", "; settings\n"
                             "[Other]\n"
                             "INPUT=keep me\n"
                             "\n"
                             "[main]\n"
                             "input=old\n"
                             "UNKNOWN=stays\n"
                             "\n"
                             "[Last]\n"
                             "X=1\n");
    PrivateProfile profile(dir / "p.INI");
    // The section [main] is found despite its case and keeps its spelling, while the key line
    // takes the spelling of the call. INPUT under [Other] must not be touched.
    profile.WriteString("MAIN", "INPUT", "100");
    // A new key goes after the last entry of its section and before the blank line that parts it
    // from [Last].
    profile.WriteInt("MAIN", "USE_KP", 1);
    // A section that does not exist yet is added at the end, after a blank line.
    profile.WriteInt("NEW", "CURRENCY_IN", -1);
    ASSERT_TRUE(profile.Save());
    EXPECT_EQ(ReadFile(dir / "p.INI"), "; settings\n"
                                       "[Other]\n"
                                       "INPUT=keep me\n"
                                       "\n"
                                       "[main]\n"
                                       "INPUT=100\n"
                                       "UNKNOWN=stays\n"
                                       "USE_KP=1\n"
                                       "\n"
                                       "[Last]\n"
                                       "X=1\n"
                                       "\n"
                                       "[NEW]\n"
                                       "CURRENCY_IN=-1\n");
}

TEST(PrivateProfile, NewSectionGoesBeforeTheClosingEndOfFileMark)
{
    PrivateProfile profile("p.INI", "[MAIN]\r\nINPUT=1\r\n\x1A");
    profile.WriteInt("NEW", "K", 2);
    // The mark stays last, behind the new section and the blank line before it. It had no line end
    // of its own and gets one on writing.
    EXPECT_EQ(profile.Content(), "[MAIN]\r\nINPUT=1\r\n\r\n[NEW]\r\nK=2\r\n\x1A\r\n");
}

TEST(PrivateProfile, SaveCreatesTheDirectoryAndANewFileHasTheSystemsLineEnds)
{
    TempDir dir;
    // Neither config nor deeper exists in the fresh directory, so Save has to create both levels.
    PrivateProfile profile(dir / "config/deeper/p.INI");
    profile.WriteInt("MAIN", "USE_KP", 0);
    ASSERT_TRUE(profile.Save());
    // There is no earlier file to take line ends from, so the system's are used, and no byte-order
    // mark is put in front.
    EXPECT_EQ(ReadFile(dir / "config/deeper/p.INI"),
              std::string("[MAIN]") + kSystemLineEnd + "USE_KP=0" + kSystemLineEnd);
}

} // namespace
