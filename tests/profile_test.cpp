// The profile file: Windows private-profile reading rules, values that survive the round trip,
// and writes that keep the rest of the file.
#include "platform/privateprofile.h"
#include "tools/tempdir.h"

#include "rowname.h"

#include <gtest/gtest.h>

namespace {

struct IntegerCase
{
    const char* name;
    const char* text;
    int value;
};
PRINT_ROW_AS_NAME(IntegerCase)

class ProfileInteger : public testing::TestWithParam<IntegerCase>
{};

TEST_P(ProfileInteger, ReadsLikeGetPrivateProfileInt)
{
    EXPECT_EQ(ReadProfileInteger(GetParam().text, 77), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ProfileInteger,
    testing::Values(IntegerCase{"EmptyGivesDefault", "", 77}, IntegerCase{"Decimal", "12", 12},
                    IntegerCase{"Negative", "-1", -1}, IntegerCase{"Plus", "+7", 7},
                    IntegerCase{"LeadingBlanks", "  9", 9}, IntegerCase{"Hexadecimal", "0x1F", 31},
                    IntegerCase{"Octal", "0o17", 15}, IntegerCase{"Binary", "0b101", 5},
                    IntegerCase{"StopsAtText", "12abc", 12}, IntegerCase{"Text", "abc", 0},
                    IntegerCase{"WrapsAround", "99999999999", 1215752191},
                    IntegerCase{"AllOnes", "4294967295", -1},
                    IntegerCase{"OnlyTwentyNineCharacters", "00000000000000000000000000012345", 12},
                    IntegerCase{"PrefixWithoutDigits", "0x", 0}),
    RowName());

TEST(PrivateProfile, LookupRules)
{
    TempDir dir;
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
    EXPECT_EQ(profile.GetString("MAIN", "INPUT", "0"), "  1,5 ");
    EXPECT_EQ(profile.GetString("main", "empty", "0"), "");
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
    EXPECT_EQ(PrivateProfile(dir.Path()).GetString("MAIN", "X", "d"), "d");
}

TEST(PrivateProfile, TextsAreCutAt4095BytesOnACharacterBoundary)
{
    TempDir dir;
    WriteFile(dir / "p.INI", "[A]\nLONG=" + std::string(5000, 'a') +
                                 "\nUTF8=" + std::string(4094, 'b') + "\xC3\xA9" + "\n");
    const PrivateProfile profile(dir / "p.INI");
    EXPECT_EQ(profile.GetString("A", "LONG", ""), std::string(4095, 'a'));
    EXPECT_EQ(profile.GetString("A", "UTF8", ""), std::string(4094, 'b'));
}

struct RoundTripCase
{
    const char* name;
    std::string written;
    std::string read;
};
PRINT_ROW_AS_NAME(RoundTripCase)

class ProfileRoundTrip : public testing::TestWithParam<RoundTripCase>
{};

TEST_P(ProfileRoundTrip, ValueReadsBackAsWritten)
{
    TempDir dir;
    PrivateProfile profile(dir / "p.INI");
    profile.WriteString("MAIN", "INPUT", GetParam().written);
    profile.WriteInt("MAIN", "AFTER", 1);
    ASSERT_TRUE(profile.Save());
    const PrivateProfile reread(dir / "p.INI");
    EXPECT_EQ(reread.GetString("MAIN", "INPUT", "default"), GetParam().read);
    EXPECT_EQ(reread.GetInt("MAIN", "AFTER", 0), 1);
    EXPECT_EQ(reread.GetInt("MAIN", "CURRENCY_IN", 2), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ProfileRoundTrip,
    testing::Values(RoundTripCase{"Plain", "1.234,5", "1.234,5"}, RoundTripCase{"Empty", "", ""},
                    RoundTripCase{"LeadingBlank", " 12", " 12"},
                    RoundTripCase{"TrailingBlanks", "12  ", "12  "},
                    RoundTripCase{"DoubleQuoted", "\"5\"", "\"5\""},
                    RoundTripCase{"SingleQuoted", "'5'", "'5'"},
                    RoundTripCase{"OneQuote", "\"5", "\"5"},
                    RoundTripCase{"EqualsSign", "a=b", "a=b"},
                    RoundTripCase{"LooksLikeSection", "[EVIL]", "[EVIL]"},
                    RoundTripCase{"Umlaut", "zwölf", "zwölf"},
                    // A line break would end the entry and could plant other keys.
                    RoundTripCase{"LineBreaks", "1\nCURRENCY_IN=7\r\n[EVIL]",
                                  "1 CURRENCY_IN=7  [EVIL]"},
                    RoundTripCase{"Nul",
                                  std::string("1\0"
                                              "2",
                                              3),
                                  "1 2"}),
    RowName());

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
    profile.WriteString("MAIN", "INPUT", "100");
    profile.WriteInt("MAIN", "USE_KP", 1);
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

TEST(PrivateProfile, SaveCreatesTheDirectory)
{
    TempDir dir;
    PrivateProfile profile(dir / "config/deeper/p.INI");
    profile.WriteInt("MAIN", "USE_KP", 0);
    ASSERT_TRUE(profile.Save());
    EXPECT_EQ(ReadFile(dir / "config/deeper/p.INI"), "[MAIN]\nUSE_KP=0\n");
}

} // namespace
