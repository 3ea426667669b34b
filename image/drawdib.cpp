// Painting from the locked block in place: the image wraps the block's pixels, and the painter's
// transform turns the bottom-up rows the right way up.
#include "drawdib.h"

#include "dib.h"
#include "dibimage.h"

#include <QPainter>
#include <QRect>
#include <QRectF>

BOOL DrawDIB(QPainter* dc, const QRect* dest, const QRect* src, const _TDIB* dib, DWORD rop)
{
    if (dib == nullptr || dib->m_hBlock == nullptr || dc == nullptr || !dc->isActive() ||
        rop != SRCCOPY)
        return FALSE;
    const QImage image = DibImage(*dib);
    if (image.isNull())
        return FALSE;
    const QTransform transform = dc->transform();
    const QPainter::CompositionMode mode = dc->compositionMode();
    dc->setCompositionMode(QPainter::CompositionMode_Source);
    dc->translate(dest->x(), dest->y() + dest->height());
    dc->scale(1, -1);
    dc->drawImage(QRectF(0, 0, dest->width(), dest->height()), image, QRectF(*src));
    dc->setTransform(transform);
    dc->setCompositionMode(mode);
    return TRUE;
}
