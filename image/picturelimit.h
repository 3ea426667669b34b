// The largest picture the readers decode, whatever its format or compression. Far beyond any
// banner picture, yet small enough that a few hostile bytes declaring a huge picture cannot make a
// reader allocate or decode for long. Fuzz builds lower it (DORNAVEL_FUZZ_PIXEL_LIMIT) so that
// each input decodes quickly.
#pragma once

#include <cstdint>

#ifdef DORNAVEL_FUZZ_PIXEL_LIMIT
constexpr std::uint64_t kPicturePixelLimit = DORNAVEL_FUZZ_PIXEL_LIMIT;
#else
constexpr std::uint64_t kPicturePixelLimit = std::uint64_t{1} << 25;
#endif

// Whether a picture of width × height (each below 2^32) stays within the limit.
constexpr bool WithinPixelLimit(std::uint64_t width, std::uint64_t height)
{
    return width * height <= kPicturePixelLimit;
}
