// The modifier mask of the link notifications and access to their records.
#include "linknotify.h"

#include "keystate.h"
#include "vemolinkctrl.h"

#include <type_traits>

namespace {

static_assert(std::is_standard_layout_v<NMLINKCTRL>,
              "the header must sit at the start of the record");

struct KeyBit
{
    int virtualKey;
    unsigned bit;
};

constexpr KeyBit kKeyBits[] = {
    {VK_RCONTROL, LKK_RCONTROL}, {VK_LCONTROL, LKK_LCONTROL}, {VK_RSHIFT, LKK_RSHIFT},
    {VK_LSHIFT, LKK_LSHIFT},     {VK_RMENU, LKK_RMENU},       {VK_LMENU, LKK_LMENU},
    {VK_CONTROL, LKK_CONTROL},   {VK_SHIFT, LKK_SHIFT},       {VK_MENU, LKK_MENU},
};

} // namespace

unsigned LinkModifierKeys()
{
    unsigned keys = 0;
    for (const KeyBit& key : kKeyBits) {
        if (IsAsyncKeyDown(key.virtualKey))
            keys |= key.bit;
    }
    return keys;
}

NMLINKCTRL* LinkNotification(const NotifyEvent& event)
{
    NMHDR& header = event.Record();
    if (!qobject_cast<CVemoLinkCtrl*>(header.hwndFrom))
        return nullptr;
    return reinterpret_cast<NMLINKCTRL*>(&header);
}
