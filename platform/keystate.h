// The keyboard's state at this moment (GetAsyncKeyState), for the modifier keys the program asks
// about. The toolkit reports only whether Ctrl, Shift or Alt is down, not which of the two keys:
// the left and right keys always read as up.
#pragma once

// Virtual-key codes of the modifier keys.
enum : int
{
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_LSHIFT = 0xA0,
    VK_RSHIFT = 0xA1,
    VK_LCONTROL = 0xA2,
    VK_RCONTROL = 0xA3,
    VK_LMENU = 0xA4,
    VK_RMENU = 0xA5
};

bool IsAsyncKeyDown(int virtualKey);
