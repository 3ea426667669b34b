// Modifier keys from the windowing system's current keyboard state.
#include "keystate.h"

#include <QGuiApplication>

namespace {

struct ModifierKey
{
    int virtualKey;
    Qt::KeyboardModifier modifier;
};

// A row here is all IsAsyncKeyDown needs to answer for another modifier.
constexpr ModifierKey kModifierKeys[] = {
    {VK_SHIFT, Qt::ShiftModifier},
    {VK_CONTROL, Qt::ControlModifier},
    {VK_MENU, Qt::AltModifier},
};

} // namespace

bool IsAsyncKeyDown(int virtualKey)
{
    // A code outside the table, such as VK_LSHIFT, matches no row and reads as up without the
    // keyboard being asked.
    for (const ModifierKey& key : kModifierKeys) {
        if (key.virtualKey == virtualKey)
            return QGuiApplication::queryKeyboardModifiers().testFlag(key.modifier);
    }
    return false;
}
