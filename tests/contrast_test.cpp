// The contrast ratio against the figures the accessibility guidelines publish for text colours on
// white and black, both ways round.
#include "platform/contrast.h"

#include "rowname.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

struct Pair
{
    const char* name;
    QColor text;
    QColor background;
    double ratio;
};
PRINT_ROW_AS_NAME(Pair)

class Contrast : public testing::TestWithParam<Pair>
{};

TEST_P(Contrast, MatchesThePublishedFigure)
{
    const Pair& pair = GetParam();
    EXPECT_NEAR(ContrastRatio(pair.text, pair.background), pair.ratio, 0.005);
    EXPECT_DOUBLE_EQ(ContrastRatio(pair.background, pair.text),
                     ContrastRatio(pair.text, pair.background));
}

INSTANTIATE_TEST_SUITE_P(
    Figures, Contrast,
    testing::Values(Pair{"BlackOnWhite", Qt::black, Qt::white, 21.0},
                    Pair{"WhiteOnWhite", Qt::white, Qt::white, 1.0},
                    Pair{"Grey777777", QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
                    Pair{"Grey767676", QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
                    Pair{"Grey595959", QColor(0x59, 0x59, 0x59), Qt::white, 7.0},
                    Pair{"RedOnWhite", QColor(0xff, 0, 0), Qt::white, 4.0},
                    Pair{"BlueOnWhite", QColor(0, 0, 0xff), Qt::white, 8.59},
                    Pair{"GreenOnBlack", QColor(0, 0xff, 0), Qt::black, 15.3},
                    // Below 0.04045 a channel is linear: the dark end of the curve.
                    Pair{"NearBlackOnBlack", QColor(10, 10, 10), Qt::black, 1.0607}),
    RowName());

} // namespace
