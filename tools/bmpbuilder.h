// BMP files and bitmap arrays built field by field, for tests, benchmarks and fuzz seeds: any
// header size, any field value, pixel data as given.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct BmpFile
{
    std::uint32_t headerSize = 40; // 12: core header; other sizes are written as far as they reach
    std::int32_t width = 1;
    std::int32_t height = 1;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 8;
    std::uint32_t compression = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t colorsUsed = 0;
    std::vector<std::uint32_t> masks;        // right after the header; inside it from 108 bytes
    std::vector<std::uint32_t> palette;      // 0xRRGGBB each; 3 bytes per entry after a core header
    std::string pixels;                      // the pixel data exactly as stored
    std::optional<std::uint32_t> bitsOffset; // default: right after the palette
};

// The file; offsets in it count from streamOffset, the place the file takes in its stream.
std::string BuildBmp(const BmpFile& bmp, std::uint32_t streamOffset = 0);

// A bitmap array holding the files in order, each behind an array header whose next-offset
// leads to the following one (0 in the last).
std::string BuildBitmapArray(const std::vector<BmpFile>& elements);

// Little-endian helpers for building headers by hand.
void AppendLE16(std::string& bytes, std::uint32_t value);
void AppendLE32(std::string& bytes, std::uint32_t value);
