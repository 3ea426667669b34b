// The file-backed stream on POSIX descriptors, unbuffered: the bitmap reader asks for large
// pieces and the file's bytes go straight into the caller's memory.
#include "cfile.h"

#include "pathtext.h"
#include "regularfile.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A single descriptor carries the stream's state: Open replaces it, Read, Write and Seek move the
// position the system keeps for it, and Close sets it back to -1. When a system call on the open
// stream fails, errno is mapped to a cause and thrown with the file name, whereas an Open that
// gets no descriptor returns FALSE. Reading, writing and seeking need a successful Open first.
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

FileAccess AccessFor(UINT openFlags)
{
    // modeRead is 0 and cannot be tested as a bit, so reading is what remains when neither write
    // flag is set; with both set, read-write wins.
    if (openFlags & CFile::modeReadWrite)
        return FileAccess::readWrite;
    if (openFlags & CFile::modeWrite)
        return FileAccess::write;
    return FileAccess::read;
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

BOOL CFile::Open(const std::filesystem::path& path, UINT openFlags)
{
    // Closing first keeps a second Open from leaking the old descriptor; if the new file then
    // fails to open, the object stays closed with an empty name.
    Close();
    m_descriptor = OpenRegularFile(path, AccessFor(openFlags), (openFlags & modeCreate) != 0);
    if (m_descriptor < 0)
        return FALSE;
    m_fileName = SystemTextOfPath(path);
    return TRUE;
}

BOOL CFile::Open(const char* fileName, UINT openFlags)
{
    return Open(PathFromSystemText(fileName), openFlags);
}

UINT CFile::Read(void* buffer, UINT count)
{
    auto* bytes = static_cast<char*>(buffer);
    UINT done = 0;
    while (done < count) {
        // The system may deliver less than asked: if 6 of 10 bytes arrive, the next round asks for
        // 4 at bytes + 6. Only a result of 0 means the end.
        const ssize_t got = ::read(m_descriptor, bytes + done, count - done);
        if (got == 0)
            break;
        if (got < 0) {
            // A signal arrived before any byte did; done is unchanged, so the same request is
            // repeated.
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
    // Any value other than current and end counts from the beginning.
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
    // Without the reset, the destructor would close the same number again, which may belong to
    // another file by then.
    m_descriptor = -1;
    m_fileName.clear();
}

void CFile::ThrowLastError(int cause) const
{
    // errno must still be that of the failed call, so nothing that can change it may run between
    // that call and this one.
    throw CFileException(cause, errno, m_fileName);
}
