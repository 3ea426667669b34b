// The reference for the JPEG loader: a bare libjpeg scanline loop into a full-size buffer of its
// own, with the library's standard error handling.
#pragma once

#include <cstdint>
#include <vector>

// The picture's samples, top row first; empty when the file cannot be opened.
std::vector<std::uint8_t> DecodeJpegBare(const char* path);
