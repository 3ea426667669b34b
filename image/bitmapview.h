// A 32-bit BMP file stored top row first, with the masks of blue-green-red-alpha pixels, holds
// its pixels exactly as the toolkit's ARGB32 image does in memory: such a file is shown as it
// lies, without decoding or copying it.
#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>

// An image over the file's own pixels, which must outlive it and every copy of it; a copy of
// them where they are not aligned for 32-bit access. A null image when the bytes are not such a
// file or its pixels do not lie wholly inside them.
QImage BitmapView(const std::uint8_t* file, std::size_t size);
