// The red-blue swap of colour rows: every width, around the widths where the four-pixel steps
// give way to single pixels, swaps each pixel in place and touches nothing beyond the row.
#include "image/redblueswap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr BYTE kGuard = 0xA5;
constexpr std::size_t kGuardBytes = 16;

class RedBlueSwap : public testing::TestWithParam<std::size_t>
{};

TEST_P(RedBlueSwap, SwapsEveryPixelInPlaceAndStaysInsideTheRow)
{
    const std::size_t pixels = GetParam();
    std::vector<BYTE> rgb(3 * pixels);
    for (std::size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<BYTE>(i * 37 + 11);
    std::vector<BYTE> row(rgb);
    row.resize(rgb.size() + kGuardBytes, kGuard);
    SwapRedAndBlue(row.data(), pixels);
    for (std::size_t x = 0; x < pixels; ++x) {
        ASSERT_EQ(row[3 * x], rgb[3 * x + 2]) << "pixel " << x;
        ASSERT_EQ(row[3 * x + 1], rgb[3 * x + 1]) << "pixel " << x;
        ASSERT_EQ(row[3 * x + 2], rgb[3 * x]) << "pixel " << x;
    }
    for (std::size_t i = rgb.size(); i < row.size(); ++i)
        ASSERT_EQ(row[i], kGuard) << "written beyond the row at " << i;
}

INSTANTIATE_TEST_SUITE_P(Widths, RedBlueSwap,
                         testing::Values(0, 1, 2, 5, 6, 9, 10, 13, 14, 15, 16, 17, 21, 22, 25, 26,
                                         31, 32, 33, 79, 1920),
                         testing::PrintToStringParamName());

} // namespace
