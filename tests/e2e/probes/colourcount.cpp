// Counts the distinct colours in a rectangle of a PNG file: used by the end-to-end tests to tell
// a picture on the screen from a plain surface with a few words on it.
#include "screenshotargs.h"

#include <QGuiApplication>

#include <cstdio>
#include <set>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: colourcount IMAGE.png X Y WIDTH HEIGHT\n");
        return 2;
    }
    const QImage image = ReadScreenshot("colourcount", argv[1]);
    if (image.isNull())
        return 1;
    const std::optional<QRect> area = AreaArgument("colourcount", argv + 2, image);
    if (!area)
        return 2;
    std::set<QRgb> colours;
    for (int y = area->top(); y <= area->bottom(); ++y) {
        for (int x = area->left(); x <= area->right(); ++x)
            colours.insert(image.pixel(x, y));
    }
    std::printf("%zu\n", colours.size());
    return 0;
}
