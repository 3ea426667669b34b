// The keys go through the system's input queue (SendInput), which sets the keyboard state that
// GetAsyncKeyState reads.
#include "realmodifierkeys.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

// Presses the chosen modifier keys on construction and releases the same set on destruction, both
// through one helper that walks the table. A modifier without a table row, such as Meta, is
// ignored.
struct ModifierKey
{
    Qt::KeyboardModifier modifier;
    WORD virtualKey;
};

constexpr ModifierKey kModifierKeys[] = {
    {Qt::ShiftModifier, VK_SHIFT},
    {Qt::ControlModifier, VK_CONTROL},
    {Qt::AltModifier, VK_MENU},
};

void Send(Qt::KeyboardModifiers modifiers, DWORD flags)
{
    for (const ModifierKey& key : kModifierKeys) {
        if (!modifiers.testFlag(key.modifier))
            continue;
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key.virtualKey;
        input.ki.dwFlags = flags;
        SendInput(1, &input, sizeof input);
    }
}

} // namespace

RealModifierKeys::RealModifierKeys(Qt::KeyboardModifiers modifiers)
    : m_modifiers(modifiers)
{
    // Without KEYEVENTF_KEYUP the event is a press, and the key stays down until the destructor
    // sends its release.
    Send(m_modifiers, 0);
}

RealModifierKeys::~RealModifierKeys()
{
    Send(m_modifiers, KEYEVENTF_KEYUP);
}
