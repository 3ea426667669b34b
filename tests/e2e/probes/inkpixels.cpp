// Prints how many pixels of text a rectangle of a PNG file shows (ink.h): used by the end-to-end
// tests to check that a control of the real window draws its text.
#include "ink.h"
#include "screenshotargs.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: inkpixels IMAGE.png X Y WIDTH HEIGHT\n");
        return 2;
    }
    const QImage image = ReadScreenshot("inkpixels", argv[1]);
    if (image.isNull())
        return 1;
    const std::optional<QRect> area = AreaArgument("inkpixels", argv + 2, image);
    if (!area)
        return 2;
    std::printf("%d\n", InkPixels(image, *area));
    return 0;
}
