// Decoders for the BMP run-length codes of 8-bit and 4-bit pixels. Both write only inside the
// pixel area: a code that would reach past its end ends the decoding, as does the end of the
// data. Every byte of the area is defined afterwards, also when the source throws: what no code
// writes is 0.
#pragma once

#include "platform/windowstypes.h"

#include <cstddef>

class RleByteSource;

// Rows are rowLength bytes (the width rounded up to 4); height rows fill imageSize bytes.
void DecodeRle8(RleByteSource& source, BYTE* bits, std::size_t imageSize, std::size_t rowLength,
                std::size_t height);

// Sets the whole area to 0 first; rows are rowBytes long, pixel x of a row in the high half of
// byte x / 2 when x is even and in the low half when it is odd.
void DecodeRle4(RleByteSource& source, BYTE* bits, std::size_t imageSize, std::size_t rowBytes);
