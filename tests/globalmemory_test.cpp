// The global memory stand-in: zero fill, lock counting, the live-block count, and stale handles
// that fail instead of touching freed memory.
#include "platform/globalmemory.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(GlobalMemory, ZeroInitBlockHasItsSizeAndOnlyZeros)
{
    const std::size_t before = LiveGlobalBlockCount();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 1000);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(LiveGlobalBlockCount(), before + 1);
    EXPECT_EQ(GlobalSize(block), 1000u);
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    for (std::size_t i = 0; i < 1000; ++i)
        ASSERT_EQ(bytes[i], 0) << "at " << i;
    GlobalUnlock(block);
    EXPECT_EQ(GlobalFree(block), nullptr);
    EXPECT_EQ(LiveGlobalBlockCount(), before);
}

TEST(GlobalMemory, LocksAreCountedAndEveryLockSeesTheSameMemory)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 16);
    void* first = GlobalLock(block);
    EXPECT_EQ(GlobalLock(block), first);
    EXPECT_EQ(GlobalUnlock(block), TRUE);  // still locked once
    EXPECT_EQ(GlobalUnlock(block), FALSE); // now unlocked
    EXPECT_EQ(GlobalUnlock(block), FALSE); // not locked at all
    GlobalFree(block);
}

TEST(GlobalMemory, StaleHandleFailsEverywhereAndIsNotReleasedTwice)
{
    const std::size_t before = LiveGlobalBlockCount();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 8);
    GlobalLock(block);
    ASSERT_EQ(GlobalFree(block), nullptr); // releasing a locked block is allowed
    EXPECT_EQ(GlobalFree(block), block);
    EXPECT_EQ(GlobalLock(block), nullptr);
    EXPECT_EQ(GlobalUnlock(block), FALSE);
    EXPECT_EQ(GlobalSize(block), 0u);
    EXPECT_EQ(LiveGlobalBlockCount(), before);
}

TEST(GlobalMemory, SizesBeyond32BitsAreRefused)
{
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, std::size_t{UINT32_MAX} + 1), nullptr);
    HGLOBAL empty = GlobalAlloc(GMEM_MOVEABLE, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(GlobalSize(empty), 0u);
    GlobalFree(empty);
}

} // namespace
