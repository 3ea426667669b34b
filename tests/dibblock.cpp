// Building test blocks from BMP files.
#include "dibblock.h"

#include <cstring>
#include <string>

// Copies BuildBmp's bytes from offset 14 on into a new movable block and returns it unlocked,
// owned by the caller.
HGLOBAL MakeDibBlock(const BmpFile& bmp)
{
    constexpr std::size_t kFileHeaderSize = 14;
    const std::string block = BuildBmp(bmp).substr(kFileHeaderSize);
    HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE, block.size());
    std::memcpy(GlobalLock(handle), block.data(), block.size());
    GlobalUnlock(handle);
    return handle;
}
