// A stream in memory with the file stream's interface: either a growing buffer of its own, or a
// caller's buffer of fixed size, whose bytes can be read and overwritten but not extended.
#pragma once

#include "cfile.h"

#include <cstddef>
#include <vector>

class CMemFile : public CFile
{
public:
    // An empty stream that grows as it is written.
    CMemFile() = default;
    // A stream over the caller's size bytes, which must outlive it; writing past its end throws.
    CMemFile(BYTE* buffer, UINT size);

    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;
    ULONGLONG GetLength() const override;
    void Close() override;

private:
    std::vector<BYTE> m_owned;
    BYTE* m_data = nullptr;
    std::size_t m_capacity = 0;
    std::size_t m_length = 0;
    std::size_t m_position = 0;
    bool m_growable = true;
};
