// The compressed pixel data of a run-length coded bitmap, read from the stream in 16 KiB pieces
// rather than byte by byte.
#pragma once

#include "platform/windowstypes.h"

#include <cstddef>
#include <memory>

class CFile;

class RleByteSource
{
public:
    explicit RleByteSource(CFile* file);

    // The next byte; false at the end of the data.
    bool Next(BYTE& byte)
    {
        if (m_next == m_end && !Refill())
            return false;
        byte = *m_next++;
        return true;
    }
    // The next two bytes (a code, or the two bytes of a jump); false at the end of the data.
    bool NextPair(BYTE& first, BYTE& second) { return Next(first) && Next(second); }
    // Copies the next count bytes, or passes over them when destination is null; returns how
    // many came, fewer than count when the data ends first.
    std::size_t Copy(BYTE* destination, std::size_t count);
    bool Take(BYTE* destination, std::size_t count) { return Copy(destination, count) == count; }
    bool Skip(std::size_t count) { return Take(nullptr, count); }

    // The bytes already in the buffer, for a reader that takes them without a call per byte;
    // it hands back how far it got with Consumed.
    const BYTE* Buffered() const { return m_next; }
    std::size_t BufferedCount() const { return static_cast<std::size_t>(m_end - m_next); }
    void Consumed(const BYTE* upTo) { m_next = upTo; }

private:
    bool Refill();

    CFile* m_file;
    std::unique_ptr<BYTE[]> m_buffer;
    const BYTE* m_next = nullptr;
    const BYTE* m_end = nullptr;
};
