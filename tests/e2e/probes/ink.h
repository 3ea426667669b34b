// Text on a screenshot: the pixels of an area that stand out from its most common colour, the
// background the text is drawn on. Shared by the screen tests and the end-to-end scripts' probe.
#pragma once

#include <QImage>
#include <QRect>

// The summed difference of the red, green and blue values of two colours.
int ColourDifference(QRgb a, QRgb b);

// Pixels of the area (clipped to the picture) that differ from its most common colour by more
// than a third of the full range: the ink of text drawn there.
int InkPixels(const QImage& picture, const QRect& area);
