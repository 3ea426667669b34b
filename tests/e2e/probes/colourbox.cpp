// The smallest rectangle holding every pixel of one colour in a PNG file, in the whole picture or
// in a rectangle of it, as "X Y WIDTH HEIGHT", or nothing where none has it: used by the
// end-to-end tests to find a window that no display server lists, a tip on Wayland.
#include "screenshotargs.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    int status = 0;
    const std::optional<ColourInArea> query =
        ColourInAreaArguments("colourbox", argc, argv, status);
    if (!query)
        return status;
    QRect box;
    for (int y = query->area.top(); y <= query->area.bottom(); ++y) {
        for (int x = query->area.left(); x <= query->area.right(); ++x) {
            if (query->image.pixelColor(x, y).rgb() == query->colour.rgb())
                box |= QRect(x, y, 1, 1);
        }
    }
    if (!box.isNull())
        std::printf("%d %d %d %d\n", box.x(), box.y(), box.width(), box.height());
    return 0;
}
