/*
 * Finds the background by counting every colour in the area, then adds up the pixels of the
 * colours far enough from it.
 */
#include "ink.h"

#include <cstdlib>
#include <map>

int ColourDifference(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

int InkPixels(const QImage& picture, const QRect& area)
{
    // An area wholly outside the picture leaves nothing to loop over, and the result is 0.
    const QRect inside = area.intersected(picture.rect());
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    QRgb background = 0;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        // On a tie the lower colour value stays, as the map is sorted.
        if (count > most) {
            most = count;
            background = colour;
        }
    }
    int ink = 0;
    for (const auto& [colour, count] : counts) {
        if (ColourDifference(colour, background) > 96)
            ink += count;
    }
    return ink;
}
