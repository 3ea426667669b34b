// The system colours the program paints with (GetSysColor), taken from the application palette.
#pragma once

#include <QColor>

enum : int
{
    COLOR_HIGHLIGHT = 13,
    COLOR_BTNFACE = 15,
    COLOR_GRAYTEXT = 17,
    COLOR_HOTLIGHT = 26
};

// The colour's current value; black for an index the program does not use.
QColor GetSysColor(int index);
