// Checked size arithmetic for packed DIB blocks.
#include "dibsizes.h"

namespace {

constexpr std::int64_t kInfoHeaderBytes = 40;
constexpr std::int64_t kMaskBytes = 12;
constexpr std::int64_t kMax32 = INT64_C(0xFFFFFFFF);
constexpr std::int64_t kMaxBitCount = 0xFFFF;

bool InRange(std::int64_t value, std::int64_t max)
{
    return value >= 0 && value <= max;
}

} // namespace

std::optional<DibSizes> ComputeDibSizes(std::int64_t bitCount, std::int64_t width,
                                        std::int64_t height, std::int64_t colorCount, bool hasMasks)
{
    // With these bounds no product or sum below can overflow 64 bits.
    if (!InRange(bitCount, kMaxBitCount) || !InRange(width, kMax32) || !InRange(height, kMax32) ||
        !InRange(colorCount, kMax32))
        return std::nullopt;
    // Rounds the bits up to whole 32-bit units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 =
    // 3 units, 12 bytes.
    const std::int64_t rowBytes = (bitCount * width + 31) / 32 * 4;
    // Dividing tests the product before it is formed. A zero width or bit count gives zero
    // rowBytes, which must not become the divisor.
    if (rowBytes > kMax32 || (rowBytes != 0 && height > kMax32 / rowBytes))
        return std::nullopt;
    const std::int64_t imageSize = rowBytes * height;
    const std::int64_t colorTableSize = 4 * colorCount;
    const std::int64_t blockSize =
        kInfoHeaderBytes + (hasMasks ? kMaskBytes : 0) + colorTableSize + imageSize;
    // No term is negative, so this one limit also bounds the colour table, not checked until here,
    // and makes the narrowing casts below lossless.
    if (blockSize > kMax32)
        return std::nullopt;
    return DibSizes{static_cast<std::uint32_t>(rowBytes), static_cast<std::uint32_t>(imageSize),
                    static_cast<std::uint32_t>(colorTableSize),
                    static_cast<std::uint32_t>(blockSize)};
}
