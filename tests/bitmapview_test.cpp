// Top-down 32-bit bitmap files shown as they lie: the image is the file's own pixels, a copy
// where they are not aligned for 32-bit access, and nothing for a file of any other kind or one
// whose pixels do not lie wholly inside it.
#include "rowname.h"

#include "image/bitmapview.h"
#include "image/littleendian.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

// The 14-byte file header and the 108-byte info header end at 122; 124 is the next multiple of 4,
// so the pixels are aligned whenever the buffer itself is.
constexpr std::size_t kPixelOffset = 124;

// A file of width x height pixels, top row first, pixel i having the value 0x80000000 + i.
std::vector<std::uint8_t> TopDownFile(int width, int height)
{
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::uint8_t> file(kPixelOffset + 4 * pixels);
    std::uint8_t* bytes = file.data();
    bytes[0] = 'B';
    bytes[1] = 'M';
    StoreLE32(bytes + 2, static_cast<std::uint32_t>(file.size()));
    StoreLE32(bytes + 10, kPixelOffset);
    std::uint8_t* info = bytes + 14;
    StoreLE32(info, 108);
    StoreLE32(info + 4, static_cast<std::uint32_t>(width));
    // A negative height is how a BMP says that its top row comes first; 2 is stored as 0xFFFFFFFE.
    StoreLE32(info + 8, static_cast<std::uint32_t>(-height));
    StoreLE16(info + 12, 1);
    StoreLE16(info + 14, 32);
    // Compression 3 means that the channels are given by masks, which follow at offsets 40, 44, 48
    // and 52 of the info header in the order red, green, blue, alpha.
    StoreLE32(info + 16, 3);
    const std::uint32_t masks[] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    for (int i = 0; i < 4; ++i)
        StoreLE32(info + 40 + 4 * i, masks[i]);
    for (std::size_t i = 0; i < pixels; ++i)
        StoreLE32(bytes + kPixelOffset + 4 * i, 0x80000000u + static_cast<std::uint32_t>(i));
    return file;
}

void ExpectNumberedPixels(const QImage& image, int width, int height)
{
    // An ASSERT leaves only this helper, and the calling test goes on. It keeps the loop from
    // asking for pixels outside a null or smaller image.
    ASSERT_EQ(image.size(), QSize(width, height));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            EXPECT_EQ(image.pixel(x, y), 0x80000000u + static_cast<QRgb>(y * width + x)) << x << y;
    }
}

// The addresses are compared as integers because ordering pointers into different arrays has no
// specified result.
bool Inside(const std::vector<std::uint8_t>& buffer, const QImage& image)
{
    const auto at = reinterpret_cast<std::uintptr_t>(image.constBits());
    const auto begin = reinterpret_cast<std::uintptr_t>(buffer.data());
    return at >= begin && at < begin + buffer.size();
}

TEST(BitmapView, ShowsTheFilesOwnPixelsTopRowFirst)
{
    const std::vector<std::uint8_t> file = TopDownFile(3, 2);
    const QImage image = BitmapView(file.data(), file.size());
    ExpectNumberedPixels(image, 3, 2);
    // The same address proves that nothing was copied, so the buffer has to outlive the image.
    EXPECT_EQ(image.constBits(), file.data() + kPixelOffset);
}

TEST(BitmapView, CopiesPixelsThatAreNotAligned)
{
    const std::vector<std::uint8_t> file = TopDownFile(3, 2);
    std::vector<std::uint8_t> buffer(file.size() + 1);
    // The vector's own storage is aligned, so a shift by one byte puts the pixels at offset 125,
    // an odd address.
    std::copy(file.begin(), file.end(), buffer.begin() + 1);
    const QImage image = BitmapView(buffer.data() + 1, file.size());
    ExpectNumberedPixels(image, 3, 2);
    EXPECT_FALSE(Inside(buffer, image));
}

TEST(BitmapView, PixelsMayFollowAGapAfterTheHeaders)
{
    std::vector<std::uint8_t> file = TopDownFile(2, 2);
    // If the offset field were ignored, the first two pixels would read 0xEEEEEEEE. The gap of 8
    // bytes keeps the pixels on a word boundary, and the size field at byte 2 still says 140
    // although the file now has 148 bytes.
    file.insert(file.begin() + kPixelOffset, 8, 0xEE);
    StoreLE32(file.data() + 10, kPixelOffset + 8);
    ExpectNumberedPixels(BitmapView(file.data(), file.size()), 2, 2);
}

struct OtherFile
{
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> change;
};
PRINT_ROW_AS_NAME(OtherFile)

void Set32(std::vector<std::uint8_t>& file, std::size_t at, std::uint32_t value)
{
    StoreLE32(file.data() + at, value);
}

class OtherFiles : public testing::TestWithParam<OtherFile>
{};

// The unchanged 4 x 3 file is 124 + 48 = 172 bytes long and valid, so the row's single change is
// the only reason for a refusal.
TEST_P(OtherFiles, GiveNoImage)
{
    std::vector<std::uint8_t> file = TopDownFile(4, 3);
    GetParam().change(file);
    EXPECT_TRUE(BitmapView(file.data(), file.size()).isNull());
}

constexpr std::size_t kInfo = 14;

// Several values aim at arithmetic that wraps. 0xFFFFFFF0 plus the 48 pixel bytes is 0x20 in 32
// bits, which would seem to lie inside the file; 0x80000000 has no positive counterpart in an int;
// and a width of 0x7FFFFFFF times 4 bytes no longer fits 32 bits. Others miss by the least
// possible: 121 bytes where the headers need 122, or one byte short at the end.
INSTANTIATE_TEST_SUITE_P(
    Files, OtherFiles,
    testing::Values(
        OtherFile{"Empty", [](auto& f) { f.clear(); }},
        OtherFile{"CutInsideTheHeaders", [](auto& f) { f.resize(kInfo + 107); }},
        OtherFile{"NotABitmap", [](auto& f) { f[1] = 'A'; }},
        OtherFile{"HeaderWithoutAlphaMask", [](auto& f) { Set32(f, kInfo, 40); }},
        OtherFile{"PixelsInsideTheHeaders", [](auto& f) { Set32(f, 10, 120); }},
        OtherFile{"PixelsNotOnAWordBoundary", [](auto& f) { Set32(f, 10, kPixelOffset + 2); }},
        OtherFile{"PixelsPastTheEnd", [](auto& f) { Set32(f, 10, 0xFFFFFFF0); }},
        OtherFile{"LastPixelCutShort", [](auto& f) { f.pop_back(); }},
        OtherFile{"BottomRowFirst", [](auto& f) { Set32(f, kInfo + 8, 3); }},
        OtherFile{"MostNegativeHeight", [](auto& f) { Set32(f, kInfo + 8, 0x80000000); }},
        OtherFile{"NoWidth", [](auto& f) { Set32(f, kInfo + 4, 0); }},
        OtherFile{"NegativeWidth", [](auto& f) { Set32(f, kInfo + 4, 0xFFFFFFFC); }},
        OtherFile{"WiderThanItsBytes", [](auto& f) { Set32(f, kInfo + 4, 0x7FFFFFFF); }},
        OtherFile{"TwoPlanes", [](auto& f) { StoreLE16(f.data() + kInfo + 12, 2); }},
        OtherFile{"TwentyFourBits", [](auto& f) { StoreLE16(f.data() + kInfo + 14, 24); }},
        OtherFile{"NoMasks", [](auto& f) { Set32(f, kInfo + 16, 0); }},
        OtherFile{"RedAndBlueSwapped",
                  [](auto& f) {
                      // Red and blue trade places while green and alpha stay, so the masks are
                      // still four separate channels and only their order is refused.
                      Set32(f, kInfo + 40, 0x000000FF);
                      Set32(f, kInfo + 48, 0x00FF0000);
                  }},
        OtherFile{"NoAlpha", [](auto& f) { Set32(f, kInfo + 52, 0); }}),
    RowName());

} // namespace
