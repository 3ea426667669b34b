// Saves the whole X screen (or one window, given its id) as a PNG file: used by the end-to-end
// tests to check pixels and to make the README's screenshot.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: screengrab OUTPUT.png [WINDOW-ID]\n");
        return 2;
    }
    const WId window = argc > 2 ? QString::fromLocal8Bit(argv[2]).toULongLong(nullptr, 0) : 0;
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(window);
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "screengrab: could not grab or save the screen\n");
        return 1;
    }
    return 0;
}
