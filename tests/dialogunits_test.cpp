// Dialog units: rounding of MulDiv and the mapping of template rectangles to pixels.
#include "platform/dialogunits.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct MulDivCase
{
    int a, b, c, result;
};

[[maybe_unused]] void PrintTo(const MulDivCase& row, std::ostream* out)
{
    *out << row.a << " * " << row.b << " / " << row.c;
}

class MulDivRounding : public testing::TestWithParam<MulDivCase>
{};

TEST_P(MulDivRounding, RoundsHalvesAwayFromZero)
{
    const MulDivCase& t = GetParam();
    EXPECT_EQ(MulDiv(t.a, t.b, t.c), t.result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MulDivRounding,
    testing::Values(MulDivCase{333, 6, 4, 500}, MulDivCase{1, 6, 4, 2}, MulDivCase{1, 5, 4, 1},
                    MulDivCase{-1, 6, 4, -2}, MulDivCase{3, 13, 8, 5}, MulDivCase{3, 13, -8, -5},
                    MulDivCase{2000000000, 2000000000, 2000000000, 2000000000}));

TEST(DialogUnits, MapsRectanglesWithTheBaseUnits)
{
    // Base units 6 x 13: x and widths in quarters of 6 pixels, y and heights in eighths of 13.
    const QRect mapped = MapDialogRect({140, 62, 58, 14}, {6, 13});
    EXPECT_EQ(mapped, QRect(210, 101, 87, 23));
}

} // namespace
