// Making a child window (CWnd::Create for a child): the window gets its parent, its place, its
// caption and the styles below. A child window cannot exist without a parent.
#pragma once

class QRect;
class QWidget;

// Window styles a child window is made with.
enum : unsigned
{
    WS_TABSTOP = 0x00010000,
    WS_DISABLED = 0x08000000,
    WS_VISIBLE = 0x10000000
};

// Makes window a child of parent at rect (parent coordinates), with windowName as its caption
// (null for none); returns false, changing nothing, when there is no parent.
bool CreateChildWindow(QWidget& window, const char* windowName, unsigned style, const QRect& rect,
                       QWidget* parent);
