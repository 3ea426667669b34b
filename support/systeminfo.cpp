// Every field is gathered in the constructor; a directory that cannot be obtained stays empty.
#include "systeminfo.h"

#include "platform/devicecaps.h"
#include "platform/pathtext.h"
#include "platform/regionalsettings.h"
#include "platform/systemdirectories.h"

#include <QCoreApplication>

namespace {

// The buffer the directory queries are given.
constexpr UINT kDirectoryBufferSize = 256;

// The directory a query wrote, or an empty text when it reported none or more than fits.
std::string QueriedDirectory(UINT (*query)(char*, UINT), BOOL* obtained = nullptr)
{
    char buffer[kDirectoryBufferSize];
    const UINT length = query(buffer, kDirectoryBufferSize);
    if (obtained)
        *obtained = length != 0 ? TRUE : FALSE;
    return length > 0 && length < kDirectoryBufferSize ? std::string(buffer, length)
                                                       : std::string();
}

} // namespace

c_SystemInfo::c_SystemInfo()
    : m_strDateSeparator(LocaleDateSeparator())
    , m_strDecimalSeparator(LocaleDecimalSeparator())
    , m_strTimeSeparator(LocaleTimeSeparator())
{
    m_hInstance = QCoreApplication::instance();
    m_programDirectory = GetModuleDirectory();
    m_strProgramDirectory = SystemTextOfPath(m_programDirectory);
    m_screenWidth = GetScreenDeviceCaps(HORZRES);
    m_screenHeight = GetScreenDeviceCaps(VERTRES);
    m_colorDepth = GetScreenDeviceCaps(BITSPIXEL) * GetScreenDeviceCaps(PLANES);
    m_strSystemDirectory = QueriedDirectory(GetSystemDirectoryA, &m_bSystemDirectory);
    m_strWindowsDirectory = QueriedDirectory(GetWindowsDirectoryA);
    AppendBackslash(m_strWindowsDirectory);
}
