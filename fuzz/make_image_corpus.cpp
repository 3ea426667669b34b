// Writes the seed corpora of the picture fuzz targets: sound files of every kind the readers
// accept, and the hostile forms they must survive. Usage: make_image_corpus <fuzz/corpus>
#include "tests/fixtures/bmpsamples.h"
#include "tests/fixtures/jpegedits.h"
#include "tests/fixtures/jpegwriter.h"
#include "tests/fixtures/rleencoder.h"
#include "tests/fixtures/testpattern.h"

#include "bmpfuzzinput.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Seeds = std::vector<std::pair<std::string, std::string>>;

std::string Jpeg(JpegColor color, int width, int height, const JpegEncoding& encoding = {})
{
    return EncodeJpeg(color, width, height, GradientPattern(width, height, ComponentsOf(color)),
                      encoding);
}

constexpr JpegEncoding kProgressive{90, true};
constexpr JpegEncoding kArithmetic{90, false, true};
constexpr JpegEncoding kArithmeticProgressive{90, true, true};
constexpr JpegEncoding kRestartEveryMcu{90, false, false, 1};
// With this sampling an MCU covers 16 by 8 pixels, so the 17x13 seed reaches one column into its
// second MCU and the 33x1 seed one column into its third.
constexpr JpegEncoding kSampling422{90, false, false, 0, 2, 1};

// Names become file names in WriteSeeds, so a repeated one would overwrite the earlier seed. Huge
// sizes are only declared on an encoded 8x8 picture; 8283 times 4051 is 33554433, one more than 2
// to the power of 25.
Seeds JpegSeeds()
{
    const std::string rgb = Jpeg(JpegColor::Rgb, 32, 48);
    const std::string progressiveGrey = Jpeg(JpegColor::Grey, 8, 8, kProgressive);
    const std::string restarts = Jpeg(JpegColor::Rgb, 48, 16, kRestartEveryMcu);
    return {
        {"grey_3x2", Jpeg(JpegColor::Grey, 3, 2)},
        {"rgb_32x48", rgb},
        {"rgb_1x1", Jpeg(JpegColor::Rgb, 1, 1)},
        {"grey_65500x1",
         EncodeJpeg(JpegColor::Grey, 65500, 1, std::vector<std::uint8_t>(65500, 128))},
        {"progressive_rgb", Jpeg(JpegColor::Rgb, 24, 16, kProgressive)},
        {"progressive_grey", progressiveGrey},
        {"cmyk", Jpeg(JpegColor::Cmyk, 16, 8)},
        {"ycck", Jpeg(JpegColor::Ycck, 16, 8)},
        {"cut_half_way", CutHalfWay(rgb)},
        {"second_scan_half_way", WithUnexpectedScanHalfWay(rgb)},
        {"declares_65500x65500", WithDeclaredSize(Jpeg(JpegColor::Rgb, 8, 8), 65500, 65500)},
        {"declares_one_pixel_beyond_limit",
         WithDeclaredSize(Jpeg(JpegColor::Grey, 8, 8), 8283, 4051)},
        {"scans_101", WithScanCount(progressiveGrey, 101)},
        {"scans_2000", WithScanCount(progressiveGrey, 2000)},
        {"not_a_jpeg", "GIF89a\1\0\1\0\0\0\0;"},
        {"arithmetic_baseline", Jpeg(JpegColor::Rgb, 24, 16, kArithmetic)},
        {"arithmetic_progressive", Jpeg(JpegColor::Rgb, 24, 16, kArithmeticProgressive)},
        {"precision_12", WithSamplePrecision(Jpeg(JpegColor::Grey, 8, 8), 12)},
        {"two_components", Jpeg(JpegColor::Two, 16, 8)},
        {"progressive_cmyk", Jpeg(JpegColor::Cmyk, 16, 8, kProgressive)},
        {"cut_after_frame_header", CutAfterFrameHeader(rgb)},
        {"restart_number_wrong", WithWrongRestartNumber(restarts)},
        {"restart_markers_swapped", WithRestartMarkersSwapped(restarts)},
        {"grey_1x65500",
         EncodeJpeg(JpegColor::Grey, 1, 65500, std::vector<std::uint8_t>(65500, 128))},
        {"rgb_1x65500",
         EncodeJpeg(JpegColor::Rgb, 1, 65500, std::vector<std::uint8_t>(3 * 65500, 200))},
        {"sampling_422_17x13", Jpeg(JpegColor::Rgb, 17, 13, kSampling422)},
        {"sampling_422_33x1", Jpeg(JpegColor::Rgb, 33, 1, kSampling422)},
    };
}

// The first byte holds the option length, so "inv" gives 3, i, n, v and then the file. Options
// longer than 255 bytes would not fit it, and SplitBmpFuzzInput would cut at the wrong place.
std::string Bmp(const BmpFile& bmp, const std::string& options = "")
{
    return JoinBmpFuzzInput(options, BuildBmp(bmp));
}

BmpFile Changed(BmpFile bmp, void (*change)(BmpFile&))
{
    change(bmp);
    return bmp;
}

// Taking int lets callers write bytes above 127, such as 255, without a narrowing error; the cast
// keeps the low eight bits.
std::string Codes(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

// 8191 one-pixel runs, then an absolute run whose escape ends the first 16 KiB buffer and whose
// pixels are cut off in the second.
std::string CodeCutAcrossTheRefill()
{
    std::string codes;
    for (int i = 0; i < 8191; ++i)
        codes += Codes({1, 0x5A});
    // The runs fill 16382 bytes, so 0 and 5 are bytes 16383 and 16384. Five pixels are announced
    // but two follow. The 9000-pixel row has room for all 8196.
    return codes + Codes({0, 5, 1, 2});
}

// Three array elements whose last next-offset leads back to the second.
std::string LoopingArray()
{
    std::string array = BuildBitmapArray({PlainBmp(2, 2, 8), PlainBmp(2, 2, 8), PlainBmp(2, 2, 8)});
    // Reads the low two bytes of a little-endian offset, enough while the array stays below 64
    // KiB. Without the unsigned casts a byte such as 0x90 would extend its sign over the upper
    // bits.
    auto offsetAt = [&array](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(array[at]) |
                                          static_cast<unsigned char>(array[at + 1]) << 8);
    };
    // The next-offset lies 6 bytes into an element's header, after the two-byte type and four-byte
    // size, and counts from the start of the file.
    const std::uint32_t second = offsetAt(6);
    const std::uint32_t third = offsetAt(second + 6);
    // Only the low bytes are replaced, so the upper two must already be 0, as in a last element. A
    // reader following the offsets then alternates between the second and third elements and meets
    // no end.
    array[third + 6] = static_cast<char>(second);
    array[third + 7] = static_cast<char>(second >> 8);
    return array;
}

// Some sizes here go beyond 32-bit arithmetic: 0x40000001 colours of 4 bytes take 0x100000004
// bytes, which wraps to 4.
Seeds BmpSeeds()
{
    const std::vector<std::uint8_t> runs = RunPattern(24, 6, 16);
    // In the run-length codes a non-zero first byte repeats the second; after 0, 0 ends a line, 1
    // ends the bitmap, 2 moves by the next two bytes, and more announces literal pixels. So 0, 2,
    // 9, 0 moves nine columns in a row of four. In rle4_odd_runs_and_padding, 3, 0x45 gives 4, 5,
    // 4, and 0, 5 takes five pixels from 0x12, 0x34, 0x50 plus a 0 that pads to an even byte
    // count.
    return {
        {"plain_8bit", Bmp(PlainBmp(5, 3, 8))},
        {"core_4bit", Bmp(PlainBmp(5, 3, 4, 12))},
        {"mono_inv", Bmp(PlainBmp(13, 2, 1), "inv")},
        {"options_upper_case", Bmp(PlainBmp(13, 2, 1), "INV,INVB index=1")},
        {"bitfields_16", Bmp(Changed(PlainBmp(3, 3, 16),
                                     [](BmpFile& bmp) {
                                         bmp.compression = 3;
                                         bmp.masks = {0xF800, 0x07E0, 0x001F};
                                     }))},
        {"zero_masks", Bmp(Changed(PlainBmp(3, 3, 32),
                                   [](BmpFile& bmp) {
                                       bmp.compression = 3;
                                       // No mask has a set bit, so a loop shifting one until its
                                       // lowest bit is set would never end.
                                       bmp.masks = {0, 0, 0};
                                   }))},
        {"info16_24bit", Bmp(PlainBmp(4, 2, 24, 16))},
        {"header_108", Bmp(PlainBmp(4, 2, 24, 108))},
        {"header_124", Bmp(PlainBmp(4, 2, 8, 124))},
        {"array_index_1",
         JoinBmpFuzzInput("index=1", BuildBitmapArray({PlainBmp(2, 2, 8), PlainBmp(3, 1, 24)}))},
        {"array_loop", JoinBmpFuzzInput("index=2000000000", LoopingArray())},
        {"rle8_invb", Bmp(RunLengthBmp(24, 6, 8, EncodeRle8(runs, 24, 6)), "invb")},
        {"rle4", Bmp(RunLengthBmp(24, 6, 4, EncodeRle4(runs, 24, 6)))},
        {"rle4_nine_pixels", Bmp(RunLengthBmp(9, 2, 4, NinePixelRle4Codes()))},
        {"rle8_end_of_line_past_last_row",
         Bmp(RunLengthBmp(4, 2, 8, Codes({0, 0, 0, 0, 0, 0, 1, 5})))},
        {"rle8_delta_past_width_and_height",
         Bmp(RunLengthBmp(4, 2, 8, Codes({0, 2, 9, 0, 0, 2, 0, 3, 1, 7})))},
        {"rle8_run_longer_than_picture", Bmp(RunLengthBmp(4, 2, 8, Codes({6, 1, 255, 2})))},
        {"rle4_odd_runs_and_padding",
         Bmp(RunLengthBmp(5, 2, 4,
                          Codes({1, 0x30, 3, 0x45, 0, 5, 0x12, 0x34, 0x50, 0, 17, 0x99})))},
        {"rle8_cut_across_refill", Bmp(RunLengthBmp(9000, 1, 8, CodeCutAcrossTheRefill()))},
        {"zero_width", Bmp(PlainBmp(0, 2, 8))},
        {"negative_height", Bmp(PlainBmp(3, -2, 24))},
        {"negative_width_and_height", Bmp(Changed(PlainBmp(8, 8, 8),
                                                  [](BmpFile& bmp) {
                                                      // Two negative sides multiply to 64, the same as 8
                                                      // by 8, so a test of the product alone lets them
                                                      // through.
                                                      bmp.width = -8;
                                                      bmp.height = -8;
                                                  }))},
        {"huge_core", Bmp(Changed(PlainBmp(1, 1, 24, 12),
                                  [](BmpFile& bmp) { bmp.width = bmp.height = 65535; }))},
        {"huge_info",
         Bmp(Changed(PlainBmp(1, 1, 8), [](BmpFile& bmp) { bmp.width = bmp.height = 40000; }))},
        {"colours_used_300", Bmp(Changed(PlainBmp(4, 2, 8),
                                         [](BmpFile& bmp) {
                                             bmp.colorsUsed = 300;
                                             bmp.palette = GreyPalette(300);
                                         }))},
        {"colours_used_2_indexes_beyond",
         Bmp(Changed(PlainBmp(4, 2, 8),
                     [](BmpFile& bmp) {
                         bmp.colorsUsed = 2;
                         bmp.palette = GreyPalette(2);
                         // Eight pixels fill two rows of four without padding. Just 0 and 1 index
                         // the two-entry table; the other six values lie beyond it.
                         bmp.pixels = Codes({0, 1, 200, 255, 17, 3, 99, 2});
                     }))},
        {"colours_used_huge",
         Bmp(Changed(PlainBmp(1, 1, 8), [](BmpFile& bmp) { bmp.colorsUsed = 0x40000001; }))},
        {"mono_one_colour_inv", Bmp(Changed(PlainBmp(8, 1, 1),
                                            [](BmpFile& bmp) {
                                                bmp.colorsUsed = 1;
                                                bmp.palette = {0xFFFFFF};
                                            }),
                                    "inv")},
        {"offset_inside_headers",
         Bmp(Changed(PlainBmp(3, 2, 8), [](BmpFile& bmp) { bmp.bitsOffset = 20; }))},
        {"compression_4",
         Bmp(Changed(PlainBmp(2, 2, 8), [](BmpFile& bmp) { bmp.compression = 4; }))},
        {"planes_2", Bmp(Changed(PlainBmp(2, 2, 8), [](BmpFile& bmp) { bmp.planes = 2; }))},
        {"header_108_bitfields", Bmp(Changed(PlainBmp(3, 3, 16, 108),
                                             [](BmpFile& bmp) {
                                                 bmp.compression = 3;
                                                 // Fields of 2, 3 and 7 bits starting at bits 4, 6
                                                 // and 9, so unequal widths have to be scaled and the
                                                 // low four bits belong to no colour.
                                                 bmp.masks = {0x0030, 0x01C0, 0xFE00};
                                             }))},
        {"header_size_100", Bmp(PlainBmp(2, 2, 24, 100))},
        {"rle8_ends_after_one_run", Bmp(RunLengthBmp(16, 16, 8, Codes({2, 0x11})))},
        {"rle8_on_a_24bit_header", Bmp(Changed(RunLengthBmp(8, 4, 8, Codes({8, 0x11, 0, 0})),
                                               [](BmpFile& bmp) { bmp.bitCount = 24; }))},
        {"rle4_4000x3000_end_of_bitmap", Bmp(RunLengthBmp(4000, 3000, 4, Codes({0, 1})))},
        {"colours_used_200_at_24bit",
         Bmp(Changed(PlainBmp(4, 2, 24), [](BmpFile& bmp) { bmp.colorsUsed = 200; }))},
        {"core_pixels_short",
         [] {
             const std::string file = Bmp(PlainBmp(40, 10, 24, 12));
             // Each row takes 120 bytes and the ten take 1200. The pixels come last, so dropping
             // 100 leaves the last stored row with 20 bytes.
             return file.substr(0, file.size() - 100);
         }()},
    };
}

void WriteSeeds(const std::filesystem::path& directory, const Seeds& seeds)
{
    std::filesystem::create_directories(directory);
    for (const auto& [name, bytes] : seeds)
        std::ofstream(directory / name, std::ios::binary) << bytes;
    std::printf("%zu seeds in %s\n", seeds.size(), directory.string().c_str());
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus directory>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path corpus(argv[1]);
    // The folders must stay apart: the JPEG target takes its input as the bare file, while the BMP
    // targets read an option length from the first byte.
    WriteSeeds(corpus / "jpeg", JpegSeeds());
    WriteSeeds(corpus / "bmp", BmpSeeds());
    return 0;
}
