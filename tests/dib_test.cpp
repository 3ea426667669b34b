// The bitmap object taking over blocks: where it finds masks, colour table and pixels, which
// blocks it refuses, row strides, and releasing each block exactly once.
#include "dib.h"
#include "dibblock.h"
#include "liveblocks.h"
#include "rowname.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct LayoutCase
{
    const char* name;
    DibBlockSpec spec;
    int colorCount;
    std::ptrdiff_t colorsAt; // -1: no colour table
    std::ptrdiff_t masksAt;  // -1: no masks
    std::ptrdiff_t bitsAt;
    DWORD blockSize;
};
PRINT_ROW_AS_NAME(LayoutCase)

std::ptrdiff_t OffsetIn(const _TDIB& dib, const void* pointer)
{
    if (pointer == nullptr)
        return -1;
    return static_cast<const BYTE*>(pointer) - reinterpret_cast<const BYTE*>(dib.m_info);
}

class BlockLayout : public NoLiveBlocksWithParam<LayoutCase>
{};

TEST_P(BlockLayout, FindsTableMasksAndPixelsInTheBlock)
{
    const LayoutCase& row = GetParam();
    {
        _TDIB dib(MakeDibBlock(row.spec));
        ASSERT_NE(dib.m_hBlock, nullptr);
        EXPECT_EQ(dib.m_width, row.spec.width);
        EXPECT_EQ(dib.m_height, row.spec.height);
        EXPECT_EQ(dib.m_bitCount, row.spec.bitCount);
        EXPECT_EQ(dib.m_colorCount, row.colorCount);
        EXPECT_EQ(OffsetIn(dib, dib.m_colors), row.colorsAt);
        EXPECT_EQ(OffsetIn(dib, dib.m_masks), row.masksAt);
        EXPECT_EQ(OffsetIn(dib, dib.m_bits), row.bitsAt);
        EXPECT_EQ(dib.m_hasMasks, row.masksAt >= 0);
        EXPECT_EQ(dib.m_imageSize, row.spec.pixels.size());
        EXPECT_EQ(dib.m_colorTableSize, 4u * row.colorCount);
        EXPECT_EQ(dib.m_blockSize, row.blockSize);
        EXPECT_EQ(LiveGlobalBlockCount(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, BlockLayout,
    testing::Values(
        LayoutCase{"GreyFromTheLoader",
                   {3, 2, 8, 0, 40, 256, {}, std::vector<std::uint32_t>(256), std::string(8, 'g')},
                   256,
                   40,
                   -1,
                   1064,
                   1072},
        LayoutCase{"Rgb24WithoutTable",
                   {5, 1, 24, 0, 40, 0, {}, {}, std::string(16, 'c')},
                   0,
                   -1,
                   -1,
                   40,
                   56},
        LayoutCase{"Indexed8With16Colours",
                   {4, 1, 8, 0, 40, 16, {}, std::vector<std::uint32_t>(16), std::string(4, 'i')},
                   16,
                   40,
                   -1,
                   104,
                   108},
        LayoutCase{"Bitfields16",
                   {2, 2, 16, 3, 40, 0, {0xF800, 0x07E0, 0x001F}, {}, std::string(8, 'b')},
                   0,
                   -1,
                   40,
                   52,
                   60},
        LayoutCase{"Mono1DefaultTable",
                   {8, 1, 1, 0, 40, 0, {}, std::vector<std::uint32_t>(2), std::string(4, 'm')},
                   2,
                   40,
                   -1,
                   48,
                   52}),
    RowName());

struct RefusedCase
{
    const char* name;
    DibBlockSpec spec;
};
PRINT_ROW_AS_NAME(RefusedCase)

class RefusedBlock : public NoLiveBlocksWithParam<RefusedCase>
{};

TEST_P(RefusedBlock, IsReleasedAtOnceAndLeavesTheObjectEmpty)
{
    _TDIB dib(MakeDibBlock(GetParam().spec));
    EXPECT_EQ(LiveGlobalBlockCount(), 0u);
    EXPECT_EQ(dib.m_hBlock, nullptr);
    EXPECT_EQ(dib.m_info, nullptr);
    EXPECT_EQ(dib.m_bits, nullptr);
    EXPECT_EQ(dib.m_colors, nullptr);
    EXPECT_EQ(dib.m_width, 0);
    EXPECT_EQ(dib.m_height, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, RefusedBlock,
    testing::Values(
        RefusedCase{"CoreHeader12", {2, 2, 24, 0, 12, 0, {}, {}, std::string(16, 'x')}},
        RefusedCase{"V4Header108", {2, 2, 24, 0, 108, 0, {}, {}, std::string(16, 'x')}},
        RefusedCase{"PixelsBeyondTheBlock", {100, 100, 24, 0, 40, 0, {}, {}, std::string(16, 'x')}},
        RefusedCase{"ColourCountBeyondTheBlock",
                    {1, 1, 8, 0, 40, 0x40000000, {}, {}, std::string(4, 'x')}},
        RefusedCase{"TopDownRows", {2, -2, 24, 0, 40, 0, {}, {}, std::string(16, 'x')}},
        RefusedCase{"NegativeWidthAndHeight", {-8, -8, 8, 0, 40, 0, {}, {}, std::string(32, 'x')}}),
    RowName());

class BitmapObject : public NoLiveBlocks
{};

TEST_F(BitmapObject, NullHandleGivesAnEmptyObjectThatReleasesNothing)
{
    HGLOBAL other = GlobalAlloc(GMEM_MOVEABLE, 4);
    {
        _TDIB dib(nullptr);
        EXPECT_EQ(dib.m_hBlock, nullptr);
        EXPECT_EQ(dib.m_headerSize, 40u);
    }
    EXPECT_EQ(LiveGlobalBlockCount(), 1u);
    GlobalFree(other);
}

TEST_F(BitmapObject, KeepsTheBlockLockedOnceAndReleasesItExactlyOnce)
{
    HGLOBAL block = MakeDibBlock({2, 1, 24, 0, 40, 0, {}, {}, std::string(8, 'x')});
    auto dib = std::make_unique<_TDIB>(block);
    GlobalLock(block);
    EXPECT_EQ(GlobalUnlock(block), TRUE) << "the object holds a lock";
    EXPECT_EQ(GlobalUnlock(block), FALSE) << "the object holds only one lock";
    GlobalLock(block);
    EXPECT_EQ(LiveGlobalBlockCount(), 1u);
    dib.reset();
    EXPECT_EQ(LiveGlobalBlockCount(), 0u);
    EXPECT_EQ(GlobalFree(block), block) << "the block was already released";
}

struct StrideCase
{
    const char* name;
    int width;
    int bitCount;
    int rowBytes;
};
PRINT_ROW_AS_NAME(StrideCase)

class RowStride : public testing::TestWithParam<StrideCase>
{};

TEST_P(RowStride, RoundsEveryRowUpToFourBytes)
{
    _TDIB dib(nullptr);
    dib.m_width = GetParam().width;
    dib.m_bitCount = GetParam().bitCount;
    EXPECT_EQ(dib.RowBytes(), GetParam().rowBytes);
}

INSTANTIATE_TEST_SUITE_P(Strides, RowStride,
                         testing::Values(StrideCase{"Width1At24Bits", 1, 24, 4},
                                         StrideCase{"Width5At8Bits", 5, 8, 8},
                                         StrideCase{"Width33At1Bit", 33, 1, 8},
                                         StrideCase{"Width9At4Bits", 9, 4, 8},
                                         StrideCase{"Width3At16Bits", 3, 16, 8}),
                         RowName());

} // namespace
