// The bitmap object's block handling and the reading of a whole picture.
#include "bitmapbase.h"

#include "dibsizes.h"
#include "littleendian.h"
#include "picturelimit.h"
#include "streamfields.h"

#include "platform/cfile.h"

namespace {

constexpr LONG kDefaultPelsPerMeter = 2953; // 75 dots per inch
constexpr int kMaskCount = 3;

} // namespace

TBitmap_Base::TBitmap_Base()
{
    Init();
}

TBitmap_Base::~TBitmap_Base()
{
    Free();
}

// This only forgets the handle, so a block still held must go through Free first, as in Read;
// otherwise nothing could unlock or release it.
void TBitmap_Base::Init()
{
    m_colorCount = 0;
    m_width = 0;
    m_height = 0;
    m_bitCount = 0;
    m_headerSize = kBitmapInfoHeaderSize;
    m_imageSize = 0;
    m_colorTableSize = 0;
    m_blockSize = 0;
    m_xPelsPerMeter = 0;
    m_yPelsPerMeter = 0;
    m_masks = nullptr;
    m_hasMasks = FALSE;
    m_bits = nullptr;
    m_colors = nullptr;
    m_hBlock = nullptr;
    m_info = nullptr;
}

// The mask, colour and pixel pointers lead into the block, so they are cleared together with it.
// The width, height and other description fields keep their values. A second call finds a null
// handle and releases nothing.
void TBitmap_Base::Free()
{
    if (m_hBlock != nullptr) {
        GlobalUnlock(m_hBlock);
        GlobalFree(m_hBlock);
    }
    m_hBlock = nullptr;
    m_info = nullptr;
    m_masks = nullptr;
    m_colors = nullptr;
    m_bits = nullptr;
}

// The header is written in its 40-byte form whatever m_headerSize says, because Read lays out its
// block that way.
void TBitmap_Base::FillInfoHeader(BITMAPINFOHEADER* header) const
{
    header->biSize = kBitmapInfoHeaderSize;
    header->biWidth = m_width;
    header->biHeight = m_height;
    header->biPlanes = 1;
    header->biBitCount = static_cast<WORD>(m_bitCount);
    header->biCompression = m_hasMasks ? BI_BITFIELDS : BI_RGB;
    header->biSizeImage = m_imageSize;
    header->biXPelsPerMeter = m_xPelsPerMeter != 0 ? m_xPelsPerMeter : kDefaultPelsPerMeter;
    header->biYPelsPerMeter = m_yPelsPerMeter != 0 ? m_yPelsPerMeter : kDefaultPelsPerMeter;
    header->biClrUsed = static_cast<DWORD>(m_colorCount);
    header->biClrImportant = 0;
}

void TBitmap_Base::UpdateSizes()
{
    const auto sizes = ComputeDibSizes(m_bitCount, m_width, m_height, m_colorCount, m_hasMasks);
    m_imageSize = sizes ? sizes->imageSize : 0;
    m_colorTableSize = sizes ? sizes->colorTableSize : 0;
    m_blockSize = sizes ? sizes->blockSize : 0;
}

int TBitmap_Base::ColorCountFor(WORD bitCount)
{
    switch (bitCount) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

int TBitmap_Base::Load(const char* path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead))
        return 8;
    return Read(&file, nullptr);
}

bool TBitmap_Base::FitsTheLimits() const
{
    // A block size of 0 marks a picture no block can hold (UpdateSizes); a colour table longer
    // than the largest picture would cost more than any picture may.
    return m_blockSize != 0 &&
           WithinPixelLimit(static_cast<std::uint64_t>(m_width),
                            static_cast<std::uint64_t>(m_height)) &&
           static_cast<std::uint64_t>(m_colorCount) <= kPicturePixelLimit;
}

int TBitmap_Base::Read(CFile* file, const char* options)
{
    Free();
    Init();
    // ReadHeader has to leave the sizes up to date: Init set m_blockSize to 0, and if it stays 0
    // the check below ends the reading with result 1.
    if (const int result = ReadHeader(file, options))
        return result;
    if (!FitsTheLimits())
        return 1;
    // Zero-filled, so that whatever the stream does not supply reads as 0 and never as old heap
    // contents.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, m_blockSize);
    if (block == nullptr)
        return 1;
    auto* start = static_cast<BYTE*>(GlobalLock(block));
    // m_hBlock is set only after the lock has succeeded, because Free unlocks what it releases; a
    // failed lock therefore frees the local handle here.
    if (start == nullptr) {
        GlobalFree(block);
        return 1;
    }
    m_hBlock = block;
    m_info = reinterpret_cast<BITMAPINFO*>(start);
    FillInfoHeader(&m_info->bmiHeader);

    BYTE* colorTable = start + kBitmapInfoHeaderSize;
    if (m_hasMasks) {
        m_masks = reinterpret_cast<DWORD*>(colorTable);
        BYTE maskBytes[kMaskCount * sizeof(DWORD)];
        ReadZeroFilled(file, maskBytes, sizeof maskBytes);
        for (int i = 0; i < kMaskCount; ++i)
            m_masks[i] = LoadLE32(maskBytes + 4 * i);
        colorTable += sizeof maskBytes;
    }
    m_colors = m_colorCount != 0 ? reinterpret_cast<RGBQUAD*>(colorTable) : nullptr;
    // With an m_colorTableSize of 1024 the pixels start at byte 40 + 1024 = 1064, or at 1076 when
    // the 12 bytes of masks come first.
    m_bits = colorTable + m_colorTableSize;

    // The bit depth decides here, not m_colorCount: a 24-bit picture with a colour count has a
    // non-null m_colors, yet this step is skipped. A result code from here on leaves the block
    // held until the next Read, Free or the destructor.
    if (ColorCountFor(static_cast<WORD>(m_bitCount)) != 0) {
        if (const int result = ReadColorTable(file, m_colors))
            return result;
    }
    return ReadBits(file, m_bits);
}
