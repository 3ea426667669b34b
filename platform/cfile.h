// Byte streams as the bitmap operations use them: a file opened by path, read, written and
// positioned. Read returns how many bytes arrived; every failure of the system throws
// CFileException. CMemFile (memfile.h) keeps the same interface in memory.
#pragma once

#include "windowstypes.h"

#include <filesystem>
#include <stdexcept>
#include <string>

class CFileException : public std::runtime_error
{
public:
    enum Cause
    {
        none,
        genericException,
        fileNotFound,
        accessDenied,
        badSeek,
        hardIO,
        diskFull,
    };

    CFileException(int cause, int osError, const std::string& fileName);

    int m_cause;
    int m_lOsError;
    std::string m_strFileName;
};

class CFile
{
public:
    enum OpenFlags : UINT
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        modeCreate = 0x1000,
    };
    enum SeekPosition : UINT
    {
        begin = 0,
        current = 1,
        end = 2,
    };

    CFile() = default;
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Opens the file; FALSE when it cannot be opened or is no regular file (a directory, a FIFO,
    // a device). A name as text is in the system's encoding.
    BOOL Open(const std::filesystem::path& path, UINT openFlags);
    BOOL Open(const char* fileName, UINT openFlags);

    // Reads up to count bytes; fewer only at the end of the stream.
    virtual UINT Read(void* buffer, UINT count);
    // Writes all count bytes or throws.
    virtual void Write(const void* buffer, UINT count);
    // Moves to offset from the beginning, the current position or the end; a position before
    // the beginning throws. Returns the new position.
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void Close();

private:
    [[noreturn]] void ThrowLastError(int cause) const;

    int m_descriptor = -1;
    std::string m_fileName;
};
