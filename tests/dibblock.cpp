// Building test blocks byte by byte.
#include "dibblock.h"

#include "bmpbuilder.h"

#include <cstring>

HGLOBAL MakeDibBlock(const DibBlockSpec& spec)
{
    std::string bytes;
    AppendLE32(bytes, spec.headerSize);
    AppendLE32(bytes, static_cast<std::uint32_t>(spec.width));
    AppendLE32(bytes, static_cast<std::uint32_t>(spec.height));
    AppendLE16(bytes, 1);
    AppendLE16(bytes, spec.bitCount);
    AppendLE32(bytes, spec.compression);
    AppendLE32(bytes, static_cast<std::uint32_t>(spec.pixels.size()));
    AppendLE32(bytes, 2953);
    AppendLE32(bytes, 2953);
    AppendLE32(bytes, spec.colorsUsed);
    AppendLE32(bytes, 0);
    for (const std::uint32_t mask : spec.masks)
        AppendLE32(bytes, mask);
    for (const std::uint32_t color : spec.palette)
        AppendLE32(bytes, color);
    bytes += spec.pixels;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    return block;
}
