// Building the test BMP files.
#include "bmpfiles.h"

#include <cstdlib>

std::vector<std::uint32_t> GreyPalette(int n)
{
    std::vector<std::uint32_t> palette;
    for (int i = 0; i < n; ++i) {
        // Integer steps from 0 to 255: 16 entries are 17 apart. A single entry is black, which
        // also avoids dividing by zero.
        const auto level = static_cast<std::uint32_t>(n > 1 ? i * 255 / (n - 1) : 0);
        palette.push_back(level << 16 | level << 8 | level);
    }
    return palette;
}

std::string PatternBytes(std::size_t count, std::uint8_t seed)
{
    // Starting from seed 1 the bytes run 1, 8, 15 and wrap at 256.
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
    // Rows are padded to four bytes: three pixels of 8 bits give (24 + 31) / 32 * 4 = 4.
    const std::size_t stride = (static_cast<std::size_t>(bitCount) * width + 31) / 32 * 4;
    // A negative height means top-down rows and needs as many bytes.
    bmp.pixels = PatternBytes(stride * static_cast<std::size_t>(std::abs(height)));
    return bmp;
}
