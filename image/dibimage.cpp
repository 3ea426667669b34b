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
    // The toolkit refuses images beyond its own limits; there is nothing to write into then.
    if (image.isNull())
        return image;
    const BYTE* row = dib.m_bits;
    for (int y = 0; y < dib.m_height; ++y, row += dib.RowBytes()) {
        uchar* out = image.scanLine(y);
        for (int x = 0; x < dib.m_width; ++x)
            out[x] = (x & 1) ? row[x / 2] & 0x0F : row[x / 2] >> 4;
    }
    image.setColorTable(FullColorTable(dib, 16));
    return image;
}

// One colour channel scaled to 0..255: a field of 8 bits or more gives its top 8 bits, a narrower
// one is repeated from its high bits down, so that a full field is 255 whatever its width. The
// field reaches from the mask's lowest to its highest set bit; an empty mask gives 0.
int Channel(DWORD pixel, DWORD mask)
{
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0)
        ++shift;
    int width = 0;
    while (width < 32 - shift && (mask >> shift >> width) != 0)
        ++width;
    const DWORD value = (pixel & mask) >> shift;
    if (width >= 8)
        return static_cast<int>(value >> (width - 8));
    int result = 0;
    int bits = 0;
    for (; bits < 8; bits += width)
        result = result << width | static_cast<int>(value);
    return result >> (bits - 8);
}

QImage ConvertMasked(const _TDIB& dib, const DWORD* masks)
{
    QImage image(dib.m_width, dib.m_height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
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
