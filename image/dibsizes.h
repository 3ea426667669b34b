// The sizes of a packed DIB block, computed in 64 bits so that no width, height or colour count
// can wrap a size around to a small allocation.
#pragma once

#include <cstdint>
#include <optional>

struct DibSizes
{
    std::uint32_t rowBytes;
    std::uint32_t imageSize;
    std::uint32_t colorTableSize;
    std::uint32_t blockSize;
};

// The row stride (rows rounded up to 4 bytes), the pixel data, the colour table and the whole
// block (40-byte header, 12 bytes of masks when present, colour table, pixel data). None when a
// dimension, the bit count or the colour count is negative or a size does not fit in 32 bits.
std::optional<DibSizes> ComputeDibSizes(std::int64_t bitCount, std::int64_t width,
                                        std::int64_t height, std::int64_t colorCount,
                                        bool hasMasks);
