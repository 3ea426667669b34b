// A snapshot of facts about the program and the machine, gathered afresh by each construction:
// the program directory, the screen, the application, the system directories and the regional
// separators. Built on the stack wherever the program directory is needed.
#pragma once

#include "filenames.h"

#include "platform/windowstypes.h"

#include <filesystem>
#include <string>

class QCoreApplication;

class c_SystemInfo
{
public:
    c_SystemInfo();

    // Ends in the separator.
    std::filesystem::path m_programDirectory;
    int m_screenWidth;
    int m_screenHeight;
    int m_colorDepth;
    // The application object, or null when there is none.
    QCoreApplication* m_hInstance;
    std::string m_strSystemDirectory;
    // Ends in exactly one separator; empty when it cannot be obtained.
    std::string m_strWindowsDirectory;
    // The program directory as text in the system's encoding.
    std::string m_strProgramDirectory;
    BOOL m_bSystemDirectory;
    // One character each, UTF-8 encoded.
    std::string m_strDateSeparator;
    std::string m_strDecimalSeparator;
    std::string m_strTimeSeparator;
};
