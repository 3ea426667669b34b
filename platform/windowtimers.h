// Window timers (SetTimer, KillTimer, WM_TIMER): each id is one single-shot timer whose expiry is
// delivered to the window's timer handler. Periods below 10 ms, zero and negative ones included,
// become 10 ms, so that no period makes the window busy-loop; periods beyond the toolkit's range
// are clamped to it rather than wrapped. (Windows itself would wait about 24.8 days for a
// negative period.)
#pragma once

#include "windowstypes.h"

#include <QObject>

#include <functional>
#include <map>

class QTimer;

// The shortest and the longest period a timer accepts, in milliseconds.
constexpr int USER_TIMER_MINIMUM = 10;
constexpr int USER_TIMER_MAXIMUM = 0x7FFFFFFF;

class WindowTimers
{
public:
    // Timers become children of owner, which ends them with itself; expiries go to onTimer.
    WindowTimers(QObject& owner, std::function<void(UINT id)> onTimer);

    // Arms timer id with elapse milliseconds, clamped to the accepted range; an armed timer of
    // the same id starts over with the new period.
    void Set(UINT id, long long elapse);
    // Stops timer id; false when it was not armed.
    bool Kill(UINT id);
    // Stops every timer, as when the window is destroyed.
    void KillAll();

    // The object name of timer id, by which tests find the toolkit's timer behind it.
    static QString TimerName(UINT id);

private:
    QObject& m_owner;
    std::function<void(UINT)> m_onTimer;
    std::map<UINT, QTimer*> m_timers; // children of m_owner
};
