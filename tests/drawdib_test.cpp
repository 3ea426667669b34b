// Drawing bitmap objects into images: colours land in the right corners for every depth,
// bottom-up rows come out the right way up, pictures are stretched to the destination, pixel
// indexes beyond the table and any bitfield masks stay harmless, and 8-, 24- and 32-bit pixels
// are painted from the block in place.
#include "dibblock.h"
#include "liveblocks.h"
#include "rowname.h"

#include "image/dib.h"
#include "image/dibimage.h"
#include "image/drawdib.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Opaque magenta, different from the five colours below, so a pixel that was left unpainted cannot
// pass for one of them.
constexpr QRgb kBackground = 0xFFFF00FF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// Takes ints so that values above 127 can be listed without a cast at every call. Zero bytes are
// kept, as the string is built by length and not from a C string.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

QImage Canvas(int width, int height)
{
    QImage canvas(width, height, QImage::Format_ARGB32);
    canvas.fill(kBackground);
    return canvas;
}

// The painter lives only for this call, so painting on the canvas has ended by the time the caller
// reads its pixels.
BOOL Draw(QImage& canvas, const _TDIB& dib, QRect dest, QRect src)
{
    QPainter painter(&canvas);
    return DrawDIB(&painter, &dest, &src, &dib, SRCCOPY);
}

// A 2 × 2 picture: the bottom row (stored first) holds A and B, the top row C and D.
struct DepthCase
{
    const char* name;
    BmpFile layout;
    // Expected colours in stored order: bottom left, bottom right, top left, top right.
    std::array<QRgb, 4> abcd;
};
PRINT_ROW_AS_NAME(DepthCase)

BmpFile TwoByTwo(std::uint16_t bitCount, std::string pixels,
                 std::vector<std::uint32_t> palette = {}, std::vector<std::uint32_t> masks = {})
{
    BmpFile layout;
    layout.width = 2;
    layout.height = 2;
    layout.bitCount = bitCount;
    // 3 is BI_BITFIELDS, 0 is BI_RGB. This and colorsUsed are worked out before masks and palette
    // are moved from; after the moves both vectors could be empty.
    layout.compression = masks.empty() ? 0 : 3;
    layout.colorsUsed = static_cast<std::uint32_t>(palette.size());
    layout.masks = std::move(masks);
    layout.palette = std::move(palette);
    layout.pixels = std::move(pixels);
    return layout;
}

class DrawDepth : public NoLiveBlocksWithParam<DepthCase>
{};

// The four corners differ in most rows, so a picture drawn upside down or mirrored fails with the
// name of the wrong corner.
TEST_P(DrawDepth, PutsEachColourInItsCorner)
{
    const _TDIB dib(MakeDibBlock(GetParam().layout));
    ASSERT_NE(dib.m_hBlock, nullptr);
    QImage canvas = Canvas(2, 2);
    ASSERT_EQ(Draw(canvas, dib, QRect(0, 0, 2, 2), QRect(0, 0, 2, 2)), TRUE);
    const auto& [a, b, c, d] = GetParam().abcd;
    EXPECT_EQ(canvas.pixel(0, 1), a) << "bottom left";
    EXPECT_EQ(canvas.pixel(1, 1), b) << "bottom right";
    EXPECT_EQ(canvas.pixel(0, 0), c) << "top left";
    EXPECT_EQ(canvas.pixel(1, 0), d) << "top right";
}

// Entries are 0xRRGGBB; indexes 0 to 3 give red, green, blue and white.
const std::vector<std::uint32_t> kRgbwPalette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};

// Each stored row is padded to four bytes, and multi-byte pixels are stored low byte first. In
// Mono, 0x80 starts with the bits 1 and 0, so the bottom row is white, black; 0x40 gives black,
// white. In Rgb555 the bytes 0x00, 0x7C make 0x7C00, full red. Indexes 200 and 255 lie past a
// table of two and come out black, as does everything under zero masks. With masks of all ones
// each channel takes the top eight bits of the whole pixel: 0x80000000 gives 128 three times.
INSTANTIATE_TEST_SUITE_P(
    Depths, DrawDepth,
    testing::Values(
        DepthCase{"Mono",
                  TwoByTwo(1, Bytes({0x80, 0, 0, 0, 0x40, 0, 0, 0}), {0x000000, 0xFFFFFF}),
                  {kWhite, kBlack, kBlack, kWhite}},
        DepthCase{"FourBits",
                  TwoByTwo(4, Bytes({0x01, 0, 0, 0, 0x23, 0, 0, 0}), kRgbwPalette),
                  {kRed, kGreen, kBlue, kWhite}},
        DepthCase{"Indexed8",
                  TwoByTwo(8, Bytes({0, 1, 0, 0, 2, 3, 0, 0}), kRgbwPalette),
                  {kRed, kGreen, kBlue, kWhite}},
        DepthCase{"IndexesBeyondTheTable",
                  TwoByTwo(8, Bytes({1, 0, 0, 0, 200, 255, 0, 0}), {0xFF0000, 0x00FF00}),
                  {kGreen, kRed, kBlack, kBlack}},
        DepthCase{"Rgb555",
                  TwoByTwo(16, Bytes({0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0xFF, 0x7F})),
                  {kRed, kGreen, kBlue, kWhite}},
        DepthCase{"Bitfields565",
                  TwoByTwo(16, Bytes({0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0xFF, 0xFF}), {},
                           {0xF800, 0x07E0, 0x001F}),
                  {kRed, kGreen, kBlue, kWhite}},
        DepthCase{"ZeroMasks",
                  TwoByTwo(16, Bytes({0xFF, 0xFF, 1, 2, 3, 4, 5, 6}), {}, {0, 0, 0}),
                  {kBlack, kBlack, kBlack, kBlack}},
        DepthCase{"Rgb24",
                  TwoByTwo(24, Bytes({0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0})),
                  {kRed, kGreen, kBlue, kWhite}},
        DepthCase{"Rgb32",
                  TwoByTwo(32, Bytes({0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0})),
                  {kRed, kGreen, kBlue, kWhite}},
        DepthCase{"Bitfields32RedInTheLowByte",
                  TwoByTwo(32, Bytes({255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 255, 255, 255, 0}),
                           {}, {0x0000FF, 0x00FF00, 0xFF0000}),
                  {kRed, kGreen, kBlue, kWhite}},
        DepthCase{"AllOnesMasks",
                  TwoByTwo(32, Bytes({0, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0x80, 0, 0, 0, 0}),
                           {}, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}),
                  {kBlack, kWhite, qRgb(128, 128, 128), kBlack}}),
    RowName());

// One pixel drawn through masks: every field scaled to 8 bits by repeating its high bits.
struct BitfieldCase
{
    const char* name;
    std::uint16_t bitCount;
    std::vector<std::uint32_t> masks;
    // The pixel's value as a number, before it is split into bytes.
    std::uint32_t pixel;
    QRgb painted;
};
PRINT_ROW_AS_NAME(BitfieldCase)

class DrawBitfields : public NoLiveBlocksWithParam<BitfieldCase>
{};

TEST_P(DrawBitfields, ScalesEachFieldToEightBits)
{
    const BitfieldCase& row = GetParam();
    BmpFile layout;
    layout.bitCount = row.bitCount;
    layout.compression = 3;
    layout.masks = row.masks;
    // Writes the pixel low byte first and fills the row to four bytes with zeros: 0x7C1F at 16
    // bits becomes 1F 7C 00 00.
    for (int i = 0; i < 4; ++i)
        layout.pixels += static_cast<char>(i < row.bitCount / 8 ? row.pixel >> (8 * i) : 0);
    const _TDIB dib(MakeDibBlock(layout));
    QImage canvas = Canvas(1, 1);
    ASSERT_EQ(Draw(canvas, dib, QRect(0, 0, 1, 1), QRect(0, 0, 1, 1)), TRUE);
    EXPECT_EQ(canvas.pixel(0, 0), row.painted)
        << std::hex << qRed(canvas.pixel(0, 0)) << " " << qGreen(canvas.pixel(0, 0)) << " "
        << qBlue(canvas.pixel(0, 0));
}

// Repeating the high bits makes a full field exactly 255 at any width. Half of five bits, 10000,
// becomes 10000100 or 132; half of six bits, 100000, becomes 10000010 or 130; the two-bit fields
// 11, 10 and 01 of 0x39 become 255, 170 and 85. Fields wider than eight bits keep only their top
// eight: in TenBits, green 512 gives 128 and blue 3 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Widths, DrawBitfields,
    testing::Values(
        BitfieldCase{"FiveBitsFull", 16, {0x7C00, 0x03E0, 0x001F}, 0x7C1F, qRgb(255, 0, 255)},
        BitfieldCase{"FiveBitsHalf", 16, {0x7C00, 0x03E0, 0x001F}, 0x4000, qRgb(132, 0, 0)},
        BitfieldCase{"SixBitsGreen", 16, {0xF800, 0x07E0, 0x001F}, 0x07E0, qRgb(0, 255, 0)},
        BitfieldCase{"SixBitsGreenHalf", 16, {0xF800, 0x07E0, 0x001F}, 0x0400, qRgb(0, 130, 0)},
        BitfieldCase{"TwoBits", 16, {0x30, 0x0C, 0x03}, 0x39, qRgb(255, 170, 85)},
        BitfieldCase{"ThreeBits", 16, {0x1C0, 0x038, 0x007}, 0x1E1, qRgb(255, 146, 36)},
        BitfieldCase{
            "TenBits", 32, {0x3FF00000, 0x000FFC00, 0x000003FF}, 0x3FF80003, qRgb(255, 128, 0)},
        BitfieldCase{"ElevenElevenTen",
                     32,
                     {0xFFE00000, 0x001FFC00, 0x000003FF},
                     0xFFF003FF,
                     qRgb(255, 128, 255)},
        BitfieldCase{"OneBit", 16, {0x4, 0x2, 0x1}, 0x5, qRgb(255, 0, 255)}),
    RowName());

class DrawDib : public NoLiveBlocks
{};

// A 24-bit picture whose top half (stored last) is red and bottom half blue, with a green
// column at its left edge.
BmpFile Banner(int width, int height)
{
    BmpFile layout;
    layout.width = width;
    layout.height = height;
    layout.bitCount = 24;
    // Rounds the row up to a multiple of four bytes: 158 pixels take 474 bytes, stored as 476.
    const int stride = (width * 3 + 3) / 4 * 4;
    for (int y = 0; y < height; ++y) {
        std::string row;
        // The first column is tested first, so it is green in both halves. Row 0 is the bottom
        // one, and the bytes are in the order blue, green, red.
        for (int x = 0; x < width; ++x)
            row += x == 0           ? Bytes({0, 255, 0})
                   : y < height / 2 ? Bytes({255, 0, 0})
                                    : Bytes({0, 0, 255});
        row.resize(static_cast<std::size_t>(stride), '\0');
        layout.pixels += row;
    }
    return layout;
}

// Both sides are halved exactly, so the colour change at source row 550 falls between rows 274 and
// 275. Two source columns, one green and one not, share column 0, which must still be pure green:
// the stretch may not blend them.
TEST_F(DrawDib, StretchesA158By1100PictureToExactly79By550)
{
    const _TDIB dib(MakeDibBlock(Banner(158, 1100)));
    QImage canvas = Canvas(100, 600);
    ASSERT_EQ(Draw(canvas, dib, QRect(0, 0, 79, 550), QRect(0, 0, dib.m_width, dib.m_height)),
              TRUE);
    EXPECT_EQ(canvas.pixel(0, 0), kGreen);
    EXPECT_EQ(canvas.pixel(78, 0), kRed);
    EXPECT_EQ(canvas.pixel(78, 274), kRed);
    EXPECT_EQ(canvas.pixel(78, 275), kBlue);
    EXPECT_EQ(canvas.pixel(78, 549), kBlue);
    // Column 79 and row 550 are the first ones outside the destination; checking them in full
    // catches a stretch that is one pixel too large.
    for (int y = 0; y < 600; ++y)
        ASSERT_EQ(canvas.pixel(79, y), kBackground) << "column 79, row " << y;
    for (int x = 0; x < 100; ++x)
        ASSERT_EQ(canvas.pixel(x, 550), kBackground) << "row 550, column " << x;
}

TEST_F(DrawDib, PictureOfTheDestinationsSizeIsDrawnPixelForPixel)
{
    const _TDIB dib(MakeDibBlock(Banner(79, 550)));
    QImage canvas = Canvas(79, 550);
    ASSERT_EQ(Draw(canvas, dib, QRect(0, 0, 79, 550), QRect(0, 0, 79, 550)), TRUE);
    for (int y = 0; y < 550; ++y) {
        ASSERT_EQ(canvas.pixel(0, y), kGreen) << y;
        ASSERT_EQ(canvas.pixel(1, y), y < 275 ? kRed : kBlue) << y;
    }
}

// Each source is a single row stretched over both canvas rows. Source row 0 is the bottom row, red
// and green; source row 1 is the top row, blue and white.
TEST_F(DrawDib, SourceRectangleCountsRowsFromTheBottom)
{
    const _TDIB dib(MakeDibBlock(TwoByTwo(8, Bytes({0, 1, 0, 0, 2, 3, 0, 0}), kRgbwPalette)));
    QImage bottom = Canvas(2, 2);
    ASSERT_EQ(Draw(bottom, dib, QRect(0, 0, 2, 2), QRect(0, 0, 2, 1)), TRUE);
    EXPECT_EQ(bottom.pixel(0, 0), kRed);
    EXPECT_EQ(bottom.pixel(1, 1), kGreen);
    QImage top = Canvas(2, 2);
    ASSERT_EQ(Draw(top, dib, QRect(0, 0, 2, 2), QRect(0, 1, 2, 1)), TRUE);
    EXPECT_EQ(top.pixel(0, 1), kBlue);
    EXPECT_EQ(top.pixel(1, 0), kWhite);
}

TEST_F(DrawDib, LeavesThePaintersTransformAndModeAsTheyWere)
{
    const _TDIB dib(MakeDibBlock(Banner(4, 4)));
    QImage canvas = Canvas(20, 20);
    // Painted without the Draw helper, because the painter must still be there to be asked for its
    // state after the call.
    QPainter painter(&canvas);
    painter.translate(3, 5);
    const QTransform before = painter.transform();
    const QRect dest(0, 0, 4, 4);
    const QRect src(0, 0, 4, 4);
    ASSERT_EQ(DrawDIB(&painter, &dest, &src, &dib, SRCCOPY), TRUE);
    EXPECT_EQ(painter.transform(), before);
    EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
    // Painting has to end before the canvas is read.
    painter.end();
    EXPECT_EQ(canvas.pixel(3, 5), kGreen) << "drawn at the translated origin";
}

// Each call has one thing wrong and the rest valid, so each refusal is tested by itself.
TEST_F(DrawDib, DrawsNothingWithoutAPictureAPainterOrACopyOperation)
{
    const _TDIB empty(nullptr);
    BmpFile coreHeader = Banner(2, 2);
    // 12 is the size of the old BITMAPCOREHEADER, which the bitmap object does not accept.
    coreHeader.headerSize = 12;
    const _TDIB refused(MakeDibBlock(coreHeader));
    const _TDIB picture(MakeDibBlock(Banner(2, 2)));
    QImage canvas = Canvas(2, 2);
    QPainter painter(&canvas);
    const QRect rect(0, 0, 2, 2);
    EXPECT_EQ(DrawDIB(&painter, &rect, &rect, &empty, SRCCOPY), FALSE);
    EXPECT_EQ(DrawDIB(&painter, &rect, &rect, &refused, SRCCOPY), FALSE);
    EXPECT_EQ(DrawDIB(nullptr, &rect, &rect, &picture, SRCCOPY), FALSE);
    // A raster operation other than SRCCOPY.
    EXPECT_EQ(DrawDIB(&painter, &rect, &rect, &picture, 0x00660046), FALSE);
    painter.end();
    EXPECT_EQ(canvas, Canvas(2, 2));
}

// A block of the header and a zero-filled pixel area, for pictures too large to build as bytes.
HGLOBAL WideBlock(std::int32_t width, std::uint16_t bitCount, std::uint32_t colours)
{
    // The row's bits rounded up to whole 32-bit units, then turned into bytes, in size_t
    // throughout. Both blocks of the test below get 134217728 bytes.
    const std::size_t stride =
        (std::size_t{bitCount} * static_cast<std::size_t>(width) + 31) / 32 * 4;
    const std::size_t size = 40 + 4 * std::size_t{colours} + stride;
    // The zero fill also sets the header fields not written below, such as the compression, which
    // 0 makes uncompressed.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(block));
    header->biSize = 40;
    header->biWidth = width;
    header->biHeight = 1;
    header->biPlanes = 1;
    header->biBitCount = bitCount;
    header->biClrUsed = colours;
    GlobalUnlock(block);
    return block;
}

// Both rows hold 2^30 bits as stored, 268435456 × 4 and 67108864 × 16, so an image with twice the
// bits per pixel needs more than a signed 32-bit int can count.
TEST_F(DrawDib, DrawsNothingWhenTheToolkitRefusesTheConvertedImage)
{
    const _TDIB fourBits(WideBlock(268435456, 4, 16));
    const _TDIB sixteenBits(WideBlock(67108864, 16, 0));
    // Without these two checks a block that was never accepted would also give FALSE, and the test
    // would pass without reaching the conversion.
    ASSERT_NE(fourBits.m_hBlock, nullptr);
    ASSERT_NE(sixteenBits.m_hBlock, nullptr);
    QImage canvas = Canvas(4, 4);
    const QRect dest(0, 0, 4, 4);
    EXPECT_EQ(Draw(canvas, fourBits, dest, QRect(0, 0, fourBits.m_width, 1)), FALSE);
    EXPECT_EQ(Draw(canvas, sixteenBits, dest, QRect(0, 0, sixteenBits.m_width, 1)), FALSE);
    EXPECT_EQ(canvas, Canvas(4, 4));
}

// Equal addresses show that the image uses the block's own pixels and not a copy. The loop covers
// 1-bit pixels too.
TEST_F(DrawDib, PaintsEightTwentyFourAndThirtyTwoBitPixelsFromTheBlockInPlace)
{
    for (const int bitCount : {1, 8, 24, 32}) {
        const BmpFile layout = TwoByTwo(
            static_cast<std::uint16_t>(bitCount), std::string(bitCount == 32 ? 16 : 8, '\x11'),
            bitCount <= 8 ? kRgbwPalette : std::vector<std::uint32_t>{});
        const _TDIB dib(MakeDibBlock(layout));
        // Declared after dib and so destroyed before it, since it points into the block. It is
        // read through constBits because bits could detach and copy the pixels.
        const QImage image = DibImage(dib);
        EXPECT_EQ(image.constBits(), dib.m_bits) << bitCount << " bits";
    }
}

} // namespace
