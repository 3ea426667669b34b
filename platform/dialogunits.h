// Conversion of dialog units to pixels with a font's base units, as MapDialogRect does.
#pragma once

#include "dialogtemplate.h"

#include <QRect>

class QFont;

struct DialogBaseUnits
{
    int x; // average width of the 52 Latin letters, rounded
    int y; // font height
};

DialogBaseUnits BaseUnitsOf(const QFont& font);

// a * b / c rounded to the nearest integer, halves away from zero; c must not be 0.
int MulDiv(int a, int b, int c);

QRect MapDialogRect(const DialogRect& rect, DialogBaseUnits units);
