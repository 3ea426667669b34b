// Reading a BMP's colour table and pixel data into the object's block.
#include "dib.h"

#include "rlebytesource.h"
#include "rledecoding.h"

#include "platform/cfile.h"

#include <utility>
#include <vector>

namespace {

// With the 14-byte file header this is 26 bytes past m_fileHeaderPos.
constexpr LONGLONG kCoreColorTablePos = LONGLONG{kBitmapFileHeaderSize} + 12;
constexpr std::size_t kCoreEntryBytes = 3;

void InvertBits(BYTE* bits, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        bits[i] = static_cast<BYTE>(~bits[i]);
}

} // namespace

// Seeks from the start of the file, as ReadBits does, so neither depends on where the other left
// the file position. Deeper formats return 0 with colors untouched.
int _TDIB::ReadColorTable(CFile* file, RGBQUAD* colors)
{
    if (m_bitCount == 16 || m_bitCount == 24 || m_bitCount == 32)
        return 0;
    // The room the block has for the table, whatever the description claims.
    const std::size_t entries = m_colorTableSize / sizeof(RGBQUAD);
    if (TakesInfoPath()) {
        file->Seek(LONGLONG{m_fileHeaderPos} + kBitmapFileHeaderSize + m_headerSize, CFile::begin);
        file->Read(colors, m_colorTableSize);
    } else {
        file->Seek(LONGLONG{m_fileHeaderPos} + kCoreColorTablePos, CFile::begin);
        // Three bytes per entry in the file become four in the block: a 1024-byte table has 256
        // entries, read from 768 bytes.
        std::vector<BYTE> triples(entries * kCoreEntryBytes);
        file->Read(triples.data(), static_cast<UINT>(triples.size()));
        for (std::size_t i = 0; i < entries; ++i) {
            const BYTE* triple = &triples[i * kCoreEntryBytes];
            colors[i] = RGBQUAD{triple[0], triple[1], triple[2], 0};
        }
    }
    // Swapping the two colours inverts a 1-bit picture without touching its pixels.
    if (m_bitCount == 1 && m_invertColors && entries >= 2)
        std::swap(colors[0], colors[1]);
    return 0;
}

// Returns 0 on success, 7 when uncompressed pixels end early and 15 for an unknown compression.
int _TDIB::ReadBits(CFile* file, BYTE* bits)
{
    file->Seek(m_bitsOffset, CFile::begin);
    if (!TakesInfoPath()) {
        file->Read(bits, m_imageSize);
    } else {
        switch (m_compression) {
        case BI_RGB:
        case BI_BITFIELDS:
            if (file->Read(bits, m_imageSize) < m_imageSize)
                return 7;
            break;
        case BI_RLE8: {
            RleByteSource source(file);
            // One byte per pixel, rounded up to a multiple of 4: a width of 5 gives (5 + 3) / 4 *
            // 4 = 8.
            const std::size_t rowLength = (static_cast<std::size_t>(m_width) + 3) / 4 * 4;
            DecodeRle8(source, bits, m_imageSize, rowLength, static_cast<std::size_t>(m_height));
            break;
        }
        case BI_RLE4: {
            RleByteSource source(file);
            DecodeRle4(source, bits, m_imageSize, static_cast<std::size_t>(RowBytes()));
            break;
        }
        default:
            return 15;
        }
    }
    // Must follow decoding, since flipping RLE data would corrupt its run counts. Row padding is
    // flipped too.
    if (m_invertBits)
        InvertBits(bits, m_imageSize);
    return 0;
}
