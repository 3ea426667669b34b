// The picture a bitmap object holds as a QImage to paint from. 1-, 8-, 24- and 32-bit pixels are
// used in place (the image shares the block's memory and must not outlive it); 4- and 16-bit
// pixels and 32-bit pixels with other than the usual masks are converted. Rows keep the block's
// order, the bottom row first.
#pragma once

#include <QImage>

class _TDIB;

// A null image when the object holds no block or its bit depth cannot be shown.
QImage DibImage(const _TDIB& dib);
