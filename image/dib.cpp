// Taking over a packed DIB block, and the row stride of the picture held.
#include "dib.h"

#include "dibsizes.h"

namespace {

constexpr std::size_t kMaskBytes = 12;

} // namespace

_TDIB::_TDIB(HGLOBAL block)
{
    m_hBlock = block;
    if (block == nullptr)
        return;
    auto* start = static_cast<BYTE*>(GlobalLock(block));
    if (start == nullptr) {
        m_hBlock = nullptr;
        return;
    }
    m_info = reinterpret_cast<BITMAPINFO*>(start);
    const std::size_t blockBytes = GlobalSize(block);
    const BITMAPINFOHEADER& header = m_info->bmiHeader;
    if (blockBytes < sizeof header || header.biSize != kBitmapInfoHeaderSize) {
        Free();
        return;
    }
    m_width = header.biWidth;
    m_height = header.biHeight;
    m_bitCount = header.biBitCount;
    m_hasMasks = header.biCompression == BI_BITFIELDS;
    BYTE* colorTable = start + kBitmapInfoHeaderSize;
    if (m_hasMasks) {
        m_masks = reinterpret_cast<DWORD*>(colorTable);
        colorTable += kMaskBytes;
    }
    // A count beyond the int range turns negative, which UpdateSizes rejects.
    m_colorCount = header.biClrUsed != 0 ? static_cast<int>(header.biClrUsed)
                                         : ColorCountFor(header.biBitCount);
    UpdateSizes();
    // Drawing reads the whole described layout, so it has to lie inside the block.
    if (m_blockSize == 0 || m_blockSize > blockBytes) {
        Free();
        Init();
        return;
    }
    m_colors = m_colorCount != 0 ? reinterpret_cast<RGBQUAD*>(colorTable) : nullptr;
    m_bits = colorTable + m_colorTableSize;
}

int _TDIB::RowBytes() const
{
    const auto sizes = ComputeDibSizes(m_bitCount, m_width, 1, 0, false);
    return sizes ? static_cast<int>(sizes->rowBytes) : 0;
}

bool _TDIB::TakesInfoPath() const
{
    return m_isInfo40 || m_headerKind == 2;
}
