// The support code without a display: the tokenizer's rules as one table, the file-name
// operations at their edges, and the system-information snapshot over a temporary program
// directory.
#include "platform/pathtext.h"
#include "platform/profilelocation.h"
#include "support/filenames.h"
#include "support/stringtokenizer.h"
#include "support/systeminfo.h"
#include "tests/fixtures/programdir.h"

#include "rowname.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Tokens = std::vector<std::string>;

// One row gives the input text, the three options handed to the tokenizer, the tokens it must find
// and what it must leave in the caller's string. One test body runs each row, so a new rule needs
// only a new row.
struct Split
{
    const char* name;
    // A std::string, not a char pointer, so that a row can carry characters after an embedded NUL
    // by giving the length itself.
    std::string text;
    char delimiter;
    bool trim;
    bool collapse;
    Tokens tokens;
    // Differs from text only where trimming cuts white space off the two ends: "  a ;  b " becomes
    // "a ;  b", while the spaces around the inner delimiter stay.
    std::string textAfterwards;
};
PRINT_ROW_AS_NAME(Split)

class Tokenizer : public testing::TestWithParam<Split>
{};

TEST_P(Tokenizer, SplitsAsTheRulesSay)
{
    const Split& row = GetParam();
    // The row is const and the tokenizer may shorten the string it is given, so it works on a
    // copy.
    std::string text = row.text;
    const c_StringTokenizer tokenizer(text, row.delimiter, row.trim, row.collapse);
    EXPECT_EQ(tokenizer.m_tokens, row.tokens);
    EXPECT_EQ(text, row.textAfterwards) << "the caller's own text";
    // CountTokens takes no collapse option, so its count can match only the rows that keep empty
    // tokens. It trims its argument as well, hence a second copy taken from the untouched row.
    if (!row.collapse) {
        std::string counted = row.text;
        EXPECT_EQ(CountTokens(counted, row.delimiter, row.trim), row.tokens.size());
        EXPECT_EQ(counted, row.textAfterwards);
    }
}

// A delimiter always opens another token, so "a;" gives two and ";" gives two empty ones, but an
// empty text gives none. Trimming treats the ends of the whole text and the single tokens
// differently: tabs and line ends go from the former, only spaces from the latter, so "a;\tb"
// keeps its tab. Collapsing drops a leading run and counts an inner run once, yet a run at the end
// still leaves one empty token: ";;a;;b;;" gives "a", "b" and "". A NUL ends the scan, but the
// caller's text keeps its full length of 8.
INSTANTIATE_TEST_SUITE_P(
    Rules, Tokenizer,
    testing::Values(
        Split{"Empty", "", ';', true, false, {}, ""},
        Split{"OneToken", "a", ';', true, false, {"a"}, "a"},
        Split{"TwoTokens", "a;b", ';', true, false, {"a", "b"}, "a;b"},
        Split{"TrailingDelimiter", "a;", ';', true, false, {"a", ""}, "a;"},
        Split{"DelimiterAlone", ";", ';', true, false, {"", ""}, ";"},
        Split{"LeadingDelimiter", ";a", ';', true, false, {"", "a"}, ";a"},
        Split{"EmptyBetween", "a;;b", ';', true, false, {"a", "", "b"}, "a;;b"},
        Split{"TrimsCallersText", "  a ;  b ", ';', true, false, {"a", "b"}, "a ;  b"},
        Split{"SpacesOnly", "   ", ';', true, false, {}, ""},
        Split{"TokenOfSpaces", "a;  ;b", ';', true, false, {"a", "", "b"}, "a;  ;b"},
        Split{"TabSurvivesTokenTrim", "a;\tb", ';', true, false, {"a", "\tb"}, "a;\tb"},
        Split{"TabBeforeDelimiterSurvives", "a\t;b", ';', true, false, {"a\t", "b"}, "a\t;b"},
        Split{"TextTrimLosesEveryWhiteSpace",
              "\r\n\t\v\f a;b \t\r\n",
              ';',
              true,
              false,
              {"a", "b"},
              "a;b"},
        Split{"CollapseRuns", ";;a;;b;;", ';', true, true, {"a", "b", ""}, ";;a;;b;;"},
        Split{"CollapseLeading", ";a;b", ';', true, true, {"a", "b"}, ";a;b"},
        Split{"CollapseDelimitersOnly", ";;;", ';', true, true, {}, ";;;"},
        Split{"NoTrim", "a; b ", ';', false, false, {"a", " b "}, "a; b "},
        Split{"NoTrimSpace", " ", ';', false, false, {" "}, " "},
        Split{"EndsAtNul",
              std::string("a;b\0;c;d", 8),
              ';',
              true,
              false,
              {"a", "b"},
              std::string("a;b\0;c;d", 8)},
        Split{"NulFirst", std::string("\0a;b", 4), ';', true, false, {}, std::string("\0a;b", 4)},
        Split{"Lines",
              "one\n\n two \nthree",
              '\n',
              true,
              false,
              {"one", "", "two", "three"},
              "one\n\n two \nthree"}),
    RowName());

struct Appended
{
    const char* name;
    std::string text;
    std::string expected;
};
PRINT_ROW_AS_NAME(Appended)

class AppendBackslashTest : public testing::TestWithParam<Appended>
{};

// The rows write the separator as '|'.
std::string WithSeparators(std::string text)
{
    // Both the input and the expected text pass through here, so one table serves whichever
    // separator the platform has.
    std::replace(text.begin(), text.end(), '|', kDirectorySeparator);
    return text;
}

TEST_P(AppendBackslashTest, EndsInExactlyOneSeparator)
{
    std::string text = WithSeparators(GetParam().text);
    AppendBackslash(text);
    EXPECT_EQ(text, WithSeparators(GetParam().expected));
}

// An empty text stays empty, since a separator added to it would turn "no directory" into the
// root. Surplus separators at the end are cut down to one, even where the text holds nothing else:
// "|||" becomes "|".
INSTANTIATE_TEST_SUITE_P(Texts, AppendBackslashTest,
                         testing::Values(Appended{"Empty", "", ""},
                                         Appended{"None", "|opt|dornavel", "|opt|dornavel|"},
                                         Appended{"One", "|opt|dornavel|", "|opt|dornavel|"},
                                         Appended{"Two", "|opt|dornavel||", "|opt|dornavel|"},
                                         Appended{"RootOnly", "|||", "|"},
                                         Appended{"Relative", "banner", "banner|"}),
                         RowName());

TEST(FileExistsTest, TellsFilesAndDirectoriesFromNothing)
{
    const TempDir dir;
    WriteFile(dir / "banner1.txt", "x");
    EXPECT_TRUE(FileExists(dir / "banner1.txt"));
    EXPECT_TRUE(FileExists(dir.Path())) << "a directory exists too";
    EXPECT_FALSE(FileExists(dir / "missing.jpg"));
    EXPECT_FALSE(FileExists(""));
}

TEST(FileExistsTest, RefusesPathsOfTheLimitOrLonger)
{
    const TempDir dir;
    WriteFile(dir / "f", "x");
    // Repeated separators name the same file at any length.
    const auto separator = std::filesystem::path::preferred_separator;
    // Measured with its one separator, as the base for the padding below. A directory path of 20
    // characters makes this 22, so MAX_PATH - 22 separators and the final 'f' give 20 + MAX_PATH -
    // 22 + 1 = MAX_PATH - 1, the longest length accepted.
    const std::filesystem::path::string_type file = (dir / "f").native();
    std::filesystem::path::string_type longest = dir.Path().native();
    longest.append(MAX_PATH - file.size(), separator);
    longest.push_back('f');
    ASSERT_EQ(longest.size(), MAX_PATH - 1);
    EXPECT_TRUE(FileExists(longest));
    // One more character brings the length to MAX_PATH itself, the first that is refused.
    EXPECT_FALSE(FileExists(separator + longest));
}

// Deeper than the classic 260 characters, named in letters that no one code page holds.
TEST(FileExistsTest, ReachesDeepFoldersOfAnyLetters)
{
    const TempDir dir;
    std::filesystem::path deep = dir.Path();
    // Each pass adds a whole folder name, so the path ends at 300 units or somewhat above.
    // Together with the refusal test before, this needs a MAX_PATH larger than the length reached
    // here.
    while (deep.native().size() < 300)
        deep /= std::filesystem::u8path(u8"Währung Валюта 货币 ğ");
    std::filesystem::create_directories(deep);
    WriteFile(deep / "berechnung1.dat", "x");
    EXPECT_TRUE(FileExists(deep / "berechnung1.dat"));
    // The folder exists and the name is as long as the one just found, so only the missing file
    // can make this false.
    EXPECT_FALSE(FileExists(deep / "berechnung2.dat"));
}

TEST(ModuleDirectory, IsTheExecutablesDirectoryWithOneSeparator)
{
    const ProgramDir programDir;
    const std::filesystem::path directory = GetModuleDirectory();
    EXPECT_EQ(directory, programDir.Path() / "");
    // The += operator joins the texts without adding a separator, so the file name lands inside
    // the directory only if the directory already ends in one.
    EXPECT_EQ(std::filesystem::path(directory) += "banner1.txt", programDir / "banner1.txt");
}

TEST(ModuleDirectory, KeepsDeepFoldersOfAnyLetters)
{
    // Nothing of this name is created on disk: the directory has to come from the path's text
    // alone, uncut although its last folder name has MAX_PATH letters.
    const auto folder = std::filesystem::path("top") / std::filesystem::u8path(u8"Валюта 货币") /
                        std::string(MAX_PATH, 'd');
    OverrideExecutablePath(folder / "dornavel");
    const std::filesystem::path directory = GetModuleDirectory();
    // The override lasts until it is cleared, and the next test needs the real executable's path.
    OverrideExecutablePath({});
    EXPECT_EQ(directory, folder / "");
}

TEST(ModuleDirectory, RealExecutableWithoutSeam)
{
    const std::filesystem::path directory = GetModuleDirectory();
    // An assertion that stops the test, because back() on an empty string is undefined.
    ASSERT_FALSE(directory.empty());
    EXPECT_EQ(directory.native().back(), std::filesystem::path::preferred_separator);
    EXPECT_TRUE(std::filesystem::is_regular_file(directory / DORNAVEL_TEST_PROGRAM_NAME))
        << directory;
}

TEST(SystemInfo, GathersTheProgramDirectoryAndTheDirectories)
{
    const ProgramDir programDir;
    OverrideProfileFilePath(programDir / "config" / "dornavel.INI");
    // The snapshot is taken by the constructor, so both overrides must be in place before this
    // line. The profile path can be cleared right after it, ahead of the checks.
    const c_SystemInfo info;
    OverrideProfileFilePath({});
    EXPECT_EQ(info.m_programDirectory, programDir.Path() / "");
    EXPECT_EQ(info.m_strProgramDirectory, SystemTextOfPath(info.m_programDirectory));
#ifdef _WIN32
    // The system's own directories, the system directory inside the Windows directory.
    ASSERT_FALSE(info.m_strWindowsDirectory.empty());
    EXPECT_EQ(info.m_strWindowsDirectory.back(), kDirectorySeparator);
    EXPECT_TRUE(std::filesystem::is_directory(info.m_strWindowsDirectory));
    EXPECT_EQ(info.m_bSystemDirectory, TRUE);
    EXPECT_TRUE(std::filesystem::is_directory(info.m_strSystemDirectory));
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(info.m_strSystemDirectory.rfind(info.m_strWindowsDirectory, 0), 0u)
        << info.m_strSystemDirectory;
#else
    // Here the folder of the profile file stands in for the Windows directory, with its closing
    // separator.
    EXPECT_EQ(info.m_strWindowsDirectory, (programDir / "config" / "").string());
    EXPECT_EQ(info.m_strSystemDirectory, "");
    EXPECT_EQ(info.m_bSystemDirectory, FALSE);
#endif
}

TEST(SystemInfo, WithoutAScreenItsFactsAreZero)
{
    const c_SystemInfo info;
    EXPECT_EQ(info.m_screenWidth, 0);
    EXPECT_EQ(info.m_screenHeight, 0);
    EXPECT_EQ(info.m_colorDepth, 0);
    EXPECT_EQ(info.m_hInstance, nullptr) << "no application object in this test";
}

#ifndef _WIN32
TEST(SystemInfo, WindowsDirectoryTooLongForItsBufferStaysEmpty)
{
    // The folder alone comes to 302 characters with its separators. The result must be empty
    // rather than a cut-off path, which would name another folder.
    OverrideProfileFilePath("/" + std::string(300, 'c') + "/dornavel.INI");
    const c_SystemInfo info;
    OverrideProfileFilePath({});
    EXPECT_EQ(info.m_strWindowsDirectory, "");
}
#endif

} // namespace
