// Prints how many pixels of text a rectangle of a PNG file shows (ink.h): used by the end-to-end
// tests to check that a control of the real window draws its text.
#include "ink.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: inkpixels IMAGE.png X Y WIDTH HEIGHT\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "inkpixels: cannot read the picture\n");
        return 1;
    }
    const QRect area(
        QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]).toInt(),
        QString::fromLocal8Bit(argv[4]).toInt(), QString::fromLocal8Bit(argv[5]).toInt());
    std::printf("%d\n", InkPixels(image, area));
    return 0;
}
