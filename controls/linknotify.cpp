// The modifier mask of the link notifications and access to their records.
#include "linknotify.h"

#include "vemolinkctrl.h"

#include "platform/winuserservices.h"

#include <type_traits>

namespace {

// LinkNotification casts a header pointer to the whole record, which holds only while hdr is at
// offset 0.
static_assert(std::is_standard_layout_v<NMLINKCTRL>,
              "the header must sit at the start of the record");

struct KeyBit
{
    int virtualKey;
    unsigned bit;
};

constexpr KeyBit kKeyBits[] = {
    {win::VK_RCONTROL, LKK_RCONTROL}, {win::VK_LCONTROL, LKK_LCONTROL},
    {win::VK_RSHIFT, LKK_RSHIFT},     {win::VK_LSHIFT, LKK_LSHIFT},
    {win::VK_RMENU, LKK_RMENU},       {win::VK_LMENU, LKK_LMENU},
    {win::VK_CONTROL, LKK_CONTROL},   {win::VK_SHIFT, LKK_SHIFT},
    {win::VK_MENU, LKK_MENU},
};

} // namespace

unsigned LinkModifierKeys()
{
    unsigned keys = 0;
    // Every entry is tested, with no stop at the first match, so a sided key and its general key
    // can both count: LKK_RSHIFT with LKK_SHIFT gives 0x084.
    for (const KeyBit& key : kKeyBits) {
        if (win::IsAsyncKeyDown(key.virtualKey))
            keys |= key.bit;
    }
    return keys;
}

NMLINKCTRL* LinkNotification(const win::NotifyEvent& event)
{
    win::NMHDR& header = event.Record();
    // The sender's class is checked before the cast, since another control's header need not lie
    // inside an NMLINKCTRL.
    if (!qobject_cast<CVemoLinkCtrl*>(header.hwndFrom))
        return nullptr;
    return reinterpret_cast<NMLINKCTRL*>(&header);
}
