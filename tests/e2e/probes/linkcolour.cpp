// Prints the colours of a link in an area of a PNG file, "TEXT FACE RATIO": the text colour as
// its underline shows it, the face around it (the area's most common colour) and the contrast
// ratio of the two. The underline is the row with the longest run of one colour other than the
// face: unlike the glyphs, it is drawn without antialiasing.
#include "screenshotargs.h"

#include "platform/contrast.h"

#include <QGuiApplication>

#include <cstdio>
#include <map>

namespace {

QRgb MostCommon(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb most = 0;
    int count = 0;
    for (const auto& [colour, n] : counts) {
        if (n > count) {
            count = n;
            most = colour;
        }
    }
    return most;
}

struct Run
{
    QRgb colour = 0;
    int length = 0;
};

Run LongestRun(const QImage& image, const QRect& area, QRgb face)
{
    Run longest;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        Run current;
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            current = (pixel == current.colour && current.length > 0)
                          ? Run{pixel, current.length + 1}
                          : Run{pixel, 1};
            if (pixel != face && current.length > longest.length)
                longest = current;
        }
    }
    return longest;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: linkcolour IMAGE.png X Y WIDTH HEIGHT\n");
        return 2;
    }
    const QImage image = ReadScreenshot("linkcolour", argv[1]);
    if (image.isNull())
        return 1;
    const std::optional<QRect> area = AreaArgument("linkcolour", argv + 2, image);
    if (!area)
        return 2;
    const QRgb face = MostCommon(image, *area);
    const Run underline = LongestRun(image, *area, face);
    if (underline.length < 10) {
        std::fprintf(stderr, "linkcolour: no underline in the area\n");
        return 1;
    }
    std::printf("%06X %06X %.2f\n", underline.colour & 0xFFFFFFu, face & 0xFFFFFFu,
                ContrastRatio(QColor(underline.colour), QColor(face)));
    return 0;
}
