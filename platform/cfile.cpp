// The file-backed stream on POSIX descriptors, unbuffered: the bitmap reader asks for large
// pieces and the file's bytes go straight into the caller's memory.
#include "cfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int CauseOf(int osError)
{
    switch (osError) {
    case ENOENT:
    case ENOTDIR:
        return CFileException::fileNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
        return CFileException::accessDenied;
    case ENOSPC:
        return CFileException::diskFull;
    case EIO:
        return CFileException::hardIO;
    default:
        return CFileException::genericException;
    }
}

int OpenFlagsFor(UINT openFlags)
{
    int flags = O_CLOEXEC;
    if (openFlags & CFile::modeReadWrite)
        flags |= O_RDWR;
    else if (openFlags & CFile::modeWrite)
        flags |= O_WRONLY;
    else
        flags |= O_RDONLY;
    if (openFlags & CFile::modeCreate)
        flags |= O_CREAT | O_TRUNC;
    return flags;
}

} // namespace

CFileException::CFileException(int cause, int osError, const std::string& fileName)
    : std::runtime_error(fileName + ": " + std::strerror(osError))
    , m_cause(cause)
    , m_lOsError(osError)
    , m_strFileName(fileName)
{}

CFile::~CFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

BOOL CFile::Open(const char* fileName, UINT openFlags)
{
    Close();
    m_descriptor = ::open(fileName, OpenFlagsFor(openFlags), 0666);
    if (m_descriptor < 0)
        return FALSE;
    // A directory opens for reading on Linux but cannot be read; Windows refuses to open it.
    struct stat status;
    if (::fstat(m_descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
        Close();
        return FALSE;
    }
    m_fileName = fileName;
    return TRUE;
}

UINT CFile::Read(void* buffer, UINT count)
{
    auto* bytes = static_cast<char*>(buffer);
    UINT done = 0;
    while (done < count) {
        const ssize_t got = ::read(m_descriptor, bytes + done, count - done);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ThrowLastError(CauseOf(errno));
        }
        done += static_cast<UINT>(got);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count)
{
    const auto* bytes = static_cast<const char*>(buffer);
    UINT done = 0;
    while (done < count) {
        const ssize_t put = ::write(m_descriptor, bytes + done, count - done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            ThrowLastError(CauseOf(errno));
        }
        done += static_cast<UINT>(put);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    const int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    const off_t position = ::lseek(m_descriptor, offset, whence);
    if (position < 0)
        ThrowLastError(errno == EINVAL ? CFileException::badSeek : CauseOf(errno));
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetPosition() const
{
    const off_t position = ::lseek(m_descriptor, 0, SEEK_CUR);
    if (position < 0)
        ThrowLastError(CauseOf(errno));
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetLength() const
{
    struct stat status;
    if (::fstat(m_descriptor, &status) != 0)
        ThrowLastError(CauseOf(errno));
    return static_cast<ULONGLONG>(status.st_size);
}

void CFile::Close()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    m_fileName.clear();
}

void CFile::ThrowLastError(int cause) const
{
    throw CFileException(cause, errno, m_fileName);
}
