// Asks a window for its tool tip at a point, as the toolkit does once the pointer rests there.
#pragma once

#include <QApplication>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

// The text the tip shows, as the user reads it.
inline QString ShownTipText()
{
    QTextDocument shown;
    shown.setHtml(QToolTip::text());
    return shown.toPlainText();
}

// The tip shown for the request, or an empty text when the window shows none.
inline QString TipShownFor(QWidget& window, QPoint at)
{
    QHelpEvent request(QEvent::ToolTip, at, window.mapToGlobal(at));
    QApplication::sendEvent(&window, &request);
    return request.isAccepted() ? ShownTipText() : QString();
}
