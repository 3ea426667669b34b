// The program icon at each size of the desktop's icon theme: the same design as the largest
// drawing, edges sharp (one pixel of blending at most) and drawn at its size, not scaled up from
// a smaller image.
#include "rowname.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct IconSize
{
    const char* name;
    int size;
};
PRINT_ROW_AS_NAME(IconSize)

QImage Icon(int size)
{
    return QImage(QStringLiteral(DORNAVEL_ICON_DIR "/dornavel-%1.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The first pixel from the left of a row that is at least half covered, or the row's width.
int LeftEdge(const QImage& icon, int y)
{
    int x = 0;
    while (x < icon.width() && qAlpha(icon.pixel(x, y)) < 128)
        ++x;
    return x;
}

// Mean difference per pixel (sum over the four channels) of two drawings reduced to 8 x 8
// pixels: coarse enough that the smallest sizes' pixel-exact strokes average out.
long DesignDifference(const QImage& one, const QImage& other)
{
    constexpr int kCoarse = 8;
    const QImage a = one.scaled(kCoarse, kCoarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b =
        other.scaled(kCoarse, kCoarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    long difference = 0;
    for (int y = 0; y < kCoarse; ++y) {
        for (int x = 0; x < kCoarse; ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            difference += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                          std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return difference / (kCoarse * kCoarse);
}

constexpr long kSameDesign = 64;

TEST(IconDesign, MirroredDrawingCountsAsAnotherDesign)
{
    const QImage largest = Icon(256);
    EXPECT_GE(DesignDifference(largest.mirrored(true, false), largest), kSameDesign);
}

class IconSizes : public testing::TestWithParam<IconSize>
{};

TEST_P(IconSizes, HasItsSizeAndTheDesignOfTheLargest)
{
    const int size = GetParam().size;
    const QImage icon = Icon(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    EXPECT_LT(DesignDifference(icon, Icon(256)), kSameDesign);
}

TEST_P(IconSizes, EdgeIsSharp)
{
    const QImage icon = Icon(GetParam().size);
    const int middle = icon.height() / 2;
    int blended = 0;
    for (int x = 0; x < icon.width() / 4; ++x) {
        const int alpha = qAlpha(icon.pixel(x, middle));
        blended += alpha > 0 && alpha < 255 ? 1 : 0;
    }
    EXPECT_LE(blended, 1) << "pixels half transparent at the coin's left edge";
}

TEST_P(IconSizes, IsDrawnAtItsSize)
{
    // Where the coin's rim slopes by about one pixel a row, each row moves its edge; an image
    // scaled up by k moves it only every k-th row.
    const QImage icon = Icon(GetParam().size);
    const int size = icon.height();
    int still = 0;
    int rows = 0;
    for (int y = size * 15 / 100; y < size * 25 / 100; ++y, ++rows)
        still += LeftEdge(icon, y) == LeftEdge(icon, y + 1) ? 1 : 0;
    ASSERT_GE(rows, 2);
    EXPECT_LT(still * 2, rows) << still << " of " << rows << " rows keep the edge of the last";
}

INSTANTIATE_TEST_SUITE_P(Theme, IconSizes,
                         testing::Values(IconSize{"Size16", 16}, IconSize{"Size32", 32},
                                         IconSize{"Size48", 48}, IconSize{"Size64", 64},
                                         IconSize{"Size128", 128}, IconSize{"Size256", 256}),
                         RowName());

} // namespace
