// The memory-backed stream.
#include "memfile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

// The caller's bytes count as content from the start, so the length equals the capacity and writes
// can only overwrite them.
CMemFile::CMemFile(BYTE* buffer, UINT size)
    : m_data(buffer)
    , m_capacity(size)
    , m_length(size)
    , m_growable(false)
{}

UINT CMemFile::Read(void* buffer, UINT count)
{
    // Seek may leave the position past the end, where the unsigned difference would wrap; nothing
    // is available then.
    const std::size_t available = m_position < m_length ? m_length - m_position : 0;
    const auto got = static_cast<UINT>(std::min<std::size_t>(count, available));
    if (got > 0)
        std::memcpy(buffer, m_data + m_position, got);
    m_position += got;
    return got;
}

void CMemFile::Write(const void* buffer, UINT count)
{
    const std::size_t writtenEnd = m_position + count;
    if (writtenEnd > m_capacity) {
        if (!m_growable)
            throw CFileException(CFileException::diskFull, ENOSPC, "memory file");
        // Growth at least doubles: at capacity 100, a write ending at 101 makes 200, one ending at
        // 500 makes 500. Resizing may move the bytes, so m_data is taken again.
        m_owned.resize(std::max(writtenEnd, 2 * m_capacity));
        m_data = m_owned.data();
        m_capacity = m_owned.size();
    }
    if (count > 0)
        std::memcpy(m_data + m_position, buffer, count);
    m_position = writtenEnd;
    m_length = std::max(m_length, writtenEnd);
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    const LONGLONG base = from == current ? static_cast<LONGLONG>(m_position)
                          : from == end   ? static_cast<LONGLONG>(m_length)
                                          : 0;
    // A position before the start is refused, one past the end accepted: with base 10, -10 passes
    // and -11 throws.
    if (offset < -base)
        throw CFileException(CFileException::badSeek, EINVAL, "memory file");
    m_position = static_cast<std::size_t>(base + offset);
    return m_position;
}

ULONGLONG CMemFile::GetPosition() const
{
    return m_position;
}

ULONGLONG CMemFile::GetLength() const
{
    return m_length;
}

// Even a stream over a caller's buffer becomes an empty growing one; the caller's bytes stay
// untouched.
void CMemFile::Close()
{
    m_owned.clear();
    m_data = nullptr;
    m_capacity = 0;
    m_length = 0;
    m_position = 0;
    m_growable = true;
}
