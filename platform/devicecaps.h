// The screen's device capabilities (GetDeviceCaps on a device context for the whole screen),
// answered from the primary screen.
#pragma once

enum : int
{
    HORZRES = 8,
    VERTRES = 10,
    BITSPIXEL = 12,
    PLANES = 14
};

// The capability's value; 0 for one the program does not use, or when there is no screen (no
// graphical application is running).
int GetScreenDeviceCaps(int index);
