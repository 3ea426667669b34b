#include "waylandsession.h"

#include <QGuiApplication>

bool RunsOnWayland()
{
    // The toolkit's Wayland platforms are named "wayland", "wayland-egl" and the like.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
