// The pictures of an icon file: each entry coded as a packed DIB (its pixels followed by a 1-bit
// mask, the height counting both) as a QImage with the mask as transparency.
#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

// ARGB32 images, top row first, in the file's order. Entries that do not lie wholly inside the
// file, that are not DIBs (PNG entries) or whose pixels cannot be shown are left out.
std::vector<QImage> IconImages(const QByteArray& file);
