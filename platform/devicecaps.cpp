// Screen size in device pixels and colour depth of the primary screen.
#include "devicecaps.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSize>

// Each query is answered afresh from the primary screen, with sizes converted from logical to
// device pixels.
int GetScreenDeviceCaps(int index)
{
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    if (!screen)
        return 0;
    // Qt's geometry is in logical pixels: 1280 x 720 at a ratio of 1.5 gives 1920 x 1080.
    const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
    switch (index) {
    case HORZRES:
        return pixels.width();
    case VERTRES:
        return pixels.height();
    case BITSPIXEL:
        return screen->depth();
    case PLANES:
        return 1;
    default:
        return 0;
    }
}
