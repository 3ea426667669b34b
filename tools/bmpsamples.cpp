// Building the test BMP files.
#include "bmpsamples.h"

#include <cstdlib>
#include <utility>

// Fills BmpFile values for BuildBmp to serialise. PlainBmp and RunLengthBmp both take their
// colours from GreyPalette; PlainBmp computes its pixel bytes with PatternBytes, while
// RunLengthBmp stores the caller's codes unchecked.
std::vector<std::uint32_t> GreyPalette(int n)
{
    std::vector<std::uint32_t> palette;
    for (int i = 0; i < n; ++i) {
        // Four entries give levels 0, 85, 170 and 255; a single entry is black, which avoids
        // dividing by zero.
        const auto level = static_cast<std::uint32_t>(n > 1 ? i * 255 / (n - 1) : 0);
        palette.push_back(level << 16 | level << 8 | level);
    }
    return palette;
}

std::string PatternBytes(std::size_t count, std::uint8_t seed)
{
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i)
        bytes += static_cast<char>(seed + i * 7);
    return bytes;
}

BmpFile PlainBmp(int width, int height, std::uint16_t bitCount, std::uint32_t headerSize)
{
    BmpFile bmp;
    bmp.headerSize = headerSize;
    bmp.width = width;
    bmp.height = height;
    bmp.bitCount = bitCount;
    if (bitCount <= 8)
        bmp.palette = GreyPalette(1 << bitCount);
    // Rows are padded to whole 4-byte units: 9 pixels of 4 bits are 36 bits, so 8 bytes.
    const std::size_t stride =
        (std::size_t{bitCount} * static_cast<std::size_t>(width) + 31) / 32 * 4;
    // A negative height, meaning rows stored top-down, still needs a positive row count.
    bmp.pixels = PatternBytes(stride * static_cast<std::size_t>(std::abs(height)));
    return bmp;
}

BmpFile RunLengthBmp(int width, int height, std::uint16_t bitCount, std::string codes)
{
    BmpFile bmp;
    bmp.width = width;
    bmp.height = height;
    bmp.bitCount = bitCount;
    bmp.compression = bitCount == 4 ? 2 : 1;
    bmp.palette = GreyPalette(1 << bitCount);
    bmp.pixels = std::move(codes);
    return bmp;
}

std::string NinePixelRle4Codes()
{
    // The explicit length keeps the embedded zero bytes, the first of which would otherwise end
    // the string.
    return std::string("\0\3\x12\x30"
                       "\6\x45"
                       "\0\0"
                       "\3\xAB"
                       "\0\5\xCD\xEF\x10\0"
                       "\0\1",
                       18);
}
