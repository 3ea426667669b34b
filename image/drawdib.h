// Painting a bitmap object's picture, stretched from a source rectangle in picture pixels to a
// destination rectangle of the painter.
#pragma once

#include "platform/windowstypes.h"

class QPainter;
class QRect;
class _TDIB;

// Copies the source to the destination; the one raster operation the program uses.
constexpr DWORD SRCCOPY = 0x00CC0020;

// The source rectangle is in picture pixels counted from the picture's lower-left corner, as the
// bottom-up rows lie in the block; the destination is in the painter's logical coordinates. The
// painter's own settings (smoothing, clipping) apply. FALSE when nothing was drawn: no picture,
// no active painter, or a raster operation other than SRCCOPY.
BOOL DrawDIB(QPainter* dc, const QRect* dest, const QRect* src, const _TDIB* dib, DWORD rop);
