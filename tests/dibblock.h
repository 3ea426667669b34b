// Packed DIB blocks built in code for the bitmap object's tests.
#pragma once

#include "globalmemory.h"

#include <cstdint>
#include <string>
#include <vector>

struct DibBlockSpec
{
    std::int32_t width = 1;
    std::int32_t height = 1;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t headerSize = 40;
    std::uint32_t colorsUsed = 0;
    std::vector<std::uint32_t> masks;   // written after the header when compression is 3
    std::vector<std::uint32_t> palette; // 0xRRGGBB; the table gets as many entries as are given
    std::string pixels;                 // rows as stored, bottom row first, each padded
};

// A new block laid out exactly as given (header, masks, table, pixels), zeros elsewhere.
HGLOBAL MakeDibBlock(const DibBlockSpec& spec);
