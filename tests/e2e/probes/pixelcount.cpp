// Counts the pixels of one colour in a PNG file, in the whole picture or in a rectangle of it:
// used by the end-to-end tests to check what the real window painted.
#include "screenshotargs.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    int status = 0;
    const std::optional<ColourInArea> query =
        ColourInAreaArguments("pixelcount", argc, argv, status);
    if (!query)
        return status;
    long count = 0;
    for (int y = query->area.top(); y <= query->area.bottom(); ++y) {
        for (int x = query->area.left(); x <= query->area.right(); ++x)
            count += query->image.pixelColor(x, y).rgb() == query->colour.rgb() ? 1 : 0;
    }
    std::printf("%ld\n", count);
    return 0;
}
