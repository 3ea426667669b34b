// Asks a window for its tool tip at a point, as the toolkit does once the pointer rests there.
#pragma once

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

// The tip shown for the request, or an empty text when the window shows none.
inline QString TipShownFor(QWidget& window, QPoint at)
{
    QHelpEvent request(QEvent::ToolTip, at, window.mapToGlobal(at));
    QApplication::sendEvent(&window, &request);
    return request.isAccepted() ? QToolTip::text() : QString();
}
