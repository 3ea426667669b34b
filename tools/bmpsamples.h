// Small sound BMP files for tests and fuzz seeds, each one a test or a seed then bends.
#pragma once

#include "bmpbuilder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// n grey entries from black to white, as 0xRRGGBB.
std::vector<std::uint32_t> GreyPalette(int n);

// count bytes that differ from their neighbours, so misplaced bytes show.
std::string PatternBytes(std::size_t count, std::uint8_t seed = 1);

// An uncompressed picture with an info header of the given size and the depth's full palette.
BmpFile PlainBmp(int width, int height, std::uint16_t bitCount, std::uint32_t headerSize = 40);

// A run-length picture (8 bits: RLE8, 4 bits: RLE4) with a grey palette and the codes given.
BmpFile RunLengthBmp(int width, int height, std::uint16_t bitCount, std::string codes);

// RLE4 codes of a picture 9 pixels wide and 2 high. Row 0: an absolute run of 3 pixels from
// pixel 0, then an encoded run of 6 from pixel 3 (in the low half of byte 1), end of line.
// Row 1: a run of 3 and an absolute run of 5 that needs a padding byte, end of bitmap.
std::string NinePixelRle4Codes();
