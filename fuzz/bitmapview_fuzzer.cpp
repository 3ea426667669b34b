// Fuzz target for showing a bitmap file where it lies: every pixel of an image it accepts is
// read, so that a pixel outside the input shows as a read past its end under the sanitizer.
#include "image/bitmapview.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QImage image = BitmapView(data, size);
    if (image.isNull())
        return 0;
    if (image.format() != QImage::Format_ARGB32)
        std::abort();
    QRgb all = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            all ^= image.pixel(x, y);
    }
    volatile QRgb kept = all;
    (void)kept;
    return 0;
}
