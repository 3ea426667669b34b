// The smallest rectangle holding every pixel of one colour in a PNG file, in the whole picture or
// in a rectangle of it, as "X Y WIDTH HEIGHT", or nothing where none has it: used by the
// end-to-end tests to find a window that no display server lists, a tip on Wayland.
#include "screenshotargs.h"

#include <QColor>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3 && argc != 7) {
        std::fprintf(stderr, "usage: colourbox IMAGE.png RRGGBB [X Y WIDTH HEIGHT]\n");
        return 2;
    }
    const QImage image = ReadScreenshot("colourbox", argv[1]);
    if (image.isNull())
        return 1;
    const QColor colour(QLatin1Char('#') + QString::fromLocal8Bit(argv[2]));
    if (!colour.isValid()) {
        std::fprintf(stderr, "colourbox: cannot read the colour %s\n", argv[2]);
        return 1;
    }
    const std::optional<QRect> area =
        argc == 7 ? AreaArgument("colourbox", argv + 3, image) : image.rect();
    if (!area)
        return 2;
    QRect box;
    for (int y = area->top(); y <= area->bottom(); ++y) {
        for (int x = area->left(); x <= area->right(); ++x) {
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                box |= QRect(x, y, 1, 1);
        }
    }
    if (!box.isNull())
        std::printf("%d %d %d %d\n", box.x(), box.y(), box.width(), box.height());
    return 0;
}
