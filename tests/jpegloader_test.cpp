// The JPEG loader on files written by libjpeg's own compressor: the blocks it makes, the files
// it refuses (each with its line on stderr, no block left alive and no file left open), and the
// pixel and scan limits and the work budget, each tested at the limit and one beyond.
#include "liveblocks.h"
#include "rowname.h"

#include "image/jpegloader.h"
#include "tests/fixtures/jpegedits.h"
#include "tests/fixtures/jpegwriter.h"
#include "tests/fixtures/openfiles.h"
#include "tests/fixtures/tempdir.h"
#include "tests/fixtures/testpattern.h"

#include "platform/dibstructs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Makes JPEG files in memory, some edited after encoding, writes each into the test's own folder
// and hands its path to load_JPEG_DIB. Solid and Pattern supply the pictures, and the With... and
// Cut... helpers change the encoded bytes to declare other sizes, add scans or break the data.
// Blocks that come back are checked as raw bytes: a 40-byte header, a palette for grey pictures,
// then the rows from the bottom up, each padded to four bytes. Two tables cover refused and
// accepted files, with several limits appearing in both, on either side of the edge. Whoever
// receives a block must unlock and free it.
std::string Solid(JpegColor color, int width, int height, std::vector<std::uint8_t> pixel,
                  JpegEncoding encoding = {100, false})
{
    std::vector<std::uint8_t> samples;
    // One copy of pixel for each picture element, so pixel must have as many bytes as the colour
    // type has components.
    for (int i = 0; i < width * height; ++i)
        samples.insert(samples.end(), pixel.begin(), pixel.end());
    return EncodeJpeg(color, width, height, samples, encoding);
}

std::string Pattern(JpegColor color, int width, int height, bool progressive = false)
{
    return EncodeJpeg(color, width, height, GradientPattern(width, height, ComponentsOf(color)),
                      {90, progressive});
}

// For cases that need more than Pattern's quality 90 and progressive switch, such as arithmetic
// coding, restart markers or other sampling.
std::string Encoded(JpegColor color, int width, int height, const JpegEncoding& encoding)
{
    return EncodeJpeg(color, width, height, GradientPattern(width, height, ComponentsOf(color)),
                      encoding);
}

std::string WithRestartEveryMcu()
{
    // With 4:2:0 sampling an MCU covers 16 x 16 pixels, so this picture has three, with two
    // restart markers between them: the fewest that can be swapped.
    return Encoded(JpegColor::Rgb, 48, 16, {90, false, false, 1});
}

// A colour picture (4:2:0) of 4096 × height pixels in a file of a few hundred bytes: each row of
// 16 pixels costs 1536 blocks of output and one scan, so 2928 rows fit the work budget a small
// file has and 2944 do not.
std::string SmallFileDeclaring4096Wide(int height)
{
    // 4096 / 16 = 256 MCUs of six blocks give the 1536. At four units a block for output and one
    // for its scan, 2928 rows cost 183 * 1536 * 5 = 1405440 units, within the 1406250 allowed, and
    // 2944 rows cost 1413120.
    return WithDeclaredSize(Pattern(JpegColor::Rgb, 16, 16), 4096, height);
}

// A progressive grey picture of 4096 × 400 pixels (25600 blocks) with 100 scans in under 2 KB:
// after its output and 50 scans the next one would go beyond the work budget.
std::string SmallFileWithManyScans()
{
    // By the same count, output and 50 scans cost 25600 * 54 = 1382400 units, and a 51st scan
    // would make it 1408000, beyond 1406250. The scan count itself stays at its limit of 100, so
    // it is the work budget that refuses the file.
    return WithDeclaredSize(WithScanCount(Pattern(JpegColor::Grey, 8, 8, true), 100), 4096, 400);
}

class JpegLoader : public NoLiveBlocks
{
protected:
    // Uses one fixed name, so a second call in the same test replaces the first file. The returned
    // string lives until the end of the full expression, which lets callers pass
    // Write(...).c_str() straight to the loader.
    std::string Write(const std::string& bytes)
    {
        const std::string path = (m_dir / "banner.dat").string();
        WriteFile(path, bytes);
        return path;
    }

    // GoogleTest builds a new fixture for each test, so no test sees another's file.
    TempDir m_dir;
};

// Reads the locked block's bytes and releases the block.
std::string TakeBlockBytes(HGLOBAL block)
{
    // Copied while the block is locked, since the pointer means nothing after the release below.
    // The block must not be null, so callers assert that first.
    const std::string bytes(static_cast<const char*>(GlobalLock(block)), GlobalSize(block));
    GlobalUnlock(block);
    GlobalFree(block);
    return bytes;
}

// The reference points into the string, so the string must be a named variable that outlives it
// and must hold at least the 40 header bytes.
const BITMAPINFOHEADER& HeaderOf(const std::string& block)
{
    return *reinterpret_cast<const BITMAPINFOHEADER*>(block.data());
}

// Goes through unsigned char because plain char may be signed, which would turn 255 into -1. at()
// throws on an offset past the end instead of reading there.
int Sample(const std::string& block, std::size_t at)
{
    return static_cast<unsigned char>(block.at(at));
}

TEST_F(JpegLoader, GreyPictureGetsARampAndItsTopRowLast)
{
    // The first row is white and the second black, so a block with its rows in the wrong order
    // cannot pass.
    const std::vector<std::uint8_t> samples = {255, 255, 255, 0, 0, 0};
    HGLOBAL block = load_JPEG_DIB(Write(EncodeJpeg(JpegColor::Grey, 3, 2, samples, {100})).c_str());
    ASSERT_NE(block, nullptr);
    const std::string bytes = TakeBlockBytes(block);
    // 40 bytes of header, 256 * 4 of palette and two rows of three pixels padded to four bytes: 40
    // + 1024 + 8.
    ASSERT_EQ(bytes.size(), 1072u);
    const BITMAPINFOHEADER& header = HeaderOf(bytes);
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biWidth, 3);
    EXPECT_EQ(header.biHeight, 2);
    EXPECT_EQ(header.biPlanes, 1);
    EXPECT_EQ(header.biBitCount, 8);
    EXPECT_EQ(header.biCompression, BI_RGB);
    EXPECT_EQ(header.biSizeImage, 8u);
    EXPECT_EQ(header.biXPelsPerMeter, 2953);
    EXPECT_EQ(header.biYPelsPerMeter, 2953);
    EXPECT_EQ(header.biClrUsed, 256u);
    EXPECT_EQ(header.biClrImportant, 0u);
    for (std::size_t i = 0; i < 256; ++i) {
        // The fourth byte of a palette entry is reserved and must be zero.
        const std::string entry = bytes.substr(40 + 4 * i, 4);
        ASSERT_EQ(entry, std::string({char(i), char(i), char(i), '\0'})) << "entry " << i;
    }
    // The pixels start at 1064 and the second stored row at 1068. The tolerance allows for JPEG's
    // losses; the padding below has to be exactly zero.
    for (std::size_t x = 0; x < 3; ++x) {
        EXPECT_NEAR(Sample(bytes, 1064 + x), 0, 4) << "bottom row, the picture's second";
        EXPECT_NEAR(Sample(bytes, 1068 + x), 255, 4) << "top row, stored last";
    }
    EXPECT_EQ(Sample(bytes, 1067), 0) << "row padding";
    EXPECT_EQ(Sample(bytes, 1071), 0) << "row padding";
}

TEST_F(JpegLoader, ColourPictureIsStoredAsBlueGreenRed)
{
    HGLOBAL block = load_JPEG_DIB(Write(Solid(JpegColor::Rgb, 5, 1, {255, 0, 0})).c_str());
    ASSERT_NE(block, nullptr);
    const std::string bytes = TakeBlockBytes(block);
    // No palette here: 40 + 16, as five pixels of three bytes are 15, padded to 16.
    ASSERT_EQ(bytes.size(), 56u);
    EXPECT_EQ(HeaderOf(bytes).biBitCount, 24);
    EXPECT_EQ(HeaderOf(bytes).biClrUsed, 0u);
    EXPECT_EQ(HeaderOf(bytes).biSizeImage, 16u);
    for (std::size_t x = 0; x < 5; ++x) {
        EXPECT_NEAR(Sample(bytes, 40 + 3 * x), 0, 2) << "blue of pixel " << x;
        EXPECT_NEAR(Sample(bytes, 41 + 3 * x), 0, 2) << "green of pixel " << x;
        EXPECT_NEAR(Sample(bytes, 42 + 3 * x), 255, 2) << "red of pixel " << x;
    }
    EXPECT_EQ(Sample(bytes, 55), 0) << "row padding";
}

TEST_F(JpegLoader, MissingFileWritesTheCantOpenLine)
{
    const std::string path = (m_dir / "missing.dat").string();
    testing::internal::CaptureStderr();
    EXPECT_EQ(load_JPEG_DIB(path.c_str()), nullptr);
    // Compared as a whole, so any further output would fail the test.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "can't open " + path + "\n");
}

struct RefusedCase
{
    const char* name;
    // The complete file contents, made when the tests are registered and not when the case runs.
    std::string bytes;
    const char* message; // expected in the stderr output; empty: nothing written
};
PRINT_ROW_AS_NAME(RefusedCase)

class RefusedJpeg : public JpegLoader, public testing::WithParamInterface<RefusedCase>
{};

TEST_P(RefusedJpeg, GivesNullAndLeavesNothingBehind)
{
    const std::string path = Write(GetParam().bytes);
    // Counted after Write has returned, so that a difference at the end comes from the loader.
    const std::size_t open = OpenFileCount();
    testing::internal::CaptureStderr();
    EXPECT_EQ(load_JPEG_DIB(path.c_str()), nullptr);
    const std::string messages = testing::internal::GetCapturedStderr();
    // An empty message needs its own branch: find("") succeeds in any text and would let
    // unexpected output pass.
    if (*GetParam().message == '\0')
        EXPECT_EQ(messages, "");
    else
        EXPECT_NE(messages.find(GetParam().message), std::string::npos) << messages;
    EXPECT_EQ(OpenFileCount(), open);
}

// 8283 × 4051 is the smallest picture of 2^25 + 1 pixels, one beyond the pixel limit.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedJpeg,
    testing::Values(
        RefusedCase{"Cmyk", Pattern(JpegColor::Cmyk, 16, 8), ""},
        RefusedCase{"Ycck", Pattern(JpegColor::Ycck, 16, 8), ""},
        RefusedCase{"NotAJpeg", "GIF89a\1\0\1\0\0\0\0;", "Not a JPEG file"},
        RefusedCase{"EmptyFile", "", "Empty input file"},
        RefusedCase{"DamageReportedAfterTheRows",
                    WithUnexpectedScanHalfWay(Pattern(JpegColor::Rgb, 64, 64)),
                    "Didn't expect more than one scan"},
        RefusedCase{"Declared65500By65500",
                    WithDeclaredSize(Pattern(JpegColor::Rgb, 8, 8), 65500, 65500),
                    "Picture of 65500 x 65500 pixels exceeds the limit of 33554432 pixels"},
        RefusedCase{"OnePixelBeyondTheLimit",
                    WithDeclaredSize(Pattern(JpegColor::Grey, 8, 8), 8283, 4051),
                    "exceeds the limit"},
        RefusedCase{"OneScanBeyondTheLimit",
                    WithScanCount(Pattern(JpegColor::Grey, 16, 16, true), kJpegScanLimit + 1),
                    "Progressive picture has more than 100 scans"},
        RefusedCase{"ThousandsOfScans", WithScanCount(Pattern(JpegColor::Rgb, 16, 16, true), 3000),
                    "more than 100 scans"},
        RefusedCase{"Precision12", WithSamplePrecision(Pattern(JpegColor::Grey, 8, 8), 12),
                    "Unsupported JPEG data precision 12"},
        RefusedCase{"TwoComponents", Encoded(JpegColor::Two, 16, 8, {}), ""},
        RefusedCase{"ProgressiveCmyk", Pattern(JpegColor::Cmyk, 16, 8, true), ""},
        RefusedCase{"CutAfterTheFrameHeader", CutAfterFrameHeader(Pattern(JpegColor::Rgb, 8, 8)),
                    "missing SOS marker"},
        RefusedCase{"SmallFileDeclaringThePixelLimit",
                    WithDeclaredSize(Pattern(JpegColor::Grey, 8, 8), 8192, 4096),
                    "Scan 1 would take the decoding beyond the 1406250 units of work"},
        RefusedCase{"SmallFileOneMcuRowBeyondTheWorkBudget", SmallFileDeclaring4096Wide(2944),
                    "Scan 1 would take the decoding beyond"},
        RefusedCase{"SmallFileWhoseScansGoBeyondTheWorkBudget", SmallFileWithManyScans(),
                    "Scan 51 would take the decoding beyond"}),
    RowName());

struct AcceptedCase
{
    const char* name;
    std::string bytes;
    int width;
    int height;
    // 8 for grey pictures, which carry a palette, and 24 for colour.
    int bitCount;
};
PRINT_ROW_AS_NAME(AcceptedCase)

class AcceptedJpeg : public JpegLoader, public testing::WithParamInterface<AcceptedCase>
{};

TEST_P(AcceptedJpeg, GivesABlockOfThePicturesSize)
{
    const std::string path = Write(GetParam().bytes);
    const std::size_t open = OpenFileCount();
    // Some accepted files still draw warnings, such as the one cut short, so the output is
    // captured and dropped. The capture has to be ended before another can start.
    testing::internal::CaptureStderr();
    HGLOBAL block = load_JPEG_DIB(path.c_str());
    testing::internal::GetCapturedStderr();
    ASSERT_NE(block, nullptr);
    // The pointer is good while the block is locked, so the fields are compared before
    // GlobalUnlock.
    const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(block));
    EXPECT_EQ(header->biWidth, GetParam().width);
    EXPECT_EQ(header->biHeight, GetParam().height);
    EXPECT_EQ(header->biBitCount, GetParam().bitCount);
    GlobalUnlock(block);
    GlobalFree(block);
    EXPECT_EQ(OpenFileCount(), open);
}

// Holds the accepted side of the limits: 100 scans, 2928 rows in a small file, and 8192 * 4096 =
// 2^25 pixels. The last has the same declared picture that the refused table holds without
// comments: its 524288 * 5 = 2621440 units exceed a small file's budget, and the added comments
// raise that budget by making the file longer. The 17 x 13 case has sides that are no multiple of
// an MCU, and its rows of 51 bytes need padding.
INSTANTIATE_TEST_SUITE_P(
    Files, AcceptedJpeg,
    testing::Values(
        AcceptedCase{"CutShort", CutHalfWay(Pattern(JpegColor::Rgb, 32, 32)), 32, 32, 24},
        AcceptedCase{"OneByOne", Pattern(JpegColor::Rgb, 1, 1), 1, 1, 24},
        AcceptedCase{"Wide65500By1", Pattern(JpegColor::Grey, 65500, 1), 65500, 1, 8},
        AcceptedCase{"Progressive", Pattern(JpegColor::Rgb, 40, 24, true), 40, 24, 24},
        AcceptedCase{"AtTheScanLimit",
                     WithScanCount(Pattern(JpegColor::Grey, 16, 16, true), kJpegScanLimit), 16, 16,
                     8},
        AcceptedCase{"ArithmeticBaseline", Encoded(JpegColor::Rgb, 24, 16, {90, false, true}), 24,
                     16, 24},
        AcceptedCase{"ArithmeticProgressive", Encoded(JpegColor::Grey, 24, 16, {90, true, true}),
                     24, 16, 8},
        AcceptedCase{"Tall1By65500Grey", Pattern(JpegColor::Grey, 1, 65500), 1, 65500, 8},
        AcceptedCase{"Tall1By65500Colour", Pattern(JpegColor::Rgb, 1, 65500), 1, 65500, 24},
        AcceptedCase{"Sampling422OddSize",
                     Encoded(JpegColor::Rgb, 17, 13, {90, false, false, 0, 2, 1}), 17, 13, 24},
        AcceptedCase{"RestartNumberWrong", WithWrongRestartNumber(WithRestartEveryMcu()), 48, 16,
                     24},
        AcceptedCase{"RestartMarkersSwapped", WithRestartMarkersSwapped(WithRestartEveryMcu()), 48,
                     16, 24},
        AcceptedCase{"SmallFileAtTheWorkBudget", SmallFileDeclaring4096Wide(2928), 4096, 2928, 24},
        // 524288 blocks cost five units each: a file of 164 KB may cost that much.
        AcceptedCase{
            "AtThePixelLimit",
            WithComments(WithDeclaredSize(Pattern(JpegColor::Grey, 8, 8), 8192, 4096), 164 * 1024),
            8192, 4096, 8}),
    RowName());

TEST_F(JpegLoader, CutShortFileKeepsTheRowsThatArrivedAndWarns)
{
    const std::string whole = Solid(JpegColor::Grey, 16, 64, {200});
    testing::internal::CaptureStderr();
    HGLOBAL block = load_JPEG_DIB(Write(CutHalfWay(whole)).c_str());
    // Unlike the refused files, this one gives a warning and a block: missing data at the end does
    // not make the loader fail.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Premature end of JPEG file"),
              std::string::npos);
    ASSERT_NE(block, nullptr);
    const std::string bytes = TakeBlockBytes(block);
    // Rows of 16 grey pixels need no padding, so the last of the 64 stored rows, the picture's
    // top, starts at 1064 + 1008 = 2072. The top is the part to check, because baseline data runs
    // downwards and the cut removes the end.
    const std::size_t top = 1064 + 63 * 16;
    EXPECT_NEAR(Sample(bytes, top), 200, 4) << "the top row was decoded";
}

} // namespace
