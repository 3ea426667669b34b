// The bitmap object taking over blocks: where it finds masks, colour table and pixels, which
// blocks it refuses, row strides, and releasing each block exactly once.
#include "dibblock.h"
#include "liveblocks.h"
#include "rowname.h"

#include "image/dib.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Builds bitmap descriptions, turns them into global memory blocks with MakeDibBlock and hands
// those to _TDIB, then compares the object's fields and the number of live blocks with each row.
// Sizes, colour counts and pixel bytes are given separately, so a row can describe a block that
// contradicts itself. An accepted block belongs to the object until its destructor runs; a refused
// one is gone as soon as the constructor returns. The stride tests need no block and set the
// fields by hand.
BmpFile Block(int width, int height, std::uint16_t bitCount, std::uint32_t colorsUsed,
              std::size_t paletteEntries, std::size_t pixelBytes,
              std::vector<std::uint32_t> masks = {}, std::uint32_t headerSize = 40)
{
    BmpFile bmp;
    bmp.headerSize = headerSize;
    bmp.width = width;
    bmp.height = height;
    bmp.bitCount = bitCount;
    // In a BMP header 3 means bit fields, with the colour masks stored behind the header, and 0
    // means plain uncompressed pixels.
    bmp.compression = masks.empty() ? 0 : 3;
    bmp.colorsUsed = colorsUsed;
    bmp.masks = std::move(masks);
    bmp.palette.resize(paletteEntries);
    bmp.pixels.assign(pixelBytes, 'p');
    return bmp;
}

struct LayoutCase
{
    const char* name;
    BmpFile layout;
    int colorCount;
    // This and the next two are byte offsets from the start of the header.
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
    // Subtracts as byte pointers, so the result is in bytes and not in elements of the pointed-to
    // type.
    return static_cast<const BYTE*>(pointer) - reinterpret_cast<const BYTE*>(dib.m_info);
}

class BlockLayout : public NoLiveBlocksWithParam<LayoutCase>
{};

TEST_P(BlockLayout, FindsTableMasksAndPixelsInTheBlock)
{
    const LayoutCase& row = GetParam();
    {
        _TDIB dib(MakeDibBlock(row.layout));
        // A refused block leaves null pointers and zeros, so the comparisons below would only
        // repeat this failure.
        ASSERT_NE(dib.m_hBlock, nullptr);
        EXPECT_EQ(dib.m_width, row.layout.width);
        EXPECT_EQ(dib.m_height, row.layout.height);
        EXPECT_EQ(dib.m_bitCount, row.layout.bitCount);
        EXPECT_EQ(dib.m_colorCount, row.colorCount);
        EXPECT_EQ(OffsetIn(dib, dib.m_colors), row.colorsAt);
        EXPECT_EQ(OffsetIn(dib, dib.m_masks), row.masksAt);
        EXPECT_EQ(OffsetIn(dib, dib.m_bits), row.bitsAt);
        EXPECT_EQ(dib.m_hasMasks, row.masksAt >= 0);
        EXPECT_EQ(dib.m_imageSize, row.layout.pixels.size());
        EXPECT_EQ(dib.m_colorTableSize, 4 * static_cast<DWORD>(row.colorCount));
        EXPECT_EQ(dib.m_blockSize, row.blockSize);
        // One block alive means the object took over the block it was given and kept no second
        // one.
        EXPECT_EQ(LiveGlobalBlockCount(), 1u);
    }
}

// Offsets add up from the 40-byte header: 256 colours of 4 bytes put the grey pixels at 1064, and
// 8 pixel bytes end the block at 1072. Three masks of 4 bytes put the 16-bit pixels at 52.
// Mono1DefaultTable gives 0 colours used, which at 1 bit stands for the full 2.
INSTANTIATE_TEST_SUITE_P(
    Blocks, BlockLayout,
    testing::Values(
        LayoutCase{"GreyFromTheLoader", Block(3, 2, 8, 256, 256, 8), 256, 40, -1, 1064, 1072},
        LayoutCase{"Rgb24WithoutTable", Block(5, 1, 24, 0, 0, 16), 0, -1, -1, 40, 56},
        LayoutCase{"Indexed8With16Colours", Block(4, 1, 8, 16, 16, 4), 16, 40, -1, 104, 108},
        LayoutCase{"Bitfields16", Block(2, 2, 16, 0, 0, 8, {0xF800, 0x07E0, 0x001F}), 0, -1, 40, 52,
                   60},
        LayoutCase{"Mono1DefaultTable", Block(8, 1, 1, 0, 2, 4), 2, 40, -1, 48, 52}),
    RowName());

struct RefusedCase
{
    const char* name;
    BmpFile layout;
};
PRINT_ROW_AS_NAME(RefusedCase)

class RefusedBlock : public NoLiveBlocksWithParam<RefusedCase>
{};

TEST_P(RefusedBlock, IsReleasedAtOnceAndLeavesTheObjectEmpty)
{
    _TDIB dib(MakeDibBlock(GetParam().layout));
    // Counted while dib still exists, so the release cannot be left to the destructor.
    EXPECT_EQ(LiveGlobalBlockCount(), 0u);
    EXPECT_EQ(dib.m_hBlock, nullptr);
    EXPECT_EQ(dib.m_info, nullptr);
    EXPECT_EQ(dib.m_bits, nullptr);
    EXPECT_EQ(dib.m_colors, nullptr);
    EXPECT_EQ(dib.m_width, 0);
    EXPECT_EQ(dib.m_height, 0);
}

// Some rows defeat a simple size check. 0x40000000 colours of 4 bytes wrap to 0 in 32 bits. For -8
// x -8, (width * bits + 31) / 32 * 4 gives -4 bytes a row, and -8 rows make 32, exactly the bytes
// supplied. The top-down row has enough pixels too, so only its negative height rules it out.
INSTANTIATE_TEST_SUITE_P(
    Blocks, RefusedBlock,
    testing::Values(RefusedCase{"CoreHeader12", Block(2, 2, 24, 0, 0, 16, {}, 12)},
                    RefusedCase{"V4Header108", Block(2, 2, 24, 0, 0, 16, {}, 108)},
                    RefusedCase{"PixelsBeyondTheBlock", Block(100, 100, 24, 0, 0, 16)},
                    RefusedCase{"ColourCountBeyondTheBlock", Block(1, 1, 8, 0x40000000, 0, 4)},
                    RefusedCase{"TopDownRows", Block(2, -2, 24, 0, 0, 16)},
                    RefusedCase{"NegativeWidthAndHeight", Block(-8, -8, 8, 0, 256, 32)}),
    RowName());

class BitmapObject : public NoLiveBlocks
{};

TEST_F(BitmapObject, NullHandleGivesAnEmptyObjectThatReleasesNothing)
{
    // An unrelated block, whose survival shows that the empty object's destructor freed nothing.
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
    HGLOBAL block = MakeDibBlock(Block(2, 1, 24, 0, 0, 8));
    auto dib = std::make_unique<_TDIB>(block);
    // Raises the lock count from 1 to 2. GlobalUnlock returns TRUE while locks remain, so the
    // first call leaves 1 and the second reaches 0 and returns FALSE.
    GlobalLock(block);
    EXPECT_EQ(GlobalUnlock(block), TRUE) << "the object holds a lock";
    EXPECT_EQ(GlobalUnlock(block), FALSE) << "the object holds only one lock";
    // Gives back the object's own lock, which the second unlock took away, before the destructor
    // runs.
    GlobalLock(block);
    EXPECT_EQ(LiveGlobalBlockCount(), 1u);
    dib.reset();
    EXPECT_EQ(LiveGlobalBlockCount(), 0u);
    // GlobalFree returns null on success and the handle on failure, so getting the handle back
    // shows there was nothing left to free.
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
    // RowBytes works from the width and bit count alone, so an object without a block is enough.
    dib.m_width = GetParam().width;
    dib.m_bitCount = GetParam().bitCount;
    EXPECT_EQ(dib.RowBytes(), GetParam().rowBytes);
}

// Rows are counted in bits before rounding: 33 pixels at 1 bit need a second group of 32 bits,
// hence 8 bytes, and 9 pixels at 4 bits make 36 bits, also 8 bytes.
INSTANTIATE_TEST_SUITE_P(Strides, RowStride,
                         testing::Values(StrideCase{"Width1At24Bits", 1, 24, 4},
                                         StrideCase{"Width5At8Bits", 5, 8, 8},
                                         StrideCase{"Width33At1Bit", 33, 1, 8},
                                         StrideCase{"Width9At4Bits", 9, 4, 8},
                                         StrideCase{"Width3At16Bits", 3, 16, 8}),
                         RowName());

} // namespace
