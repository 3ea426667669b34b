// The floor for the BMP reader: about the least a safe reader does. A 16 KiB read buffer with a
// byte getter, a zero-filled block from calloc, one memset per encoded run and a bounds check
// before every write. It knows just what the benchmark files need: a 40-byte header; plain, RLE8
// and RLE4 data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

struct FreeMemory
{
    void operator()(void* memory) const { std::free(memory); }
};

// A packed DIB block as _TDIB::Load builds it: header, colour table, pixel rows.
struct MinimalDib
{
    std::unique_ptr<std::uint8_t[], FreeMemory> block;
    std::size_t size = 0;
};

// The picture in the file at path; an empty block when it cannot be opened.
MinimalDib ReadBmpMinimal(const char* path);
