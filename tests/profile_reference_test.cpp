// The profile reader and writer against the Windows profile functions in the same process: every
// file of the table read by both, the program's settings written by both, and each written file
// read back by both. Windows answers each row's stated answers, so the unit tests that hold the
// reader to them on Linux hold it to Windows.
#include "profilecases.h"

#include "platform/privateprofile.h"
#include "tests/fixtures/tempdir.h"

#include "rowname.h"

#include <gtest/gtest.h>

#include <string>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

// GetPrivateProfileString as the program's framework calls it.
constexpr DWORD kBufferSize = 4096;

struct Reading
{
    std::string text;
    int number;
    bool operator==(const Reading& other) const
    {
        return text == other.text && number == other.number;
    }
};

void PrintTo(const Reading& reading, std::ostream* out)
{
    *out << testing::PrintToString(reading.text.substr(0, 80))
         << (reading.text.size() > 80 ? "... (" + std::to_string(reading.text.size()) + " bytes)"
                                      : "")
         << ", " << reading.number;
}

Reading WindowsReading(const std::filesystem::path& file, const std::string& section,
                       const std::string& key, const std::string& defaultText = kDefaultText)
{
    const std::string path = file.string();
    std::string text(kBufferSize, '\0');
    text.resize(GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultText.c_str(),
                                         text.data(), kBufferSize, path.c_str()));
    return {text, static_cast<int>(GetPrivateProfileIntA(section.c_str(), key.c_str(),
                                                         kDefaultNumber, path.c_str()))};
}

Reading OurReading(const std::filesystem::path& file, const std::string& section,
                   const std::string& key)
{
    const PrivateProfile profile(file);
    return {profile.GetString(section, key, kDefaultText),
            profile.GetInt(section, key, kDefaultNumber)};
}

Reading Stated(const ProfileAnswer& answer)
{
    return {ProgramTextOf(answer.text.value_or(kDefaultText)), answer.number};
}

// Both readers give the stated answers for the file.
void ExpectAnswers(const std::filesystem::path& file, const std::vector<ProfileAnswer>& answers)
{
    for (const ProfileAnswer& answer : answers) {
        SCOPED_TRACE(file.filename().string() + " " + answer.section + "/" + answer.key);
        const std::string section = ProgramTextOf(answer.section);
        const std::string key = ProgramTextOf(answer.key);
        const Reading windows = WindowsReading(file, section, key);
        EXPECT_EQ(OurReading(file, section, key), windows);
        EXPECT_EQ(windows, Stated(answer)) << "the table's answer";
    }
}

class ProfileReference : public testing::TestWithParam<ProfileCase>
{};

TEST_P(ProfileReference, ReadAsWindowsReadsIt)
{
    TempDir dir;
    WriteFile(dir / "file.ini", FileBytes(GetParam().encoding, GetParam().text));
    ExpectAnswers(dir / "file.ini", GetParam().answers);
}

TEST_P(ProfileReference, WrittenFilesReadTheSameByBoth)
{
    TempDir dir;
    const std::filesystem::path ours = dir / "ours.ini";
    const std::filesystem::path windows = dir / "windows.ini";
    WriteFile(ours, FileBytes(GetParam().encoding, GetParam().text));
    WriteFile(windows, FileBytes(GetParam().encoding, GetParam().text));
    PrivateProfile profile(ours);
    for (const ProfileWrite& write : ProfileWrites()) {
        const std::string text = ProgramTextOf(write.text);
        profile.WriteString(write.section, write.key, text);
        ASSERT_TRUE(WritePrivateProfileStringA(write.section, write.key, text.c_str(),
                                               windows.string().c_str()));
    }
    ASSERT_TRUE(profile.Save());
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, windows.string().c_str());
    ExpectSavedInTheRowsEncodingAndLineEnds(GetParam(), ReadFile(ours));
    ExpectAnswers(ours, AnswersAfterWrites(GetParam()));
    ExpectAnswers(windows, AnswersAfterWrites(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Files, ProfileReference, testing::ValuesIn(ProfileCases()), RowName());

INSTANTIATE_TEST_SUITE_P(InTheSystemsEncoding, ProfileReference,
                         testing::ValuesIn(SystemProfileCases()), RowName());

class StoredValueReference : public testing::TestWithParam<StoredValue>
{};

// The program keeps what Windows's own writer would lose (blanks and quotes around a value), in a
// form that Windows reads back as written.
TEST_P(StoredValueReference, WindowsReadsTheValueBackAsWritten)
{
    for (const std::string& file : {std::string(), std::string("\xFF\xFE")}) {
        SCOPED_TRACE(file.empty() ? "new file" : "Unicode file");
        TempDir dir;
        WriteFile(dir / "p.ini", file);
        PrivateProfile profile(dir / "p.ini");
        profile.WriteString("MAIN", "INPUT", ProgramTextOf(GetParam().written));
        ASSERT_TRUE(profile.Save());
        EXPECT_EQ(WindowsReading(dir / "p.ini", "MAIN", "INPUT").text,
                  ProgramTextOf(GetParam().read));
    }
}

INSTANTIATE_TEST_SUITE_P(Values, StoredValueReference, testing::ValuesIn(StoredValues()),
                         RowName());

class DefaultReference : public testing::TestWithParam<DefaultText>
{};

// From a file without the key and from a missing file.
TEST_P(DefaultReference, GivenBackAsWindowsGivesIt)
{
    TempDir dir;
    WriteFile(dir / "p.ini", kFileWithoutTheKeys);
    const std::string given = ProgramTextOf(GetParam().given);
    for (const std::filesystem::path& file : {dir / "p.ini", dir / "missing.ini"}) {
        for (const auto& [section, key] : kKeysGivingTheDefault) {
            SCOPED_TRACE(file.filename().string() + " " + section + "/" + key);
            const std::string windows = WindowsReading(file, section, key, given).text;
            EXPECT_EQ(PrivateProfile(file).GetString(section, key, given), windows);
            EXPECT_EQ(windows, ProgramTextOf(GetParam().read)) << "the table's answer";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Defaults, DefaultReference, testing::ValuesIn(DefaultTexts()), RowName());

// Where Wine departs from the documented functions: a quoted value is documented to come back
// without its quotes, so one that then just fills the buffer comes back whole; Wine drops its last
// character (also from the 30-character buffer of GetPrivateProfileInt). The reader follows the
// documentation; this test shows that the difference is still there.
TEST(WineDiffersFromTheDocumentation, QuotedValueThatJustFillsTheBuffer)
{
    TempDir dir;
    WriteFile(dir / "p.ini", "[MAIN]\r\nINPUT=\"" + std::string(4095, 'c') + "\"\r\nUSE_KP=\"" +
                                 std::string(27, '0') + "12\"\r\n");
    EXPECT_EQ(WindowsReading(dir / "p.ini", "MAIN", "INPUT").text, std::string(4094, 'c'));
    EXPECT_EQ(OurReading(dir / "p.ini", "MAIN", "INPUT").text, std::string(4095, 'c'));
    EXPECT_EQ(WindowsReading(dir / "p.ini", "MAIN", "USE_KP").number, 1);
    EXPECT_EQ(OurReading(dir / "p.ini", "MAIN", "USE_KP").number, 12);
}

// The documented stripping of a default's trailing blanks leaves nothing of a default of only
// spaces; Wine keeps one space. The reader follows the documentation.
TEST(WineDiffersFromTheDocumentation, DefaultOfOnlySpaces)
{
    TempDir dir;
    WriteFile(dir / "p.ini", kFileWithoutTheKeys);
    EXPECT_EQ(WindowsReading(dir / "p.ini", "MAIN", "CURRENCY_IN", "   ").text, " ");
    EXPECT_EQ(PrivateProfile(dir / "p.ini").GetString("MAIN", "CURRENCY_IN", "   "), "");
}

} // namespace
