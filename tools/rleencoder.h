// Run-length coding of 8-bit and 4-bit BMP pixel data, written by our own encoder because common
// tools write only the 8-bit form. Pixels are colour indexes, width × height, bottom row first;
// each row ends with an end-of-line code and the picture with an end-of-bitmap code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

std::string EncodeRle8(const std::vector<std::uint8_t>& pixels, int width, int height);
// Indexes 0 to 15.
std::string EncodeRle4(const std::vector<std::uint8_t>& pixels, int width, int height);
