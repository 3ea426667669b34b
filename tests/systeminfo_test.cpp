// The system-information snapshot over a temporary program directory: the program's and the
// system's directories, and no screen facts without a display.
#include "platform/pathtext.h"
#include "platform/profilelocation.h"
#include "support/systeminfo.h"
#include "tests/fixtures/programdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The snapshot reads its directories while it is constructed, from the temporary program directory
// and the overridden profile path. Both must therefore be set up first.
TEST(SystemInfo, GathersTheProgramDirectoryAndTheDirectories)
{
    const ProgramDir programDir;
    OverrideProfileFilePath(programDir / "config" / "dornavel.INI");
    const c_SystemInfo info;
    // Cleared before the checks, which read only the stored members, so that no later test
    // inherits this path.
    OverrideProfileFilePath({});
    EXPECT_EQ(info.m_programDirectory, programDir.Path() / "");
    EXPECT_EQ(info.m_strProgramDirectory, SystemTextOfPath(info.m_programDirectory));
#ifdef _WIN32
    // The system's own directories, the system directory inside the Windows directory.
    ASSERT_FALSE(info.m_strWindowsDirectory.empty());
    // Safe to read only after the assertion above, since back() needs a non-empty string.
    EXPECT_EQ(info.m_strWindowsDirectory.back(), kDirectorySeparator);
    EXPECT_TRUE(std::filesystem::is_directory(info.m_strWindowsDirectory));
    EXPECT_EQ(info.m_bSystemDirectory, TRUE);
    EXPECT_TRUE(std::filesystem::is_directory(info.m_strSystemDirectory));
    EXPECT_EQ(info.m_strSystemDirectory.rfind(info.m_strWindowsDirectory, 0), 0u)
        << info.m_strSystemDirectory;
#else
    // The folder is taken from the profile file's path; there is no system directory to report, so
    // its text is empty and its flag FALSE.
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
    // One folder name of 300 letters overruns the buffer; the member must then stay empty instead
    // of holding a shortened path.
    OverrideProfileFilePath("/" + std::string(300, 'c') + "/dornavel.INI");
    const c_SystemInfo info;
    OverrideProfileFilePath({});
    EXPECT_EQ(info.m_strWindowsDirectory, "");
}
#endif

} // namespace
