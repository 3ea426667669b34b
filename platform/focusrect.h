// The keyboard-focus frame (DrawFocusRect): a dotted frame that inverts the pixels it covers, so
// it shows on any background and drawing it twice removes it.
#pragma once

class QPainter;
class QRect;

// Frames the inside of rect: its outermost rows and columns of pixels, every other pixel.
void DrawFocusRect(QPainter& painter, const QRect& rect);
