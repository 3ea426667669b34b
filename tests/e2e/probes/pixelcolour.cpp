// Prints the colour of one pixel of a PNG file as RRGGBB: used by the end-to-end tests to compare
// what the real window painted at chosen places.
#include "screenshotargs.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: pixelcolour IMAGE.png X Y\n");
        return 2;
    }
    const QImage image = ReadScreenshot("pixelcolour", argv[1]);
    if (image.isNull())
        return 1;
    const std::optional<int> x = NumberArgument("pixelcolour", argv[2]);
    const std::optional<int> y = NumberArgument("pixelcolour", argv[3]);
    if (!x || !y)
        return 2;
    if (!image.valid(*x, *y)) {
        std::fprintf(stderr, "pixelcolour: the point %d %d is outside the picture\n", *x, *y);
        return 1;
    }
    std::printf("%06X\n", image.pixel(*x, *y) & 0xFFFFFFu);
    return 0;
}
