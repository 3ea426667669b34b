// The row copy from red-green-blue to blue-green-red: every width, around the widths where the
// four-pixel steps give way to single pixels, swaps each pixel and writes nothing beyond the row.
#include "rgbtobgr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr BYTE kGuard = 0xA5;
constexpr std::size_t kGuardBytes = 16;

class RgbToBgr : public testing::TestWithParam<std::size_t>
{};

TEST_P(RgbToBgr, SwapsRedAndBlueOfEveryPixelAndStaysInsideTheRow)
{
    const std::size_t pixels = GetParam();
    std::vector<BYTE> rgb(3 * pixels);
    for (std::size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<BYTE>(i * 37 + 11);
    std::vector<BYTE> bgr(3 * pixels + kGuardBytes, kGuard);
    CopyRgbAsBgr(rgb.data(), bgr.data(), pixels);
    for (std::size_t x = 0; x < pixels; ++x) {
        ASSERT_EQ(bgr[3 * x], rgb[3 * x + 2]) << "pixel " << x;
        ASSERT_EQ(bgr[3 * x + 1], rgb[3 * x + 1]) << "pixel " << x;
        ASSERT_EQ(bgr[3 * x + 2], rgb[3 * x]) << "pixel " << x;
    }
    for (std::size_t i = 3 * pixels; i < bgr.size(); ++i)
        ASSERT_EQ(bgr[i], kGuard) << "written beyond the row at " << i;
}

INSTANTIATE_TEST_SUITE_P(Widths, RgbToBgr,
                         testing::Values(0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 79, 1920),
                         testing::PrintToStringParamName());

} // namespace
