// The run-length decoders on hostile code sequences: every write stays inside the pixel area
// (the guard bytes after it keep their value), every byte of the area is defined afterwards (what
// no code writes is 0, whatever the area held), runs and jumps that would leave it end the
// decoding, and data may end anywhere, also inside a code that straddles a 16 KiB refill. Each
// row is decoded twice: as it is, near the end of the data, and amid codes that change nothing,
// so that its codes are read straight from a full buffer.
#include "rowname.h"

#include "image/rlebytesource.h"
#include "image/rledecoding.h"
#include "platform/memfile.h"
#include "tests/fixtures/bmpsamples.h"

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
    bool cut = false; // the data ends inside a code, so it stays at the end
};
PRINT_ROW_AS_NAME(RleCase)

std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

// Delta codes of no distance, enough that the codes after them are read from a full buffer
// and the ones before them too.
std::string CodesThatChangeNothing()
{
    std::string codes;
    for (int i = 0; i < 100; ++i)
        codes += Bytes({0, 2, 0, 0});
    return codes;
}

// A row's data amid such codes; data that is cut stays at the end.
std::string AmidCodesThatChangeNothing(const RleCase& row)
{
    return CodesThatChangeNothing() + row.data + (row.cut ? "" : CodesThatChangeNothing());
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

// Two rows, each half the expected area: rows of 4 bytes, and rows of 40 bytes, wide enough
// that a short run is stored as a block longer than itself. What lies past such a run never
// shows, whether the data ends there, the row ends early, a delta passes over it, or an end of
// line took the position back into bytes a run wrote.
class Rle8 : public testing::TestWithParam<RleCase>
{};

void DecodeRle8TwoRows(RleByteSource& source, BYTE* bits, std::size_t size)
{
    DecodeRle8(source, bits, size, size / 2, 2);
}

TEST_P(Rle8, DecodesInsideTheArea)
{
    EXPECT_EQ(DecodeIntoGuardedArea(GetParam().data, GetParam().area.size(), DecodeRle8TwoRows),
              GetParam().area);
}

TEST_P(Rle8, DecodesTheSameAmidCodesThatChangeNothing)
{
    EXPECT_EQ(DecodeIntoGuardedArea(AmidCodesThatChangeNothing(GetParam()), GetParam().area.size(),
                                    DecodeRle8TwoRows),
              GetParam().area);
}

std::string Filled(std::size_t count, int value)
{
    return std::string(count, static_cast<char>(value));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, Rle8,
    testing::Values(
        RleCase{"RunThenEndOfBitmap", Bytes({2, 0x11, 0, 1}),
                Bytes({0x11, 0x11, 0, 0, 0, 0, 0, 0})},
        RleCase{"RunGoesOnPastTheRowEnd", Bytes({6, 0x22}),
                Bytes({0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0, 0})},
        RleCase{"RunFillingThePictureExactly", Bytes({8, 0x44}), std::string(8, '\x44')},
        RleCase{"RunOneLongerThanThePicture", Bytes({9, 0x33}), std::string(8, '\0')},
        RleCase{"EndOfLineFillsTheRow", Bytes({1, 0x55, 0, 0, 1, 0x66}),
                Bytes({0x55, 0, 0, 0, 0x66, 0, 0, 0})},
        RleCase{"EndOfLinePastTheLastRow", Bytes({0, 0, 0, 0, 0, 0, 1, 0x55}),
                std::string(8, '\0')},
        RleCase{"DeltaWithinThePicture", Bytes({0, 2, 1, 1, 1, 0x66}),
                Bytes({0, 0, 0, 0, 0, 0x66, 0, 0})},
        RleCase{"DeltaPastTheWidth", Bytes({0, 2, 6, 0, 1, 0x77}),
                Bytes({0, 0, 0, 0, 0, 0, 0x77, 0})},
        RleCase{"DeltaPastTheLastRow", Bytes({0, 2, 1, 2, 1, 0x11}), std::string(8, '\0')},
        RleCase{"AbsoluteRunWithPadding", Bytes({0, 3, 1, 2, 3, 0, 1, 8}),
                Bytes({1, 2, 3, 8, 0, 0, 0, 0})},
        RleCase{"AbsoluteRunLongerThanThePicture", Bytes({0, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}),
                std::string(8, '\0')},
        RleCase{"CutInsideAnAbsoluteRun", Bytes({0, 5, 1, 2}), Bytes({1, 2, 0, 0, 0, 0, 0, 0}),
                true},
        RleCase{"CutAfterACount", Bytes({1, 9, 3}), Bytes({9, 0, 0, 0, 0, 0, 0, 0}), true},
        RleCase{"CutInsideADelta", Bytes({0, 2, 1}), std::string(8, '\0'), true},
        RleCase{"CutBeforeThePaddingByteKeepsTheRun", Bytes({0, 3, 1, 2, 3}),
                Bytes({1, 2, 3, 0, 0, 0, 0, 0}), true},
        RleCase{"EndOfBitmapAfterARunPastTheRowEnd", Bytes({6, 0x22, 0, 1}),
                Bytes({0x22, 0x22, 0x22, 0x22, 0, 0, 0, 0})},
        RleCase{"DataEndsAfterARun", Bytes({3, 0x11}), Filled(3, 0x11) + Filled(77, 0)},
        RleCase{"EndOfLineAfterARun", Bytes({3, 0x11, 0, 0, 2, 0x22, 0, 1}),
                Filled(3, 0x11) + Filled(37, 0) + Filled(2, 0x22) + Filled(38, 0)},
        RleCase{"DeltaAfterARun", Bytes({3, 0x11, 0, 2, 5, 0, 1, 0x22}),
                Filled(3, 0x11) + Filled(5, 0) + Filled(1, 0x22) + Filled(71, 0)},
        RleCase{"RunAfterAnEndOfLineThatWentBack", Bytes({42, 0x11, 0, 0, 1, 0x22}),
                Filled(40, 0x11) + Filled(1, 0x22) + Filled(1, 0x11) + Filled(38, 0)},
        RleCase{"RunEndingAtTheAreaEnd", Bytes({0, 2, 50, 0, 30, 0x33}),
                Filled(50, 0) + Filled(30, 0x33)}),
    RowName());

// Width 5 at 4 bits (rows of 4 bytes), 2 rows.
class Rle4 : public testing::TestWithParam<RleCase>
{};

void DecodeRle4Width5(RleByteSource& source, BYTE* bits, std::size_t size)
{
    DecodeRle4(source, bits, size, 4);
}

TEST_P(Rle4, DecodesInsideTheArea)
{
    EXPECT_EQ(DecodeIntoGuardedArea(GetParam().data, 8, DecodeRle4Width5), GetParam().area);
}

TEST_P(Rle4, DecodesTheSameAmidCodesThatChangeNothing)
{
    EXPECT_EQ(DecodeIntoGuardedArea(AmidCodesThatChangeNothing(GetParam()), 8, DecodeRle4Width5),
              GetParam().area);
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
        RleCase{"CutInsideAnAbsoluteRun", Bytes({0, 6, 0x12}), std::string(8, '\0'), true},
        RleCase{"RunOverASpilledByteKeepsItsOtherHalf", Bytes({10, 0x77, 0, 0, 1, 0x10}),
                Bytes({0x77, 0x77, 0x77, 0x77, 0x17, 0, 0, 0})},
        RleCase{"AbsoluteFromAnOddPixel", Bytes({1, 0x10, 0, 3, 0xAB, 0xC0}),
                Bytes({0x1A, 0xBC, 0, 0, 0, 0, 0, 0})},
        RleCase{"CutBeforeThePaddingByteWritesNothingOfTheRun", Bytes({0, 5, 0x12, 0x34, 0x50}),
                std::string(8, '\0'), true},
        RleCase{"EndOfBitmapLeavesTheRestZero", Bytes({2, 0xAB, 0, 1, 3, 0xCC}),
                Bytes({0xAB, 0, 0, 0, 0, 0, 0, 0})}),
    RowName());

// A run that reaches past the area's end through its end-of-line fill, in a row the area does
// not hold whole (an area smaller than the rows, as an 8-bit code on a 4-bit header gives).
TEST(RleBounds, Rle8EndOfLineOfARowBeyondTheAreaEndsTheDecoding)
{
    const std::string area =
        DecodeIntoGuardedArea(Bytes({1, 0x55, 0, 0, 1, 0x66, 0, 0}), 6,
                              [](RleByteSource& source, BYTE* bits, std::size_t size) {
                                  DecodeRle8(source, bits, size, 4, 2);
                              });
    EXPECT_EQ(area, Bytes({0x55, 0, 0, 0, 0x66, 0}));
}

// Areas longer than their rows, as a run-length code on a header of more bits gives: once an
// end of line or a delta has passed the last row, nothing more is written.
TEST(RleBounds, NothingIsWrittenPastTheLastRow)
{
    for (const std::string& toRow2 : {Bytes({0, 0, 0, 0}), Bytes({0, 2, 0, 2})}) {
        SCOPED_TRACE(toRow2[1] == 2 ? "delta" : "end of line");
        const std::string rle8 = DecodeIntoGuardedArea(
            toRow2 + Bytes({1, 0x55}), 12, [](RleByteSource& source, BYTE* bits, std::size_t size) {
                DecodeRle8(source, bits, size, 4, 2);
            });
        EXPECT_EQ(rle8, std::string(12, '\0'));
        const std::string rle4 = DecodeIntoGuardedArea(
            toRow2 + Bytes({1, 0x50}), 10, [](RleByteSource& source, BYTE* bits, std::size_t size) {
                DecodeRle4(source, bits, size, 4);
            });
        EXPECT_EQ(rle4, std::string(10, '\0'));
    }
}

// Without rows there is nowhere to decode to, whatever the area's size.
TEST(RleBounds, NothingIsWrittenWithoutRows)
{
    const std::string rle8 = DecodeIntoGuardedArea(
        Bytes({2, 0x11}), 8, [](RleByteSource& source, BYTE* bits, std::size_t size) {
            DecodeRle8(source, bits, size, 4, 0);
        });
    EXPECT_EQ(rle8, std::string(8, '\0'));
    const std::string rle4 = DecodeIntoGuardedArea(
        Bytes({2, 0x11}), 8, [](RleByteSource& source, BYTE* bits, std::size_t size) {
            DecodeRle4(source, bits, size, 0);
        });
    EXPECT_EQ(rle4, std::string(8, '\0'));
}

// Runs of every length, each followed by the end of the bitmap, from the end of the data and
// from a full buffer. Rows are 256 pixels.
class RunLengths : public testing::TestWithParam<bool>
{
protected:
    std::string Codes(std::string codes) const
    {
        codes += Bytes({0, 1});
        return GetParam() ? CodesThatChangeNothing() + codes + CodesThatChangeNothing() : codes;
    }
};

TEST_P(RunLengths, Rle8RunFillsExactlyItsBytes)
{
    for (int length = 1; length <= 255; ++length) {
        SCOPED_TRACE(length);
        const std::string area =
            DecodeIntoGuardedArea(Codes(Bytes({length, 0xA5})), 256,
                                  [](RleByteSource& source, BYTE* bits, std::size_t size) {
                                      DecodeRle8(source, bits, size, 256, 1);
                                  });
        EXPECT_EQ(area, std::string(length, '\xA5') + std::string(256 - length, '\0'));
    }
}

TEST_P(RunLengths, Rle4RunAlternatesItsColoursFromEitherHalf)
{
    for (const int first : {0, 1}) {
        for (int length = 1; length + first <= 255; ++length) {
            SCOPED_TRACE(testing::Message() << "from pixel " << first << ", " << length);
            const std::string lead = first == 1 ? Bytes({1, 0x30}) : "";
            const std::string area =
                DecodeIntoGuardedArea(Codes(lead + Bytes({length, 0xAB})), 128,
                                      [](RleByteSource& source, BYTE* bits, std::size_t size) {
                                          DecodeRle4(source, bits, size, 128);
                                      });
            std::string expected(128, '\0');
            auto put = [&expected](int x, int colour) {
                expected[x / 2] = static_cast<char>(expected[x / 2] | colour << (x % 2 ? 0 : 4));
            };
            if (first == 1)
                put(0, 3);
            for (int k = 0; k < length; ++k)
                put(first + k, k % 2 ? 0xB : 0xA);
            EXPECT_EQ(area, expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Data, RunLengths, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& row) {
                             return row.param ? "FromAFullBuffer" : "AtTheEndOfTheData";
                         });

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
    EXPECT_EQ(area.substr(8193), std::string(7, '\0'));
}

// The longest absolute runs with their escape a little before the end of the first 16 KiB
// buffer, so that their bytes straddle the refill: from before, at and after the last place
// where a whole code still fits in the buffer. Runs of one byte lead up to them.
TEST(RleRefill, LongestAbsoluteRunsAcrossTheBufferBoundaryDecodeWhole)
{
    for (const std::size_t before : {2, 4, 100, 256, 258, 260}) {
        SCOPED_TRACE(before);
        const std::size_t leadBytes = (16384 - before) / 2;
        std::string lead;
        for (std::size_t i = 0; i < leadBytes; ++i)
            lead += Bytes({1, 0x5A});
        const std::string pixels = PatternBytes(255);
        const std::size_t size = leadBytes + 255 + 4;
        const std::string rle8 =
            DecodeIntoGuardedArea(lead + Bytes({0, 255}) + pixels + Bytes({0, 0, 1}), size,
                                  [size](RleByteSource& source, BYTE* bits, std::size_t) {
                                      DecodeRle8(source, bits, size, size, 1);
                                  });
        EXPECT_EQ(rle8, std::string(leadBytes, '\x5A') + pixels + std::string(4, '\0'));

        // One-byte runs are two pixels at 4 bits; 254 pixels fill 127 bytes and a padding byte.
        std::string lead4;
        for (std::size_t i = 0; i < leadBytes; ++i)
            lead4 += Bytes({2, 0x5A});
        const std::string packed = pixels.substr(0, 127);
        const std::string rle4 =
            DecodeIntoGuardedArea(lead4 + Bytes({0, 254}) + packed + Bytes({0, 0, 1}), size,
                                  [size](RleByteSource& source, BYTE* bits, std::size_t) {
                                      DecodeRle4(source, bits, size, size);
                                  });
        EXPECT_EQ(rle4, std::string(leadBytes, '\x5A') + packed + std::string(132, '\0'));
    }
}

} // namespace
