// The command line's own requests: --help, -h and --version are answered, every other argument
// is left to the program, which ignores it. The desktop file name is the menu entry's.
#include "app/commandline.h"
#include "app/desktopidentity.h"
#include "platform/profilelocation.h"

#include "rowname.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Feeds argument lists to CommandLineAnswer and checks which of three outcomes follows: no answer,
// the usage text or the version line. AnswerFor turns each row's strings into a C-style argument
// vector, and the test then branches on the expected outcome. A separate test ties the desktop
// file name set at run time to the installed menu entry.
enum class Answer
{
    None,
    Usage,
    Version
};

struct ArgumentsCase
{
    const char* name;
    std::vector<std::string> arguments;
    Answer answer;
};
PRINT_ROW_AS_NAME(ArgumentsCase)

class CommandLine : public testing::TestWithParam<ArgumentsCase>
{};

// The pointers in argv borrow from the caller's strings, which therefore have to outlive the call.
std::optional<std::string> AnswerFor(const std::vector<std::string>& arguments)
{
    std::vector<const char*> argv{"dornavel"};
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    // As for main, the array ends with a null pointer that the count leaves out: one argument
    // gives three elements and a count of 2.
    argv.push_back(nullptr);
    return CommandLineAnswer(static_cast<int>(argv.size() - 1), argv.data());
}

TEST_P(CommandLine, AnswersOnlyItsOwnRequests)
{
    // The usage text names the profile file, so a fixed path makes that line predictable on every
    // machine.
    OverrideProfileFilePath("/home/anna/.config/dornavel.INI");
    const std::optional<std::string> answer = AnswerFor(GetParam().arguments);
    switch (GetParam().answer) {
    case Answer::None:
        // The streamed text is evaluated only when the expectation fails, which is when there is a
        // value to dereference.
        EXPECT_FALSE(answer.has_value()) << *answer;
        break;
    case Answer::Usage:
        // Has to stop the test on an empty answer, because the checks below dereference it.
        ASSERT_TRUE(answer.has_value());
        EXPECT_NE(answer->find("Euro-Umrechnung"), std::string::npos) << *answer;
        EXPECT_NE(answer->find("-h, --help"), std::string::npos) << *answer;
        EXPECT_NE(answer->find("--version"), std::string::npos) << *answer;
        // The path must fill a line of its own, indented by two spaces.
        EXPECT_NE(answer->find("\n  /home/anna/.config/dornavel.INI\n"), std::string::npos)
            << *answer;
        break;
    case Answer::Version:
        EXPECT_EQ(answer, std::string("Dornavel " DORNAVEL_VERSION "\n"));
        break;
    }
    // The override outlasts this call, so it is emptied for the rows that follow.
    OverrideProfileFilePath({});
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    testing::Values(ArgumentsCase{"NoArguments", {}, Answer::None},
                    ArgumentsCase{"Help", {"--help"}, Answer::Usage},
                    ArgumentsCase{"ShortHelp", {"-h"}, Answer::Usage},
                    ArgumentsCase{"Version", {"--version"}, Answer::Version},
                    ArgumentsCase{"LauncherArguments", {"%U", "/tmp/a file.txt"}, Answer::None},
                    ArgumentsCase{
                        "RequestAfterOthers", {"-platform", "xcb", "--version"}, Answer::Version},
                    ArgumentsCase{"FirstRequestWins", {"--version", "--help"}, Answer::Version},
                    ArgumentsCase{"HelpBeforeVersion", {"-h", "--version"}, Answer::Usage},
                    ArgumentsCase{"Abbreviated", {"--vers"}, Answer::None},
                    ArgumentsCase{"WithValue", {"--help=1"}, Answer::None},
                    ArgumentsCase{"UpperCase", {"--HELP"}, Answer::None},
                    ArgumentsCase{"SingleDashLong", {"-help"}, Answer::None},
                    ArgumentsCase{"Combined", {"-hv"}, Answer::None},
                    ArgumentsCase{"TrailingSpace", {"--version "}, Answer::None},
                    ArgumentsCase{"Empty", {""}, Answer::None},
                    ArgumentsCase{"Long", {std::string(100000, '-')}, Answer::None}),
    RowName());

TEST(DesktopIdentity, NamesTheMenuEntry)
{
    SetDesktopIdentity();
    EXPECT_EQ(QGuiApplication::desktopFileName().toStdString() + ".desktop",
              std::filesystem::path(DORNAVEL_DESKTOP_FILE).filename().string());
    EXPECT_TRUE(std::filesystem::exists(DORNAVEL_DESKTOP_FILE));
}

} // namespace
