// The file-name operations at their edges: the closing separator, a file's existence up to the
// path limit and in deep folders of any letters, and the program's own directory.
#include "platform/pathrules.h"
#include "platform/programpath.h"
#include "support/filenames.h"
#include "tests/fixtures/programdir.h"

#include "rowname.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

// Holds three path helpers to their edge cases: AppendBackslash through a table of texts,
// FileExists on real files in temporary folders, and GetModuleDirectory with and without a
// replaced executable path. The table's input and expected text both pass through WithSeparators,
// so one table serves either separator. What OverrideExecutablePath sets outlasts the call, so a
// test that sets it has to clear it before another asks for the real program's folder.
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
    std::replace(text.begin(), text.end(), '|', kDirectorySeparator);
    return text;
}

TEST_P(AppendBackslashTest, EndsInExactlyOneSeparator)
{
    std::string text = WithSeparators(GetParam().text);
    AppendBackslash(text);
    EXPECT_EQ(text, WithSeparators(GetParam().expected));
}

// An empty text stays empty, because a separator added to it would name the root; three separators
// shrink to the single one that is the root.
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
    const std::filesystem::path::string_type file = (dir / "f").native();
    std::filesystem::path::string_type longest = dir.Path().native();
    // With a folder path of n characters, file has n + 2, so MAX_PATH - n - 2 separators are added
    // and the final 'f' brings the total to MAX_PATH - 1. The folder's own path must be short
    // enough for that subtraction not to wrap.
    longest.append(MAX_PATH - file.size(), separator);
    longest.push_back('f');
    ASSERT_EQ(longest.size(), MAX_PATH - 1);
    EXPECT_TRUE(FileExists(longest));
    // One more separator makes the length exactly MAX_PATH, the first that is refused.
    EXPECT_FALSE(FileExists(separator + longest));
}

// Deeper than the classic 260 characters, named in letters that no one code page holds.
TEST(FileExistsTest, ReachesDeepFoldersOfAnyLetters)
{
    const TempDir dir;
    std::filesystem::path deep = dir.Path();
    // Passing needs a MAX_PATH above the length built here, since FileExists refuses paths that
    // reach it.
    while (deep.native().size() < 300)
        deep /= std::filesystem::u8path(u8"Währung Валюта 货币 ğ");
    std::filesystem::create_directories(deep);
    WriteFile(deep / "berechnung1.dat", "x");
    EXPECT_TRUE(FileExists(deep / "berechnung1.dat"));
    EXPECT_FALSE(FileExists(deep / "berechnung2.dat"));
}

TEST(ModuleDirectory, IsTheExecutablesDirectoryWithOneSeparator)
{
    const ProgramDir programDir;
    const std::filesystem::path directory = GetModuleDirectory();
    EXPECT_EQ(directory, programDir.Path() / "");
    // += joins without adding a separator, so this matches only if the directory already ends in
    // one.
    EXPECT_EQ(std::filesystem::path(directory) += "banner1.txt", programDir / "banner1.txt");
}

TEST(ModuleDirectory, KeepsDeepFoldersOfAnyLetters)
{
    const auto folder = std::filesystem::path("top") / std::filesystem::u8path(u8"Валюта 货币") /
                        std::string(MAX_PATH, 'd');
    OverrideExecutablePath(folder / "dornavel");
    const std::filesystem::path directory = GetModuleDirectory();
    // Cleared before the check, so the next test sees the real executable again.
    OverrideExecutablePath({});
    EXPECT_EQ(directory, folder / "");
}

TEST(ModuleDirectory, RealExecutableWithoutSeam)
{
    const std::filesystem::path directory = GetModuleDirectory();
    // Fatal, because back() on an empty string is undefined.
    ASSERT_FALSE(directory.empty());
    EXPECT_EQ(directory.native().back(), std::filesystem::path::preferred_separator);
    EXPECT_TRUE(std::filesystem::is_regular_file(directory / DORNAVEL_TEST_PROGRAM_NAME))
        << directory;
}

} // namespace
