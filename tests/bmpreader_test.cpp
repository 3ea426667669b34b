// Reading BMP files and bitmap arrays into the bitmap object: result codes, the block each
// accepted header kind gives, the options, run-length data, and refusals of sizes that cannot be
// allocated or that the stream could never fill.
#include "liveblocks.h"
#include "rowname.h"

#include "image/dib.h"
#include "platform/cfile.h"
#include "platform/memfile.h"
#include "tests/fixtures/bmpsamples.h"
#include "tests/fixtures/openfiles.h"
#include "tests/fixtures/rleencoder.h"
#include "tests/fixtures/tempdir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The bytes are taken by value because the stream needs a writable buffer. Stream and buffer both
// end with this call, so what the tests look at afterwards has to lie in the object's own block.
int ReadFrom(_TDIB& dib, std::string bytes, const char* options = nullptr)
{
    CMemFile file(reinterpret_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    file.Seek(0, CFile::end); // the header step starts at the beginning on its own
    return dib.Read(&file, options);
}

// Covers the whole m_imageSize, so a comparison with it checks the padding at the end of each row
// as well.
std::string PixelsOf(const _TDIB& dib)
{
    return std::string(reinterpret_cast<const char*>(dib.m_bits), dib.m_imageSize);
}

// Gives the colour as 0xRRGGBB, the form in which BmpFile::palette holds it; the reserved byte is
// left out. The index has to be below m_colorCount, as nothing is checked here.
std::uint32_t ColorAt(const _TDIB& dib, int index)
{
    const RGBQUAD& color = dib.m_colors[index];
    return std::uint32_t{color.rgbRed} << 16 | std::uint32_t{color.rgbGreen} << 8 | color.rgbBlue;
}

// The change comes after PlainBmp has made pixels and palette, so a header field can be made to
// contradict the data: a width set to -2 leaves the pixel bytes of the 2 x 2 picture as they were.
// The plain function pointer accepts only lambdas without captures.
BmpFile With(BmpFile bmp, void (*change)(BmpFile&))
{
    change(bmp);
    return bmp;
}

// The elements differ in width, depth and pixel pattern, so a test can tell which one was read.
// The second has one row of 9 bytes padded to 12, hence the 12 pattern bytes.
std::string ArrayOfTwo()
{
    return BuildBitmapArray({PlainBmp(2, 2, 8), With(PlainBmp(3, 1, 24), [](BmpFile& bmp) {
                                 bmp.pixels = PatternBytes(12, 99);
                             })});
}

// Runs from the highest byte down, shifting the earlier ones up: 36 04 00 00 gives 0x436, which is
// 1078. The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the
// rest.
std::uint32_t LE32At(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The offset of the next element stands 6 bytes into an element's header and counts from the
// beginning of the array, so the result can be passed in again as the next header.
std::uint32_t NextOffsetAt(const std::string& array, std::size_t header)
{
    return LE32At(array, header + 6);
}

// Three elements whose third header leads back to the second.
std::string ArrayWithALoop()
{
    std::string array = BuildBitmapArray({PlainBmp(2, 2, 8), PlainBmp(2, 2, 8), PlainBmp(2, 2, 8)});
    const std::uint32_t second = NextOffsetAt(array, 0);
    const std::uint32_t third = NextOffsetAt(array, second);
    // Stores the second header's offset, lowest byte first, as the third's successor. The walk
    // then goes first, second, third, second and so on without meeting an end, so only a limit in
    // the reader can stop it.
    for (int i = 0; i < 4; ++i)
        array[third + 6 + static_cast<unsigned>(i)] = static_cast<char>(second >> (8 * i));
    return array;
}

// The file header's pixel-data offset replaced, nothing else moved.
std::string WithBitsOffsetField(std::string bytes, std::uint32_t offset)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes[10 + i] = static_cast<char>(offset >> (8 * i));
    return bytes;
}

// The number of missing bytes must not exceed the length, or the unsigned subtraction wraps and
// resize throws.
std::string CutShort(std::string bytes, std::size_t missing)
{
    bytes.resize(bytes.size() - missing);
    return bytes;
}

std::string Repeated(const std::string& code, std::size_t times)
{
    std::string codes;
    for (std::size_t i = 0; i < times; ++i)
        codes += code;
    return codes;
}

// Both codes begin with a NUL, so the length is given; built from the bare literal, the strings
// would be empty.
const std::string kEndOfLine("\0\0", 2);
const std::string kEndOfBitmap("\0\1", 2);

// A blank run-length picture: one end-of-line code per row, or a single end-of-bitmap code.
BmpFile BlankRunLength(int width, int height, std::uint16_t bitCount, bool endOfLinePerRow)
{
    return RunLengthBmp(width, height, bitCount,
                        endOfLinePerRow
                            ? Repeated(kEndOfLine, static_cast<std::size_t>(height)) + kEndOfBitmap
                            : kEndOfBitmap);
}

// The header alone, as a file that declares a picture and holds none of its pixels.
BmpFile HeaderOnly(int width, int height, std::uint16_t bitCount)
{
    // Lets the size limit be tested without its data: 8283 x 4051 at 24 bits would need rows of
    // 24852 bytes, about 100 MB in all.
    BmpFile bmp;
    bmp.width = width;
    bmp.height = height;
    bmp.bitCount = bitCount;
    return bmp;
}

std::string CutInHalf(const BmpFile& bmp)
{
    const std::string whole = BuildBmp(bmp);
    return CutShort(whole, bmp.pixels.size() / 2);
}

// The result code and the block are checked separately, because some failures come after the block
// exists. In the rows below the codes 7 and 15 leave a block behind, while 1, 5, 6, 11, 12, 13 and
// 16 leave none.
struct ResultCase
{
    const char* name;
    std::string bytes;
    const char* options;
    int result;
    bool keepsBlock;
};
PRINT_ROW_AS_NAME(ResultCase)

class ReadResult : public NoLiveBlocksWithParam<ResultCase>
{};

TEST_P(ReadResult, GivesTheCodeAndKeepsWhatItHasAtThatMoment)
{
    _TDIB dib(nullptr);
    EXPECT_EQ(ReadFrom(dib, GetParam().bytes, GetParam().options), GetParam().result);
    // A null handle is what tells a caller that there is no picture data, not even part of it.
    EXPECT_EQ(dib.m_hBlock != nullptr, GetParam().keepsBlock);
}

// 8192 × 4096 is a picture of exactly the pixel limit, 8283 × 4051 the smallest one pixel beyond.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadResult,
    testing::Values(
        ResultCase{"Plain8Bit", BuildBmp(PlainBmp(3, 2, 8)), nullptr, 0, true},
        ResultCase{"GifFile", "GIF89a\x01\x00\x01\x00\x00\x00\x00;", nullptr, 5, false},
        ResultCase{"EmptyStream", "", nullptr, 5, false},
        ResultCase{"ArrayElementNotBM", ArrayOfTwo().replace(14, 2, "XM"), nullptr, 5, false},
        ResultCase{"ArrayWalkMeetsNoBA",
                   ArrayOfTwo().replace(NextOffsetAt(ArrayOfTwo(), 0), 2, "BX"), "index=1", 5,
                   false},
        ResultCase{"WidthZero", BuildBmp(PlainBmp(0, 2, 8)), nullptr, 6, false},
        ResultCase{"HeightZero", BuildBmp(PlainBmp(2, 0, 8)), nullptr, 6, false},
        ResultCase{"CoreWidthZero", BuildBmp(PlainBmp(0, 2, 8, 12)), nullptr, 6, false},
        ResultCase{"PlanesTwo",
                   BuildBmp(With(PlainBmp(2, 2, 8), [](BmpFile& bmp) { bmp.planes = 2; })), nullptr,
                   12, false},
        ResultCase{"CorePlanesZero",
                   BuildBmp(With(PlainBmp(2, 2, 8, 12), [](BmpFile& bmp) { bmp.planes = 0; })),
                   nullptr, 12, false},
        ResultCase{"TwoBitsPerPixel", BuildBmp(PlainBmp(2, 2, 2)), nullptr, 13, false},
        ResultCase{"CoreSixteenBits", BuildBmp(PlainBmp(2, 2, 16, 12)), nullptr, 13, false},
        ResultCase{"CompressionFour",
                   BuildBmp(With(PlainBmp(2, 2, 8), [](BmpFile& bmp) { bmp.compression = 4; })),
                   nullptr, 15, true},
        ResultCase{"IndexBeyondTheLastElement", ArrayOfTwo(), "index=5", 16, false},
        ResultCase{"ArrayOffsetsLoop", ArrayWithALoop(), "index=2000000000", 16, false},
        ResultCase{"ArrayIndexBeyondTheIntRange", ArrayWithALoop(), "index=99999999999", 16, false},
        ResultCase{"PlainDataCutShort", CutShort(BuildBmp(PlainBmp(3, 2, 8)), 1), nullptr, 7, true},
        ResultCase{"PixelOffsetPastTheEnd", WithBitsOffsetField(BuildBmp(PlainBmp(3, 2, 8)), 5000),
                   nullptr, 7, true},
        ResultCase{"PixelOffsetInsideTheHeaders",
                   WithBitsOffsetField(BuildBmp(PlainBmp(3, 2, 8)), 20), nullptr, 0, true},
        ResultCase{"TopDownRows", BuildBmp(PlainBmp(2, -2, 24)), nullptr, 1, false},
        ResultCase{"NegativeWidth",
                   BuildBmp(With(PlainBmp(2, 2, 24), [](BmpFile& bmp) { bmp.width = -2; })),
                   nullptr, 1, false},
        ResultCase{"NegativeWidthAndHeight",
                   BuildBmp(With(PlainBmp(8, 8, 8),
                                 [](BmpFile& bmp) {
                                     // With both signs negative the product is +64, so a check of
                                     // the pixel count alone would let this picture through. Each
                                     // dimension has to be looked at on its own.
                                     bmp.width = -8;
                                     bmp.height = -8;
                                 })),
                   nullptr, 1, false},
        ResultCase{"CoreSizeBeyond32Bits",
                   BuildBmp(With(PlainBmp(1, 1, 24, 12),
                                 [](BmpFile& bmp) { bmp.width = bmp.height = 65535; })),
                   nullptr, 1, false},
        ResultCase{
            "ColourTableBeyond32Bits",
            BuildBmp(With(PlainBmp(1, 1, 8), [](BmpFile& bmp) { bmp.colorsUsed = 0x40000000; })),
            nullptr, 1, false},
        ResultCase{
            "ColourCountBeyondIntRange",
            BuildBmp(With(PlainBmp(1, 1, 8), [](BmpFile& bmp) { bmp.colorsUsed = 0x80000001; })),
            nullptr, 1, false},
        ResultCase{
            "PixelsBeyondTheLimit",
            BuildBmp(With(PlainBmp(1, 1, 8), [](BmpFile& bmp) { bmp.width = bmp.height = 40000; })),
            nullptr, 1, false},
        ResultCase{"Plain24OnePixelBeyondTheLimit", BuildBmp(HeaderOnly(8283, 4051, 24)), nullptr,
                   1, false},
        ResultCase{"Rle8AtThePixelLimit", BuildBmp(BlankRunLength(8192, 4096, 8, false)), nullptr,
                   0, true},
        ResultCase{"Rle8OnePixelBeyondTheLimit", BuildBmp(BlankRunLength(8283, 4051, 8, false)),
                   nullptr, 1, false},
        ResultCase{
            "ColourTableAtTheLimit",
            BuildBmp(With(PlainBmp(1, 1, 8), [](BmpFile& bmp) { bmp.colorsUsed = 1u << 25; })),
            nullptr, 0, true},
        ResultCase{"ColourTableBeyondTheLimit",
                   BuildBmp(With(PlainBmp(1, 1, 8),
                                 [](BmpFile& bmp) { bmp.colorsUsed = (1u << 25) + 1; })),
                   nullptr, 1, false},
        ResultCase{"Rle8Blank4000x3000EndOfLinePerRow",
                   BuildBmp(BlankRunLength(4000, 3000, 8, true)), nullptr, 0, true},
        ResultCase{"Rle8Blank4000x3000EndOfBitmapOnly",
                   BuildBmp(BlankRunLength(4000, 3000, 8, false)), nullptr, 0, true},
        ResultCase{"Rle8Blank640x480", BuildBmp(BlankRunLength(640, 480, 8, true)), nullptr, 0,
                   true},
        ResultCase{"Rle4Blank4000x3000EndOfBitmapOnly",
                   BuildBmp(BlankRunLength(4000, 3000, 4, false)), nullptr, 0, true},
        ResultCase{"Plain24CutInHalf", CutInHalf(PlainBmp(40, 30, 24)), nullptr, 7, true},
        ResultCase{"CorePixelsCutInHalf", CutInHalf(PlainBmp(40, 30, 24, 12)), nullptr, 0, true},
        ResultCase{"CoreHeaderCutShort", BuildBmp(PlainBmp(2, 2, 8, 12)).substr(0, 20), nullptr, 6,
                   false},
        ResultCase{"Header108", BuildBmp(PlainBmp(2, 2, 8, 108)), nullptr, 0, true},
        ResultCase{"Header124", BuildBmp(PlainBmp(2, 2, 24, 124)), nullptr, 0, true},
        ResultCase{"TopDownHeader124", BuildBmp(PlainBmp(2, -2, 24, 124)), nullptr, 1, false},
        ResultCase{"HeaderSize13", BuildBmp(PlainBmp(2, 2, 24, 13)), nullptr, 11, false},
        ResultCase{"HeaderSize100", BuildBmp(PlainBmp(2, 2, 24, 100)), nullptr, 11, false},
        ResultCase{"HeaderSize128", BuildBmp(PlainBmp(2, 2, 24, 128)), nullptr, 11, false},
        ResultCase{"ColourCountAbove256",
                   BuildBmp(With(PlainBmp(2, 2, 8),
                                 [](BmpFile& bmp) {
                                     // The count and the palette are raised together, so the file
                                     // really holds the 300 entries it declares. More entries than
                                     // an 8-bit pixel can address are accepted.
                                     bmp.colorsUsed = 300;
                                     bmp.palette = GreyPalette(300);
                                 })),
                   nullptr, 0, true}),
    RowName());

class BmpReader : public NoLiveBlocks
{};

TEST_F(BmpReader, InfoHeader8BitReadsTheWholeTableAndThePixelsAtTheirOffset)
{
    BmpFile bmp = PlainBmp(3, 2, 8);
    // 14 + 40 + 256 * 4 = 1078 is where the colour table ends. Six more bytes leave a gap, so a
    // reader that took the pixels straight after the table would get the wrong ones.
    bmp.bitsOffset = 1078 + 6;
    // Differs from the 2953 expected for the vertical resolution, so exchanged fields would show.
    bmp.xPelsPerMeter = 3780;
    _TDIB dib(nullptr);
    ASSERT_EQ(ReadFrom(dib, BuildBmp(bmp)), 0);
    EXPECT_TRUE(dib.m_isInfo40);
    EXPECT_EQ(dib.m_headerKind, 2);
    EXPECT_EQ(dib.m_colorCount, 256);
    EXPECT_EQ(reinterpret_cast<BYTE*>(dib.m_colors) - reinterpret_cast<BYTE*>(dib.m_info), 40);
    // The gap of the file is not carried into the block: 40 bytes of header and 1024 of colours
    // are followed at once by the pixels, two rows of 4 bytes, which makes 1072 in all.
    EXPECT_EQ(dib.m_bits - reinterpret_cast<BYTE*>(dib.m_info), 1064);
    EXPECT_EQ(dib.m_blockSize, 1072u);
    EXPECT_EQ(ColorAt(dib, 0), 0x000000u);
    EXPECT_EQ(ColorAt(dib, 128), 0x808080u);
    EXPECT_EQ(ColorAt(dib, 255), 0xFFFFFFu);
    EXPECT_EQ(PixelsOf(dib), bmp.pixels);
    const BITMAPINFOHEADER& header = dib.m_info->bmiHeader;
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biClrUsed, 256u);
    EXPECT_EQ(header.biSizeImage, 8u);
    EXPECT_EQ(header.biXPelsPerMeter, 3780);
    EXPECT_EQ(header.biYPelsPerMeter, 2953);
}

TEST_F(BmpReader, CoreHeaderWidensThreeByteEntriesFromOffset26)
{
    BmpFile bmp = PlainBmp(5, 3, 4, 12);
    bmp.palette = {0x102030, 0x405060, 0x708090};
    // The table starts at 14 + 12 = 26 with 3 bytes per entry, while the block holds 4 per entry.
    // Three different colours and a filler for the other thirteen make a wrong step visible:
    // reading 4 bytes per entry would already spoil entry 1.
    bmp.palette.resize(16, 0xABCDEF);
    _TDIB dib(nullptr);
    ASSERT_EQ(ReadFrom(dib, BuildBmp(bmp)), 0);
    EXPECT_FALSE(dib.m_isInfo40);
    EXPECT_EQ(dib.m_headerKind, 1);
    EXPECT_EQ(dib.m_headerSize, 12u);
    EXPECT_EQ(dib.m_colorCount, 16);
    EXPECT_EQ(ColorAt(dib, 0), 0x102030u);
    EXPECT_EQ(ColorAt(dib, 2), 0x708090u);
    EXPECT_EQ(ColorAt(dib, 15), 0xABCDEFu);
    // The file has no fourth byte, so the reader has to set it to 0 itself.
    EXPECT_EQ(dib.m_colors[1].rgbReserved, 0);
    EXPECT_EQ(PixelsOf(dib), bmp.pixels);
}

TEST_F(BmpReader, Bitfields16KeepsItsMasksInTheBlock)
{
    BmpFile bmp = PlainBmp(3, 2, 16);
    bmp.compression = 3;
    bmp.masks = {0xF800, 0x07E0, 0x001F};
    _TDIB dib(nullptr);
    ASSERT_EQ(ReadFrom(dib, BuildBmp(bmp)), 0);
    EXPECT_EQ(reinterpret_cast<BYTE*>(dib.m_masks) - reinterpret_cast<BYTE*>(dib.m_info), 40);
    // The three masks take 12 bytes directly after the 40-byte header, in the place where a colour
    // table would stand; with none present, m_colors is null.
    EXPECT_EQ(dib.m_bits - reinterpret_cast<BYTE*>(dib.m_info), 52);
    EXPECT_EQ(dib.m_info->bmiHeader.biCompression, 3u);
    EXPECT_EQ(dib.m_masks[0], 0xF800u);
    EXPECT_EQ(dib.m_masks[1], 0x07E0u);
    EXPECT_EQ(dib.m_masks[2], 0x001Fu);
    EXPECT_EQ(dib.m_colors, nullptr);
    EXPECT_EQ(PixelsOf(dib), bmp.pixels);
}

TEST_F(BmpReader, ShortInfoHeaderWithoutCompressionOrColours)
{
    // A 16-byte header ends after the bit count, so compression, image size and colour count are
    // not in the file.
    const BmpFile bmp = PlainBmp(3, 2, 24, 16);
    _TDIB dib(nullptr);
    ASSERT_EQ(ReadFrom(dib, BuildBmp(bmp)), 0);
    EXPECT_EQ(dib.m_colorCount, 0);
    EXPECT_EQ(dib.m_colors, nullptr);
    // The block has a full 40-byte header all the same, and the pixels follow it directly.
    EXPECT_EQ(dib.m_bits - reinterpret_cast<BYTE*>(dib.m_info), 40);
    EXPECT_EQ(PixelsOf(dib), bmp.pixels);
}

TEST_F(BmpReader, Header108KeepsTheBitfieldMasksItHolds)
{
    BmpFile bmp = PlainBmp(3, 2, 16, 108);
    bmp.compression = 3;
    bmp.masks = {0xF800, 0x07E0, 0x001F};
    _TDIB dib(nullptr);
    ASSERT_EQ(ReadFrom(dib, BuildBmp(bmp)), 0);
    // m_headerSize keeps the size found in the file, while biSize in the block becomes 40, because
    // only the first 40 bytes and the masks are kept. Whoever gets the block finds what follows
    // the header by biSize, so leaving 108 there would point into the pixels or beyond them.
    EXPECT_EQ(dib.m_headerSize, 108u);
    EXPECT_FALSE(dib.m_isInfo40);
    EXPECT_EQ(dib.m_headerKind, 2);
    EXPECT_EQ(dib.m_width, 3);
    EXPECT_EQ(dib.m_height, 2);
    EXPECT_EQ(dib.m_info->bmiHeader.biSize, 40u);
    EXPECT_EQ(dib.m_info->bmiHeader.biCompression, 3u);
    EXPECT_EQ(dib.m_masks[0], 0xF800u);
    EXPECT_EQ(dib.m_masks[1], 0x07E0u);
    EXPECT_EQ(dib.m_masks[2], 0x001Fu);
    EXPECT_EQ(PixelsOf(dib), bmp.pixels);
}

TEST_F(BmpReader, Header124ReadsTheTableAfterTheWholeHeaderAndPixelsAtTheirOffset)
{
    BmpFile bmp = PlainBmp(5, 3, 8, 124);
    bmp.colorsUsed = 3;
    bmp.palette = {0x102030, 0x405060, 0x708090};
    // File header, info header, three colours of 4 bytes and a gap of 20 bytes give 170. A reader
    // that looked for the table at 14 + 40 would find it inside the longer header.
    bmp.bitsOffset = 14 + 124 + 12 + 20;
    _TDIB dib(nullptr);
    ASSERT_EQ(ReadFrom(dib, BuildBmp(bmp)), 0);
    EXPECT_EQ(dib.m_colorCount, 3);
    EXPECT_EQ(ColorAt(dib, 0), 0x102030u);
    EXPECT_EQ(ColorAt(dib, 2), 0x708090u);
    // Space for the three colours in use, not for the 256 that the depth allows.
    EXPECT_EQ(dib.m_bits - reinterpret_cast<BYTE*>(dib.m_info), 40 + 12);
    EXPECT_EQ(PixelsOf(dib), bmp.pixels);
}

TEST_F(BmpReader, ReadingAgainReplacesTheBlock)
{
    _TDIB dib(nullptr);
    ASSERT_EQ(ReadFrom(dib, BuildBmp(PlainBmp(3, 2, 8))), 0);
    ASSERT_EQ(ReadFrom(dib, BuildBmp(PlainBmp(7, 1, 24))), 0);
    // One live block after two reads means that the first was freed and not just forgotten.
    EXPECT_EQ(LiveGlobalBlockCount(), 1u);
    EXPECT_EQ(dib.m_width, 7);
    ASSERT_EQ(ReadFrom(dib, "not a bitmap"), 5);
    // A failed read frees the earlier block as well, so the old picture cannot be mistaken for the
    // result of the new call.
    EXPECT_EQ(LiveGlobalBlockCount(), 0u);
}

struct ArrayCase
{
    const char* name;
    const char* options;
    int width; // of the element expected
};
PRINT_ROW_AS_NAME(ArrayCase)

class BitmapArray : public NoLiveBlocksWithParam<ArrayCase>
{};

TEST_P(BitmapArray, IndexOptionChoosesTheElement)
{
    _TDIB dib(nullptr);
    ASSERT_EQ(ReadFrom(dib, ArrayOfTwo(), GetParam().options), 0);
    EXPECT_EQ(dib.m_width, GetParam().width);
    // The pixels are compared too, so a reader that took the header of one element and the data of
    // the other would fail. The first element has two rows of 4 bytes, the second 12 bytes with
    // seed 99.
    EXPECT_EQ(PixelsOf(dib), GetParam().width == 3 ? PatternBytes(12, 99) : PatternBytes(8));
}

// Text that is no number and a negative number both lead to the first element instead of an error.
// The option may follow other words after a comma, space or tab, in either case, but it has to
// begin a word, so "xindex=1" is ignored.
INSTANTIATE_TEST_SUITE_P(Options, BitmapArray,
                         testing::Values(ArrayCase{"NoOptions", nullptr, 2},
                                         ArrayCase{"IndexZero", "index=0", 2},
                                         ArrayCase{"IndexOne", "index=1", 3},
                                         ArrayCase{"UpperCaseBeforeAComma", "INDEX=1,invx", 3},
                                         ArrayCase{"AfterOtherWords", "inv\tindex=1", 3},
                                         ArrayCase{"NotANumber", "index=abc", 2},
                                         ArrayCase{"Negative", "index=-3", 2},
                                         ArrayCase{"PrefixInsideAWord", "xindex=1", 2}),
                         RowName());

struct InvertCase
{
    const char* name;
    std::uint16_t bitCount;
    const char* options;
    bool colorsSwapped;
    bool bitsInverted;
};
PRINT_ROW_AS_NAME(InvertCase)

class InvertOptions : public NoLiveBlocksWithParam<InvertCase>
{};

// Nine pixels per row leave unused bits and padding at the row ends. The expected string inverts
// every byte of the block, so the inversion has to cover these as well.
TEST_P(InvertOptions, SwapTheTwoColoursOrInvertThePixelBits)
{
    const InvertCase& row = GetParam();
    const BmpFile bmp = PlainBmp(9, 2, row.bitCount);
    _TDIB dib(nullptr);
    ASSERT_EQ(ReadFrom(dib, BuildBmp(bmp), row.options), 0);
    // In the swapped rows, which are 1 bit deep, the last palette entry is entry 1, so finding it
    // at index 0 shows the exchange.
    const std::uint32_t last = bmp.palette.back();
    EXPECT_EQ(ColorAt(dib, 0), row.colorsSwapped ? last : 0u);
    std::string expected = bmp.pixels;
    if (row.bitsInverted) {
        for (char& byte : expected)
            byte = static_cast<char>(~byte);
    }
    EXPECT_EQ(PixelsOf(dib), expected);
}

// "inv" acts on two-colour pictures only, which is why the 8-bit rows expect untouched colours
// even with the word present. Words are compared whole, so "inverse" sets neither option. The last
// two rows differ just in the number of spaces before "invb" and enclose the length up to which
// the options are searched.
INSTANTIATE_TEST_SUITE_P(
    Options, InvertOptions,
    testing::Values(InvertCase{"InvSwapsMonoColours", 1, "inv", true, false},
                    InvertCase{"InvLeaves8BitAlone", 8, "inv", false, false},
                    InvertCase{"InvbInverts", 1, "invb", false, true},
                    InvertCase{"UpperCaseCommaSeparatedSetsBoth", 1, "INV,INVB", true, true},
                    InvertCase{"SpaceSeparated", 8, " invb  inv ", false, true},
                    InvertCase{"LongerWordMatchesNeither", 1, "inverse", false, false},
                    InvertCase{"WordAfter103CharactersIsNotSeen", 1,
                               "                                                  "
                               "                                                     invb",
                               false, false},
                    InvertCase{"WordWithin103Characters", 1,
                               "                                                  "
                               "                                                invb",
                               false, true}),
    RowName());

TEST_F(BmpReader, OptionLookupPointsIntoTheCallersString)
{
    const char* options = "inv, INDEX=12,invb";
    // The result is a position in the string passed in, not in a copy, so a caller can read on
    // from there: "INDEX=12" starts at 5 and its number at 11. The search for "inv" stops at 0,
    // while "invb" is found at 14.
    EXPECT_EQ(_TDIB::FindOption(options, "invb"), options + 14);
    EXPECT_EQ(_TDIB::FindOption(options, "inv"), options);
    EXPECT_EQ(_TDIB::FindOptionPrefix(options, "index="), options + 5);
    // FindOption compares whole words, and the word here is "INDEX=12"; only the prefix search
    // finds it.
    EXPECT_EQ(_TDIB::FindOption(options, "index="), nullptr);
    EXPECT_EQ(_TDIB::FindOption(nullptr, "inv"), nullptr);
}

BmpFile Rle8Picture(int width, int height, const std::vector<std::uint8_t>& pixels)
{
    return RunLengthBmp(width, height, 8, EncodeRle8(pixels, width, height));
}

TEST_F(BmpReader, Rle8DecodesAndInvbInvertsTheResult)
{
    // The rows mix runs with single differing pixels. The second ends and the third begins with 0,
    // which equals the padding, so a row that started too early or too late would still move the
    // 7s.
    const std::vector<std::uint8_t> pixels = {1, 1, 1, 1, 1, 2, 3, 4, 5, 9, 9, 0, 0, 7, 7, 7, 7, 7};
    const std::string bytes = BuildBmp(Rle8Picture(6, 3, pixels));
    // Six pixels are padded to 8 bytes. The escapes are octal, so \11 stands for 9.
    const std::string rows = std::string("\1\1\1\1\1\2\0\0", 8) +
                             std::string("\3\4\5\11\11\0\0\0", 8) +
                             std::string("\0\7\7\7\7\7\0\0", 8);
    _TDIB plain(nullptr);
    ASSERT_EQ(ReadFrom(plain, bytes), 0);
    EXPECT_EQ(PixelsOf(plain), rows);
    _TDIB inverted(nullptr);
    ASSERT_EQ(ReadFrom(inverted, bytes, "invb"), 0);
    // The padding is inverted too and becomes 0xFF, because the inversion runs over the decoded
    // bytes and not over the pixels alone.
    std::string expected = rows;
    for (char& byte : expected)
        byte = static_cast<char>(~byte);
    EXPECT_EQ(PixelsOf(inverted), expected);
}

TEST_F(BmpReader, Rle8CutOffMidDataEndsThereWithSuccess)
{
    std::vector<std::uint8_t> pixels(8 * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(i / 3 + 1); // runs of three and absolute runs
    const std::string whole = BuildBmp(Rle8Picture(8, 4, pixels));
    // The codes of the first two rows, then of the third row 1 6, 1 6 and the first byte of 3 7.
    const std::size_t twoRows = BuildBmp(Rle8Picture(8, 2, pixels)).size() - 2;
    // The two-row picture without its end-of-bitmap code is as long as the headers and the first
    // two rows of the whole file. Five bytes more end between the count and the value of a run.
    const std::string cut = whole.substr(0, twoRows + 5);
    TempDir dir;
    WriteFile(dir / "cut.bmp", cut);
    _TDIB dib(nullptr);
    ASSERT_EQ(dib.Load((dir / "cut.bmp").string().c_str()), 0);
    const std::string decoded = PixelsOf(dib);
    EXPECT_EQ(decoded.substr(0, 16), std::string(pixels.begin(), pixels.begin() + 16));
    // The incomplete code writes nothing. What the file did not supply stays 0, and the result is
    // success, unlike uncompressed info-header data cut short, which gives 7.
    EXPECT_EQ(decoded.substr(16), std::string("\6\6", 2) + std::string(14, '\0'));
}

// Rows of 8 bytes; see NinePixelRle4Codes for the codes.
TEST_F(BmpReader, Rle4PutsEveryPixelAtItsOwnPosition)
{
    const BmpFile bmp = RunLengthBmp(9, 2, 4, NinePixelRle4Codes());
    _TDIB dib(nullptr);
    ASSERT_EQ(ReadFrom(dib, BuildBmp(bmp)), 0);
    // Nine pixels of 4 bits need five bytes, padded to 8. The ninth pixel lies in the upper half
    // of the fifth byte, so the first row ends in 0x50 before its padding.
    EXPECT_EQ(dib.RowBytes(), 8);
    EXPECT_EQ(PixelsOf(dib), std::string("\x12\x34\x54\x54\x50\0\0\0"
                                         "\xAB\xAC\xDE\xF1\0\0\0\0",
                                         16));
}

TEST_F(BmpReader, WriteBmpOfAGreyBlockPutsThePixelsAt1078)
{
    _TDIB source(nullptr);
    ASSERT_EQ(ReadFrom(source, BuildBmp(PlainBmp(3, 2, 8))), 0);
    CMemFile out;
    // A second object does the writing, which shows that WriteBMP works on the handle it is given
    // and needs no picture of its own.
    _TDIB writer(nullptr);
    ASSERT_EQ(writer.WriteBMP(&out, source.m_hBlock), 0);
    std::string written(static_cast<std::size_t>(out.GetLength()), '\0');
    out.Seek(0, CFile::begin);
    out.Read(written.data(), static_cast<UINT>(written.size()));
    ASSERT_EQ(written.size(), 14u + 1072u);
    EXPECT_EQ(written.substr(0, 2), "BM");
    EXPECT_EQ(LE32At(written, 2), 1086u) << "file size";
    EXPECT_EQ(LE32At(written, 10), 1078u) << "pixel-data offset";
    // Behind the 14-byte file header the block is written as it lies in memory. The offset of 1078
    // is therefore 14 + 40 + 1024, and the file size 14 + 1072 = 1086.
    EXPECT_EQ(std::memcmp(written.data() + 14, source.m_info, 1072), 0);
    // GlobalUnlock returns FALSE when the count drops to 0. A lock left over by WriteBMP would
    // make it return TRUE.
    EXPECT_EQ(GlobalUnlock(source.m_hBlock), FALSE) << "only the object's own lock is left";
    // Gives back the lock just taken away for the check, as the object still holds pointers into
    // the block.
    GlobalLock(source.m_hBlock);
}

TEST_F(BmpReader, WriteBmpOfANullHandleWritesNothing)
{
    CMemFile out;
    _TDIB writer(nullptr);
    // A null handle is refused before the file header goes out, so the stream is not left with a
    // header that has no picture.
    EXPECT_EQ(writer.WriteBMP(&out, nullptr), 10);
    EXPECT_EQ(out.GetLength(), 0u);
}

TEST_F(BmpReader, WriteBmpFailuresLeaveTheBlockUnlocked)
{
    _TDIB source(nullptr);
    ASSERT_EQ(ReadFrom(source, BuildBmp(PlainBmp(3, 2, 24))), 0);
    _TDIB writer(nullptr);
    // Twenty bytes take the 14-byte file header but not the block of 40 + 24 bytes behind it,
    // which gives code 9. With 10 bytes even the header does not fit, and that failure arrives as
    // an exception. The lock count is checked once, after both ways out.
    BYTE room[20];
    CMemFile tooSmallForTheBlock(room, sizeof room);
    EXPECT_EQ(writer.WriteBMP(&tooSmallForTheBlock, source.m_hBlock), 9);
    CMemFile tooSmallForTheHeader(room, 10);
    EXPECT_THROW(writer.WriteBMP(&tooSmallForTheHeader, source.m_hBlock), CFileException);
    EXPECT_EQ(GlobalUnlock(source.m_hBlock), FALSE) << "only the object's own lock is left";
    GlobalLock(source.m_hBlock);
}

struct RoundTripCase
{
    const char* name;
    BmpFile bmp;
};
PRINT_ROW_AS_NAME(RoundTripCase)

class WriteThenLoad : public NoLiveBlocksWithParam<RoundTripCase>
{};

TEST_P(WriteThenLoad, GivesTheSamePicture)
{
    _TDIB source(nullptr);
    ASSERT_EQ(ReadFrom(source, BuildBmp(GetParam().bmp)), 0);
    TempDir dir;
    const std::string path = (dir / "written.bmp").string();
    {
        // The braces close the file before Load opens it, so everything written has reached it.
        CFile out;
        ASSERT_TRUE(out.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        ASSERT_EQ(source.WriteBMP(&out, source.m_hBlock), 0);
    }
    _TDIB loaded(nullptr);
    ASSERT_EQ(loaded.Load(path.c_str()), 0);
    EXPECT_EQ(loaded.m_blockSize, source.m_blockSize);
    // Compares the block from the header to the last pixel, not just the picture. This also holds
    // for the row read from a 12-byte core header, because the block had its final form before it
    // was written.
    EXPECT_EQ(std::memcmp(loaded.m_info, source.m_info, source.m_blockSize), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, WriteThenLoad,
    testing::Values(RoundTripCase{"Mono", PlainBmp(13, 3, 1)},
                    RoundTripCase{"FourBitsFromACoreHeader", PlainBmp(7, 5, 4, 12)},
                    RoundTripCase{"Grey", PlainBmp(5, 4, 8)},
                    RoundTripCase{"Bitfields16", With(PlainBmp(3, 3, 16),
                                                      [](BmpFile& bmp) {
                                                          bmp.compression = 3;
                                                          bmp.masks = {0x7C00, 0x3E0, 0x1F};
                                                      })},
                    RoundTripCase{"Rgb24", PlainBmp(6, 2, 24)},
                    RoundTripCase{"Rgb32", PlainBmp(2, 2, 32)}),
    RowName());

TEST_F(BmpReader, LoadReportsAMissingFileAndClosesEveryFileItOpens)
{
    TempDir dir;
    _TDIB dib(nullptr);
    EXPECT_EQ(dib.Load((dir / "missing.bmp").string().c_str()), 8);
    WriteFile(dir / "bad.bmp", "GIF89a");
    WriteFile(dir / "good.bmp", BuildBmp(PlainBmp(2, 2, 8)));
    // Counted after the missing file was tried and the two files were written, so only the next
    // two loads can change the number. The first fails inside the reader and has to close its file
    // as well.
    const std::size_t open = OpenFileCount();
    EXPECT_EQ(dib.Load((dir / "bad.bmp").string().c_str()), 5);
    EXPECT_EQ(dib.Load((dir / "good.bmp").string().c_str()), 0);
    EXPECT_EQ(OpenFileCount(), open);
}

TEST_F(BmpReader, LoadOfADirectoryReportsThatItCannotOpenIt)
{
    TempDir dir;
    _TDIB dib(nullptr);
    // On some systems a directory can be opened for reading and fails only at the first read. It
    // still has to be reported as 8, like a file that cannot be opened, and not as a wrong format.
    EXPECT_EQ(dib.Load(dir.Path().string().c_str()), 8);
    EXPECT_EQ(dib.m_hBlock, nullptr);
}

TEST_F(BmpReader, OptionsHoldEvenWhenTheHeaderStepFails)
{
    std::string gif = "GIF89a";
    CMemFile file(reinterpret_cast<BYTE*>(gif.data()), static_cast<UINT>(gif.size()));
    _TDIB dib(nullptr);
    // The options are taken before the signature is looked at, so they are set even though the
    // result is 5.
    EXPECT_EQ(dib.ReadHeader(&file, "INV,invb"), 5);
    EXPECT_TRUE(dib.m_invertColors);
    EXPECT_TRUE(dib.m_invertBits);
    EXPECT_EQ(dib.Read(&file, "inv"), 5);
    EXPECT_TRUE(dib.m_invertColors);
    // The second call replaces the options of the first; "invb" does not carry over.
    EXPECT_FALSE(dib.m_invertBits);
}

// A stream whose reads fail from a given position on, as a file on a failing disk does.
class StreamFailingFrom : public CMemFile
{
public:
    // The stream works directly on the caller's string, so the string has to outlive it and must
    // not be resized meanwhile.
    StreamFailingFrom(std::string& bytes, ULONGLONG failFrom)
        : CMemFile(reinterpret_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()))
        , m_failFrom(failFrom)
    {}

    UINT Read(void* buffer, UINT count) override
    {
        // Only the position at which a read starts counts. A read that begins before m_failFrom
        // and runs past it still succeeds, so the limit has to be where a new piece begins.
        if (GetPosition() >= m_failFrom)
            throw CFileException(CFileException::hardIO, EIO, "failing stream");
        return CMemFile::Read(buffer, count);
    }

private:
    ULONGLONG m_failFrom;
};

TEST_F(BmpReader, ReadFailingInTheMiddleOfRunLengthDataReachesTheCaller)
{
    // One-pixel runs over 40000 bytes of codes: the second 16 KiB piece cannot be read.
    const int width = 20000;
    std::string bytes =
        BuildBmp(RunLengthBmp(width, 1, 8, Repeated(std::string("\1\x42", 2), 20000)));
    const ULONGLONG bitsOffset = LE32At(bytes, 10);
    // The first piece of 16384 bytes holds 8192 codes of 2 bytes, one pixel each. The read for the
    // second piece starts exactly at the failing position.
    StreamFailingFrom stream(bytes, bitsOffset + 16384);
    _TDIB dib(nullptr);
    EXPECT_THROW(dib.Read(&stream, nullptr), CFileException);
    ASSERT_NE(dib.m_hBlock, nullptr) << "the partly filled block stays with the object";
    // The pixels of the first piece are already in the block when the exception passes through;
    // the remaining 11808 are still 0. A width of 20000 is a multiple of 4, so no padding comes
    // into the count.
    EXPECT_EQ(PixelsOf(dib).substr(0, 8192), std::string(8192, '\x42'));
    EXPECT_EQ(PixelsOf(dib).substr(8192), std::string(width - 8192, '\0'));
}

// An array rather than a pointer, so that sizeof gives the length including the closing NUL, which
// the filling below leaves out.
constexpr char kSecret[] = "SECRET-IN-FREED-MEMORY";

// Frees a few heap chunks of the given size filled with the secret, so that the next blocks of
// that size are likely to be served from them.
void LeaveSecretsInFreedMemory(std::size_t size)
{
    // The chunks are held until the last one is allocated. If each were freed at once, malloc
    // could hand out the same one four times.
    std::vector<char*> chunks;
    for (int i = 0; i < 4; ++i) {
        auto* chunk = static_cast<char*>(std::malloc(size));
        // The text repeats through the whole chunk, so it is still found if the allocator
        // overwrites the beginning after the free, or if the reader fills only part of the block.
        for (std::size_t at = 0; at < size; ++at)
            chunk[at] = kSecret[at % (sizeof kSecret - 1)];
        chunks.push_back(chunk);
    }
    for (char* chunk : chunks)
        std::free(chunk);
}

struct LeakCase
{
    const char* name;
    std::string bytes;
};
PRINT_ROW_AS_NAME(LeakCase)

class NoOldHeapContents : public NoLiveBlocksWithParam<LeakCase>
{};

// The bytes the file does not supply are 0 in the block and in the file written from it.
TEST_P(NoOldHeapContents, ReachTheBlockOrTheWrittenFile)
{
    DWORD blockSize = 0;
    {
        // A first read finds out how large the block will be, since the freed chunks have to match
        // that size. The braces end the probe and free its block before the chunks are made. The
        // result code is not looked at, because some of these files count as failures and still
        // leave a block.
        _TDIB probe(nullptr);
        ReadFrom(probe, GetParam().bytes);
        blockSize = probe.m_blockSize;
    }
    ASSERT_NE(blockSize, 0u);
    LeaveSecretsInFreedMemory(blockSize);
    _TDIB dib(nullptr);
    ReadFrom(dib, GetParam().bytes);
    ASSERT_NE(dib.m_hBlock, nullptr);
    TempDir dir;
    const std::string path = (dir / "written.bmp").string();
    {
        CFile out;
        ASSERT_TRUE(out.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        ASSERT_EQ(dib.WriteBMP(&out, dib.m_hBlock), 0);
    }
    const std::string written = ReadFile(path);
    // The whole block goes into the file, so whatever was not set in memory would be seen there.
    EXPECT_EQ(written.size(), 14u + blockSize);
    // The text repeats every 22 bytes, so a leftover stretch of 27 bytes or more contains this
    // word complete.
    EXPECT_EQ(written.find("SECRET"), std::string::npos);
}

// RLE8 codes of an 8 × 4 picture in rows of one run each, without the closing end-of-bitmap.
std::string Rle8RowsWithoutEnd()
{
    // Each row is a run of 8 pixels of value 0x11 and an end-of-line code, 4 bytes, so the four
    // rows take 16.
    return Repeated(std::string("\x08\x11\0\0", 4), 4);
}

// The files leave gaps of different kinds. A single run gives 2 of 256 pixels; the cut colour
// table holds 25 of its 256 entries; the core picture lacks 100 of its 1200 pixel bytes. In the
// row with the 24-bit header, the codes describe 32 pixels of one byte while the header asks for
// four rows of 24 bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, NoOldHeapContents,
    testing::Values(
        LeakCase{"Rle8EndingAfterOneRun",
                 BuildBmp(RunLengthBmp(16, 16, 8, std::string("\x02\x11", 2)))},
        LeakCase{
            "Rle8PixelOffsetPastTheEnd",
            WithBitsOffsetField(BuildBmp(RunLengthBmp(16, 16, 8, Rle8RowsWithoutEnd())), 5000)},
        LeakCase{"Plain24WithColoursUsed200",
                 BuildBmp(With(PlainBmp(4, 2, 24), [](BmpFile& bmp) { bmp.colorsUsed = 200; }))},
        LeakCase{"InfoColourTableCutShort", BuildBmp(PlainBmp(4, 2, 8)).substr(0, 14 + 40 + 100)},
        LeakCase{"CorePixels100BytesShort", CutShort(BuildBmp(PlainBmp(40, 10, 24, 12)), 100)},
        LeakCase{"Rle8OnAHeaderOf24Bits", BuildBmp(With(RunLengthBmp(8, 4, 8, Rle8RowsWithoutEnd()),
                                                        [](BmpFile& bmp) { bmp.bitCount = 24; }))},
        LeakCase{"Rle4EndingAfterOneRun",
                 BuildBmp(RunLengthBmp(16, 16, 4, std::string("\x02\x11", 2)))}),
    RowName());

} // namespace
