// The menu entry's file name, without ".desktop", as the toolkit's desktop file name.
#include "desktopidentity.h"

#include <QGuiApplication>

void SetDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(QStringLiteral(DORNAVEL_APP_ID));
}
