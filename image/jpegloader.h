// Decoding a JPEG picture file into a new packed DIB block that a bitmap object can take over.
#pragma once

#include "globalmemory.h"

#include <cstdint>

// Far beyond any banner picture, yet small enough that a few hostile bytes declaring a huge
// picture cannot make the loader allocate or decode for long.
constexpr std::uint64_t kJpegPixelLimit = std::uint64_t{1} << 25;
// Common encoders write at most a few dozen scans; every further scan costs a pass over the
// picture's coefficients.
constexpr int kJpegScanLimit = 100;

// The picture as a new block, owned by the caller: grey pictures as 8 bits per pixel with a grey
// ramp of 256 entries, colour pictures as 24-bit BGR, rows bottom-up. Null when no picture could
// be made: the file cannot be opened or the library (or a limit) stops the decoding, each with
// one line on stderr; or the picture is neither grey nor RGB, which is decoded and dropped.
HGLOBAL load_JPEG_DIB(const char* path);
