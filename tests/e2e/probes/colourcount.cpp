// Counts the distinct colours in a rectangle of a PNG file: used by the end-to-end tests to tell
// a picture on the screen from a plain surface with a few words on it.
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstdio>
#include <set>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: colourcount IMAGE.png X Y WIDTH HEIGHT\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "colourcount: cannot read the picture\n");
        return 1;
    }
    const QRect area =
        QRect(QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]).toInt(),
              QString::fromLocal8Bit(argv[4]).toInt(), QString::fromLocal8Bit(argv[5]).toInt())
            .intersected(image.rect());
    std::set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y));
    }
    std::printf("%zu\n", colours.size());
    return 0;
}
