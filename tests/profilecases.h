// Profile files as people and other programs write them, each with the answers of the Windows
// profile functions: the reference test under Wine proves them against GetPrivateProfileString and
// GetPrivateProfileInt, the unit tests hold the reader to them on every system.
#pragma once

#include "rowname.h"

#include "platform/profilefile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The line end of a new file.
#ifdef _WIN32
inline constexpr const char* kSystemLineEnd = "\r\n";
#else
inline constexpr const char* kSystemLineEnd = "\n";
#endif

// The default every read of the table passes.
inline constexpr const char* kDefaultText = "(default)";
inline constexpr int kDefaultNumber = -77;

struct ProfileAnswer
{
    const char* section;
    const char* key;
    std::optional<std::string> text; // UTF-8; none: the default
    int number;
};

struct ProfileCase
{
    const char* name;
    ProfileEncoding encoding;
    std::string text; // the file's text in UTF-8, line ends and all
    std::vector<ProfileAnswer> answers;
    // The line end the file is written back with; null: the system's (a file without one).
    const char* lineEnd;
};
PRINT_ROW_AS_NAME(ProfileCase)

// The files whose answers are the same on every system.
const std::vector<ProfileCase>& ProfileCases();

// Files whose answers are the system's own: Linux reads UTF-8, which keeps every character and
// is cut between characters; Windows reads the ANSI code page, cut byte by byte.
const std::vector<ProfileCase>& SystemProfileCases();

// A file's bytes: the encoding's byte-order mark, then the UTF-8 text in the encoding (the
// system's own for ANSI).
std::string FileBytes(ProfileEncoding encoding, std::string_view utf8Text);

std::string Repeated(std::string_view text, int times);

// UTF-8 text in the program's encoding: UTF-8 on Linux, the ANSI code page on Windows.
std::string ProgramTextOf(std::string_view utf8);

// What the program saves, written into every file of the table.
struct ProfileWrite
{
    const char* section;
    const char* key;
    const char* text; // UTF-8
    int number;       // what GetPrivateProfileInt then reads
};
const std::vector<ProfileWrite>& ProfileWrites();

// The row's answers after the writes: written keys give what was written, the others as before.
std::vector<ProfileAnswer> AnswersAfterWrites(const ProfileCase& row);

// Values the program stores and what a read of them gives back (UTF-8): the value itself, quoted
// where blanks or quotes around it would otherwise be lost.
struct StoredValue
{
    const char* name;
    std::string written;
    std::string read;
};
PRINT_ROW_AS_NAME(StoredValue)
const std::vector<StoredValue>& StoredValues();

// Defaults a caller passes and what a read of a missing key gives back (UTF-8): the default
// without its trailing spaces, cut to the buffer after they are dropped.
struct DefaultText
{
    const char* name;
    std::string given;
    std::string read;
};
PRINT_ROW_AS_NAME(DefaultText)
const std::vector<DefaultText>& DefaultTexts();

// A file, and section/key pairs of it that give the default.
inline constexpr const char* kFileWithoutTheKeys = "[MAIN]\r\nINPUT\r\nUSE_KP=1\r\n";
struct KeyGivingTheDefault
{
    const char* section;
    const char* key;
};
inline constexpr KeyGivingTheDefault kKeysGivingTheDefault[] = {
    {"MAIN", "CURRENCY_IN"}, // a missing key
    {"MAIN", "INPUT"},       // a key without "="
    {"Other", "USE_KP"},     // a missing section
};

// Checks a saved file: the row's byte-order mark, its text readable in the row's encoding, and
// every line ended by the one line end expected (the system's when the row names none).
void ExpectSavedInTheRowsEncodingAndLineEnds(const ProfileCase& row, const std::string& saved);
