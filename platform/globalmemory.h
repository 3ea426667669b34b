// Movable global memory blocks as the program's pictures travel in them: a handle to a heap
// block with a lock count. Handles are checked against the live blocks, so a stale handle fails
// as it does on Windows instead of touching freed memory, and tests read the live-block count to
// prove that every block is released exactly once.
#pragma once

#include "windowstypes.h"

#include <cstddef>

struct GlobalBlock;
using HGLOBAL = GlobalBlock*;

constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_SHARE = 0x2000;

// A new block of the given size, zero-filled with GMEM_ZEROINIT; null when the memory is not
// available or the size does not fit in 32 bits (the program's pictures never need more).
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);

// The block's memory, counting one more lock; null for a handle that is not a live block.
void* GlobalLock(HGLOBAL block);

// Counts one lock less; TRUE while the block is still locked afterwards.
BOOL GlobalUnlock(HGLOBAL block);

// Releases the block, locked or not; null on success, the handle itself when it is no live block.
HGLOBAL GlobalFree(HGLOBAL block);

// The size asked for when the block was allocated; 0 for a handle that is not a live block.
std::size_t GlobalSize(HGLOBAL block);

// How many blocks are allocated and not yet released.
std::size_t LiveGlobalBlockCount();
