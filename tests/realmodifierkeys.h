// Modifier keys held down on the system's keyboard while the object lives. On Windows the link
// control reads the keys from the keyboard itself (GetAsyncKeyState), so a simulated event's
// modifiers alone do not reach it; elsewhere the toolkit takes them from the events and nothing
// needs holding.
#pragma once

#include <Qt>

class RealModifierKeys
{
public:
#ifdef _WIN32
    explicit RealModifierKeys(Qt::KeyboardModifiers modifiers);
    ~RealModifierKeys();
#else
    explicit RealModifierKeys(Qt::KeyboardModifiers) {}
#endif
    RealModifierKeys(const RealModifierKeys&) = delete;
    RealModifierKeys& operator=(const RealModifierKeys&) = delete;

#ifdef _WIN32
private:
    Qt::KeyboardModifiers m_modifiers;
#endif
};
