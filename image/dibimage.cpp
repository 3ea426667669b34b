// Wrapping or converting a packed DIB's pixels for painting.
#include "dibimage.h"

#include "dib.h"
#include "littleendian.h"

#include <QList>

#include <algorithm>

namespace {

constexpr DWORD kRed32 = 0x00FF0000;
constexpr DWORD kGreen32 = 0x0000FF00;
constexpr DWORD kBlue32 = 0x000000FF;
// 16-bit pixels without masks are 5-5-5.
constexpr DWORD kDefaultMasks16[] = {0x7C00, 0x03E0, 0x001F};
constexpr QRgb kMissingColor = 0xFF000000;

// A table with an entry for every index the depth can hold, so that no pixel can index past
// it; entries the block does not have are black.
QList<QRgb> FullColorTable(const _TDIB& dib, int entries)
{
    QList<QRgb> table(entries, kMissingColor);
    const int present = dib.m_colors != nullptr ? std::min(dib.m_colorCount, entries) : 0;
    for (int i = 0; i < present; ++i) {
        const RGBQUAD& color = dib.m_colors[i];
        table[i] = qRgb(color.rgbRed, color.rgbGreen, color.rgbBlue);
    }
    return table;
}

QImage InPlace(const _TDIB& dib, QImage::Format format)
{
    return QImage(dib.m_bits, dib.m_width, dib.m_height, dib.RowBytes(), format);
}

QImage Unpack4Bit(const _TDIB& dib)
{
    QImage image(dib.m_width, dib.m_height, QImage::Format_Indexed8);
    const BYTE* row = dib.m_bits;
    for (int y = 0; y < dib.m_height; ++y, row += dib.RowBytes()) {
        uchar* out = image.scanLine(y);
        for (int x = 0; x < dib.m_width; ++x)
            out[x] = (x & 1) ? row[x / 2] & 0x0F : row[x / 2] >> 4;
    }
    image.setColorTable(FullColorTable(dib, 16));
    return image;
}

// One colour channel scaled to 0..255. Any mask works: an empty one gives 0, and the arithmetic
// is wide enough for a mask of all ones.
int Channel(DWORD pixel, DWORD mask)
{
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0)
        ++shift;
    const std::uint64_t largest = mask >> shift;
    const std::uint64_t value = (pixel & mask) >> shift;
    return static_cast<int>(value * 255 / largest);
}

QImage ConvertMasked(const _TDIB& dib, const DWORD* masks)
{
    QImage image(dib.m_width, dib.m_height, QImage::Format_RGB32);
    const int bytesPerPixel = dib.m_bitCount / 8;
    const BYTE* row = dib.m_bits;
    for (int y = 0; y < dib.m_height; ++y, row += dib.RowBytes()) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < dib.m_width; ++x) {
            const BYTE* at = row + x * bytesPerPixel;
            const DWORD pixel = bytesPerPixel == 2 ? LoadLE16(at) : LoadLE32(at);
            out[x] =
                qRgb(Channel(pixel, masks[0]), Channel(pixel, masks[1]), Channel(pixel, masks[2]));
        }
    }
    return image;
}

bool HasUsualMasks32(const DWORD* masks)
{
    return masks == nullptr || (masks[0] == kRed32 && masks[1] == kGreen32 && masks[2] == kBlue32);
}

} // namespace

QImage DibImage(const _TDIB& dib)
{
    if (dib.m_hBlock == nullptr || dib.m_width <= 0 || dib.m_height <= 0)
        return {};
    switch (dib.m_bitCount) {
    case 1: {
        QImage image = InPlace(dib, QImage::Format_Mono);
        image.setColorTable(FullColorTable(dib, 2));
        return image;
    }
    case 4:
        return Unpack4Bit(dib);
    case 8: {
        QImage image = InPlace(dib, QImage::Format_Indexed8);
        image.setColorTable(FullColorTable(dib, 256));
        return image;
    }
    case 16:
        return ConvertMasked(dib, dib.m_masks != nullptr ? dib.m_masks : kDefaultMasks16);
    case 24:
        return InPlace(dib, QImage::Format_BGR888);
    case 32:
        return HasUsualMasks32(dib.m_masks) ? InPlace(dib, QImage::Format_RGB32)
                                            : ConvertMasked(dib, dib.m_masks);
    default:
        return {};
    }
}
