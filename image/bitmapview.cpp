/*
 * Checks the headers of a BMP file in memory and wraps its pixels in an image without decoding
 * them. The checks run from the buffer's length to the header fields to the pixel extent, each
 * making the next reads or sums valid. The first mismatch gives a null image.
 */
#include "bitmapview.h"

#include "littleendian.h"

#include "platform/dibstructs.h"

#include <QtGlobal>

#include <iterator>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN,
              "ARGB32 pixels lie in memory as blue, green, red, alpha on little-endian machines");

namespace {

constexpr std::uint32_t kV4HeaderSize = 108; // the first header with an alpha mask
constexpr std::uint32_t kMasks[] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};

bool HasArgbMasks(const std::uint8_t* info)
{
    for (std::size_t i = 0; i < std::size(kMasks); ++i) {
        if (LoadLE32(info + kBitmapInfoHeaderSize + 4 * i) != kMasks[i])
            return false;
    }
    return true;
}

} // namespace

QImage BitmapView(const std::uint8_t* file, std::size_t size)
{
    // In 64 bits, so that a header size near 2^32 cannot wrap the sum below.
    constexpr std::size_t kFileHeaderSize = kBitmapFileHeaderSize;
    // At least 14 + 108 = 122 bytes must be present, which covers each header field and mask read
    // below.
    if (size < kFileHeaderSize + kV4HeaderSize || file[0] != 'B' || file[1] != 'M')
        return {};
    const std::uint8_t* info = file + kFileHeaderSize;
    const std::uint32_t infoSize = LoadLE32(info);
    const std::uint32_t offset = LoadLE32(file + 10);
    // The smallest header ends at byte 122, so the lowest offset accepted is 124. Keeping the
    // offset within size also stops size - offset from wrapping below.
    if (infoSize < kV4HeaderSize || offset < kFileHeaderSize + infoSize || offset > size ||
        offset % 4 != 0)
        return {};
    if (LoadLE16(info + 12) != 1 || LoadLE16(info + 14) != 32 ||
        LoadLE32(info + 16) != BI_BITFIELDS || !HasArgbMasks(info))
        return {};
    // A negative height marks the top row first; the most negative one has no positive twin.
    const auto width = static_cast<std::int32_t>(LoadLE32(info + 4));
    const auto height = static_cast<std::int32_t>(LoadLE32(info + 8));
    if (width <= 0 || height >= 0 || height == INT32_MIN)
        return {};
    const auto rows = static_cast<std::uint64_t>(-static_cast<std::int64_t>(height));
    const std::uint64_t bytesPerLine = static_cast<std::uint64_t>(width) * 4;
    // Both factors stay below 2^31, so width * 4 * rows fits in 64 bits.
    if (bytesPerLine * rows > size - offset)
        return {};
    const std::uint8_t* pixels = file + offset;
    const QImage view(pixels, width, static_cast<int>(rows), static_cast<qsizetype>(bytesPerLine),
                      QImage::Format_ARGB32);
    // A multiple-of-4 offset aligns the pixels only if the buffer itself is aligned, so the
    // address is tested too.
    if (reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) != 0)
        return view.copy();
    return view;
}
