// Small BMP files for the reader's tests, each a sound file that a test then bends.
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
