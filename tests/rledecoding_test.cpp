// The run-length decoders on hostile code sequences: every write stays inside the pixel area
// (the guard bytes after it keep their value), runs and jumps that would leave it end the
// decoding, and data may end anywhere, also inside a code that straddles a 16 KiB refill.
#include "memfile.h"
#include "rlebytesource.h"
#include "rledecoding.h"
#include "rowname.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr BYTE kUntouched = 0xEE;
constexpr std::size_t kGuardBytes = 16;

struct RleCase
{
    const char* name;
    std::string data;
    std::string area; // the pixel area afterwards
};
PRINT_ROW_AS_NAME(RleCase)

std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

// Decodes data into an area of imageSize bytes set to kUntouched and followed by guard bytes;
// returns the area and checks the guard.
template <class Decode>
std::string DecodeIntoGuardedArea(std::string data, std::size_t imageSize, Decode decode)
{
    std::vector<BYTE> area(imageSize + kGuardBytes, kUntouched);
    CMemFile file(reinterpret_cast<BYTE*>(data.data()), static_cast<UINT>(data.size()));
    RleByteSource source(&file);
    decode(source, area.data(), imageSize);
    for (std::size_t i = imageSize; i < area.size(); ++i)
        EXPECT_EQ(area[i], kUntouched) << "written past the area at " << i;
    return std::string(area.begin(), area.begin() + static_cast<std::ptrdiff_t>(imageSize));
}

// Width 4 (rows of 4 bytes), 2 rows.
class Rle8 : public testing::TestWithParam<RleCase>
{};

TEST_P(Rle8, DecodesInsideTheArea)
{
    const std::string area = DecodeIntoGuardedArea(
        GetParam().data, 8, [](RleByteSource& source, BYTE* bits, std::size_t size) {
            DecodeRle8(source, bits, size, 4, 2);
        });
    EXPECT_EQ(area, GetParam().area);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, Rle8,
    testing::Values(
        RleCase{"RunThenEndOfBitmap", Bytes({2, 0x11, 0, 1}),
                Bytes({0x11, 0x11, 0, 0, 0, 0, 0, 0})},
        RleCase{"RunGoesOnPastTheRowEnd", Bytes({6, 0x22}),
                Bytes({0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0xEE, 0xEE})},
        RleCase{"RunFillingThePictureExactly", Bytes({8, 0x44}), std::string(8, '\x44')},
        RleCase{"RunOneLongerThanThePicture", Bytes({9, 0x33}), std::string(8, '\xEE')},
        RleCase{"EndOfLineFillsTheRow", Bytes({1, 0x55, 0, 0, 1, 0x66}),
                Bytes({0x55, 0, 0, 0, 0x66, 0xEE, 0xEE, 0xEE})},
        RleCase{"EndOfLinePastTheLastRow", Bytes({0, 0, 0, 0, 0, 0, 1, 0x55}),
                std::string(8, '\0')},
        RleCase{"DeltaWithinThePicture", Bytes({0, 2, 1, 1, 1, 0x66}),
                Bytes({0, 0, 0, 0, 0, 0x66, 0xEE, 0xEE})},
        RleCase{"DeltaPastTheWidth", Bytes({0, 2, 6, 0, 1, 0x77}),
                Bytes({0, 0, 0, 0, 0, 0, 0x77, 0xEE})},
        RleCase{"DeltaPastTheLastRow", Bytes({0, 2, 1, 2, 1, 0x11}), std::string(8, '\xEE')},
        RleCase{"AbsoluteRunWithPadding", Bytes({0, 3, 1, 2, 3, 0, 1, 8}),
                Bytes({1, 2, 3, 8, 0xEE, 0xEE, 0xEE, 0xEE})},
        RleCase{"AbsoluteRunLongerThanThePicture", Bytes({0, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}),
                std::string(8, '\xEE')},
        RleCase{"CutInsideAnAbsoluteRun", Bytes({0, 5, 1, 2}),
                Bytes({1, 2, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
        RleCase{"CutAfterACount", Bytes({1, 9, 3}),
                Bytes({9, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE})},
        RleCase{"CutInsideADelta", Bytes({0, 2, 1}), std::string(8, '\xEE')},
        RleCase{"EndOfBitmapAfterARunPastTheRowEnd", Bytes({6, 0x22, 0, 1}),
                Bytes({0x22, 0x22, 0x22, 0x22, 0, 0, 0, 0})}),
    RowName());

// Width 5 at 4 bits (rows of 4 bytes), 2 rows.
class Rle4 : public testing::TestWithParam<RleCase>
{};

TEST_P(Rle4, DecodesInsideTheArea)
{
    const std::string area = DecodeIntoGuardedArea(
        GetParam().data, 8, [](RleByteSource& source, BYTE* bits, std::size_t size) {
            DecodeRle4(source, bits, size, 4);
        });
    EXPECT_EQ(area, GetParam().area);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, Rle4,
    testing::Values(
        RleCase{"OddRunFromAnEvenPixel", Bytes({3, 0x12}), Bytes({0x12, 0x10, 0, 0, 0, 0, 0, 0})},
        RleCase{"RunFromAnOddPixel", Bytes({1, 0x30, 3, 0x45}),
                Bytes({0x34, 0x54, 0, 0, 0, 0, 0, 0})},
        RleCase{"RunGoesOnPastTheRowEnd", Bytes({10, 0x77}),
                Bytes({0x77, 0x77, 0x77, 0x77, 0x77, 0, 0, 0})},
        RleCase{"RunEndingOnTheLastPixel", Bytes({16, 0x99}), std::string(8, '\x99')},
        RleCase{"RunOnePixelLongerThanThePicture", Bytes({17, 0x99}), std::string(8, '\0')},
        RleCase{"LongestRun", Bytes({255, 0x88}), std::string(8, '\0')},
        RleCase{"AbsoluteOddWithoutPadding", Bytes({0, 3, 0xAB, 0xC0, 1, 0xD0}),
                Bytes({0xAB, 0xCD, 0, 0, 0, 0, 0, 0})},
        RleCase{"AbsoluteWithPadding", Bytes({0, 5, 0x12, 0x34, 0x50, 0, 2, 0xEE}),
                Bytes({0x12, 0x34, 0x5E, 0xE0, 0, 0, 0, 0})},
        RleCase{"AbsoluteLongerThanThePicture", Bytes({0, 17, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}),
                std::string(8, '\0')},
        RleCase{"EndOfLineThenRun", Bytes({1, 0x10, 0, 0, 2, 0x22}),
                Bytes({0x10, 0, 0, 0, 0x22, 0, 0, 0})},
        RleCase{"EndOfLinePastTheLastRow", Bytes({0, 0, 0, 0, 2, 0xFF}), std::string(8, '\0')},
        RleCase{"DeltaWithinThePicture", Bytes({0, 2, 3, 1, 1, 0xF0}),
                Bytes({0, 0, 0, 0, 0, 0x0F, 0, 0})},
        RleCase{"DeltaPastTheLastRow", Bytes({0, 2, 0, 5, 1, 0x11}), std::string(8, '\0')},
        RleCase{"DeltaPastTheWidthThenRun", Bytes({0, 2, 9, 0, 1, 0x50}),
                Bytes({0, 0, 0, 0, 0x05, 0, 0, 0})},
        RleCase{"CutInsideAnAbsoluteRun", Bytes({0, 6, 0x12}), std::string(8, '\0')},
        RleCase{"EndOfBitmapLeavesTheRestZero", Bytes({2, 0xAB, 0, 1, 3, 0xCC}),
                Bytes({0xAB, 0, 0, 0, 0, 0, 0, 0})}),
    RowName());

// 8191 one-byte runs fill the first 16 KiB buffer but its last two bytes, where an absolute
// run's escape and count lie; its pixels arrive only with the second refill.
std::string CodeAcrossTheRefill()
{
    std::string data;
    for (int i = 0; i < 8191; ++i)
        data += Bytes({1, 0x5A});
    return data + Bytes({0, 5, 1, 2, 3, 4, 5, 0, 0, 1});
}

TEST(RleRefill, CodeAcrossTheBufferBoundaryDecodesWhole)
{
    const std::string area = DecodeIntoGuardedArea(
        CodeAcrossTheRefill(), 8200, [](RleByteSource& source, BYTE* bits, std::size_t size) {
            DecodeRle8(source, bits, size, 8200, 1);
        });
    EXPECT_EQ(area.substr(8189, 2), "\x5A\x5A");
    EXPECT_EQ(area.substr(8191, 5), Bytes({1, 2, 3, 4, 5}));
    EXPECT_EQ(area.substr(8196), std::string(4, '\0'));
}

TEST(RleRefill, DataCutInsideTheStraddlingCodeEndsTheDecoding)
{
    const std::string data = CodeAcrossTheRefill().substr(0, 16384 + 2);
    const std::string area =
        DecodeIntoGuardedArea(data, 8200, [](RleByteSource& source, BYTE* bits, std::size_t size) {
            DecodeRle8(source, bits, size, 8200, 1);
        });
    EXPECT_EQ(area.substr(8191, 2), Bytes({1, 2}));
    EXPECT_EQ(area.substr(8193), std::string(7, '\xEE'));
}

} // namespace
