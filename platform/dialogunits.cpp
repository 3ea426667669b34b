// Dialog-unit arithmetic.
#include "dialogunits.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <cstdint>

// A font's average letter width and height scale template rectangles to pixels, four horizontal or
// eight vertical dialog units to one base unit.
DialogBaseUnits BaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Dividing by 26 gives twice the average, so adding 1 before halving rounds it: 338 pixels
    // give 13, then 7.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

int MulDiv(int a, int b, int c)
{
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t divisor = c < 0 ? -static_cast<std::int64_t>(c) : c;
    // Rounding works on magnitudes: for -7 * 6 / 4, (42 + 2) / 4 is 11, returned as -11.
    const std::int64_t magnitude = ((product < 0 ? -product : product) + divisor / 2) / divisor;
    return static_cast<int>((product < 0) != (c < 0) ? -magnitude : magnitude);
}

QRect MapDialogRect(const DialogRect& rect, DialogBaseUnits units)
{
    return QRect(MulDiv(rect.x, units.x, 4), MulDiv(rect.y, units.y, 8),
                 MulDiv(rect.cx, units.x, 4), MulDiv(rect.cy, units.y, 8));
}
