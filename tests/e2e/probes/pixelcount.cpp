// Counts the pixels of one colour in a PNG file, in the whole picture or in a rectangle of it:
// used by the end-to-end tests to check what the real window painted.
#include "screenshotargs.h"

#include <QColor>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3 && argc != 7) {
        std::fprintf(stderr, "usage: pixelcount IMAGE.png RRGGBB [X Y WIDTH HEIGHT]\n");
        return 2;
    }
    const QImage image = ReadScreenshot("pixelcount", argv[1]);
    if (image.isNull())
        return 1;
    const QColor colour(QLatin1Char('#') + QString::fromLocal8Bit(argv[2]));
    if (!colour.isValid()) {
        std::fprintf(stderr, "pixelcount: cannot read the colour %s\n", argv[2]);
        return 1;
    }
    const std::optional<QRect> area =
        argc == 7 ? AreaArgument("pixelcount", argv + 3, image) : image.rect();
    if (!area)
        return 2;
    long count = 0;
    for (int y = area->top(); y <= area->bottom(); ++y) {
        for (int x = area->left(); x <= area->right(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
    }
    std::printf("%ld\n", count);
    return 0;
}
