// Each frame pixel is inverted exactly once: the points are listed without overlap at the
// corners, since inverting a pixel twice would restore it.
#include "focusrect.h"

#include <QPainter>
#include <QPolygon>
#include <QRect>

namespace {

// The dot pattern: alternate pixels along every side, in step with the pixel grid.
bool IsDot(int x, int y)
{
    return (x + y) % 2 == 0;
}

void AddDot(QPolygon& dots, int x, int y)
{
    if (IsDot(x, y))
        dots.append(QPoint(x, y));
}

QPolygon FrameDots(const QRect& rect)
{
    QPolygon dots;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        AddDot(dots, x, rect.top());
        if (rect.bottom() != rect.top())
            AddDot(dots, x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        AddDot(dots, rect.left(), y);
        if (rect.right() != rect.left())
            AddDot(dots, rect.right(), y);
    }
    return dots;
}

} // namespace

void DrawFocusRect(QPainter& painter, const QRect& rect)
{
    if (rect.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawPoints(FrameDots(rect));
    painter.restore();
}
