// What a link control tells its parent: the record it sends with every notification, its own
// notification codes, and the modifier keys the record reports.
#pragma once

#include "platform/winuserservices.h"

#include <QPoint>

// The link control's own codes, in the generic range below the system's codes.
enum : int
{
    LKN_MDBLCLK = -81,
    LKN_MCLICK = -82,
    LKN_ENDRDRAG = -83,
    LKN_BEGINRDRAG = -84,
    LKN_ENDDRAG = -85,
    LKN_BEGINDRAG = -86,
    LKN_MOUSELEAVE = -87,
    LKN_MOUSEHOVER = -88,
    LKN_MOUSEENTER = -89,
    LKN_OPEN = -90
};

// Bits of nKeys: a bit is set when its key is down as the record is filled.
enum : unsigned
{
    LKK_RCONTROL = 0x001,
    LKK_LCONTROL = 0x002,
    LKK_RSHIFT = 0x004,
    LKK_LSHIFT = 0x008,
    LKK_RMENU = 0x010,
    LKK_LMENU = 0x020,
    LKK_CONTROL = 0x040,
    LKK_SHIFT = 0x080,
    LKK_MENU = 0x100
};

struct NMLINKCTRL
{
    win::NMHDR hdr;
    // The control's proposal; the parent may overwrite it and the control reads it back.
    int nValue = 0;
    unsigned nKeys = 0;
    // Screen coordinates of the pointer, as recorded with the event being handled.
    QPoint ptCursor;
};

// The modifier keys down at this moment, as nKeys bits.
unsigned LinkModifierKeys();

// The link record of a notification, or null when the sender is not a link control.
NMLINKCTRL* LinkNotification(const win::NotifyEvent& event);
