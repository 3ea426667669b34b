// Writing a packed DIB block out as a BMP file: a 14-byte file header, then the block as it is.
#include "dib.h"

#include "littleendian.h"

#include "platform/cfile.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr DWORD kMaskBytes = 12;
constexpr WORD kFileSignature = 0x4D42; // "BM"

// Keeps a block locked for one write, and unlocks it however the write ends.
class ScopedLock
{
public:
    explicit ScopedLock(HGLOBAL block)
        : m_block(block)
        , m_bytes(static_cast<const BYTE*>(GlobalLock(block)))
    {}
    ~ScopedLock()
    {
        if (m_bytes != nullptr)
            GlobalUnlock(m_block);
    }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

    const BYTE* Bytes() const { return m_bytes; }

private:
    HGLOBAL m_block;
    const BYTE* m_bytes;
};

} // namespace

int _TDIB::WriteBMP(CFile* file, HGLOBAL block)
{
    if (block == nullptr)
        return 10;
    const std::size_t size = GlobalSize(block);
    const ScopedLock lock(block);
    if (lock.Bytes() == nullptr)
        return 10;
    // A block too small for its header reads as one whose missing fields are 0.
    BITMAPINFOHEADER header = {};
    std::memcpy(&header, lock.Bytes(), std::min(size, sizeof header));
    const DWORD colorCount = header.biClrUsed != 0
                                 ? header.biClrUsed
                                 : static_cast<DWORD>(ColorCountFor(header.biBitCount));
    const DWORD bitsOffset = kBitmapFileHeaderSize + kBitmapInfoHeaderSize +
                             (header.biCompression == BI_BITFIELDS ? kMaskBytes : 0) +
                             4 * colorCount;

    BYTE fileHeader[kBitmapFileHeaderSize] = {};
    StoreLE16(fileHeader, kFileSignature);
    StoreLE32(fileHeader + 2, kBitmapFileHeaderSize + static_cast<DWORD>(size));
    StoreLE32(fileHeader + 10, bitsOffset);
    file->Write(fileHeader, sizeof fileHeader);
    try {
        file->Write(lock.Bytes(), static_cast<UINT>(size));
    } catch (const CFileException&) {
        return 9;
    }
    return 0;
}
